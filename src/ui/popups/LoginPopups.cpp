#include "ui/popups/LoginPopups.h"

#include "backend/ServiceContainer.h"
#include "backend/login/LoginService.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"

namespace vantrel {

REGISTER_COMPONENT(LoginPopup);
REGISTER_COMPONENT(LoginFailedPopup);
REGISTER_COMPONENT(LoginChooseSidePopup);
REGISTER_COMPONENT(LoginCompletedPopup);
REGISTER_COMPONENT(LoginMovedPopup);

void LoginDialog::AddChoice(Binder& scene, std::string_view button, Answer answer) {
    _choices.push_back({.Answer = answer});
    scene(button, _choices.back().Button);
}

void LoginDialog::OnShow() {
    OnShowDialog();
    for (const Choice& choice : _choices) {
        choice.Button->AddOnClickListener(this, [this, answer = choice.Answer] {
            // First, because an attempt that fails at once asks for this very popup again.
            Hide();
            if (answer)
                std::invoke(answer, *Services().Login);
        });
    }
}

void LoginDialog::OnHide() {
    for (const Choice& choice : _choices)
        choice.Button->RemoveOnClickListener();
}

void LoginPopup::Bind(Binder& scene) {
    AddChoice(scene, "BtnFacebookLogin", &LoginService::LinkFacebook);
    AddChoice(scene, "BtnAppleLogin", &LoginService::LinkApple);
    AddChoice(scene, "BtnNotNow", &LoginService::Cancelled);
}

void LoginFailedPopup::Bind(Binder& scene) {
    AddChoice(scene, "BtnTryAgain", &LoginService::TryAgain);
    AddChoice(scene, "BtnNotNow", &LoginService::Cancelled);
}

void LoginChooseSidePopup::Bind(Binder& scene) {
    AddChoice(scene, "BtnKeep", &LoginService::KeepProgress);
    AddChoice(scene, "BtnDownload", &LoginService::StartDownloadProgress);
    scene("TxtQuestion", _question.Label)("SideDevice/TxtInfo", _deviceInfo.Label)("SideSaved/TxtInfo",
                                                                                   _savedInfo.Label);
    for (Wording* wording : {&_question, &_deviceInfo, &_savedInfo})
        wording->Own = wording->Label->Value();
}

void LoginChooseSidePopup::OnShowDialog() {
    const Shared<LoginPopupData> data = SharedData();
    // Each question is answered by its own: a link's popup and the saved game's may both be on their way.
    const bool isSavedGame = data && data->IsSavedGameQuestion;
    SetAnswer(0, isSavedGame ? &LoginService::KeepThisGame : &LoginService::KeepProgress);
    SetAnswer(1, isSavedGame ? &LoginService::LoadSavedGame : &LoginService::StartDownloadProgress);
    const auto say = [](Wording& wording, const std::string& text) {
        wording.Label->SetText(text.empty() ? wording.Own : text);
    };
    say(_question, data ? data->Question : "");
    say(_deviceInfo, data ? data->DeviceInfo : "");
    say(_savedInfo, data ? data->SavedInfo : "");
}

void LoginCompletedPopup::Bind(Binder& scene) {
    AddChoice(scene, "BtnOk");
}

void LoginMovedPopup::Bind(Binder& scene) {
    AddChoice(scene, "BtnOk");
}

} // namespace vantrel
