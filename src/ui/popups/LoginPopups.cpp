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

void LoginDialog::AddChoice(Binder& scene, std::string_view button, Action answer) {
    _choices.push_back({.Name = std::string(button), .Answer = std::move(answer)});
    scene(button, _choices.back().Button);
}

void LoginDialog::SetAnswer(std::string_view button, Action answer) {
    const auto choice = std::ranges::find(_choices, button, &Choice::Name);
    if (choice == _choices.end())
        throw Error(fmt::format("{} has no choice {}", Node().Name(), button));
    choice->Answer = std::move(answer);
}

void LoginDialog::OnShow() {
    OnShowDialog();
    for (const Choice& choice : _choices) {
        choice.Button->AddOnClickListener(this, [this, answer = choice.Answer] {
            // First, because an attempt that fails at once asks for this very popup again.
            Hide();
            if (answer)
                answer();
        });
    }
}

void LoginDialog::OnHide() {
    for (const Choice& choice : _choices)
        choice.Button->RemoveOnClickListener();
}

void LoginPopup::Bind(Binder& scene) {
    AddChoice(scene, "BtnFacebookLogin", [] { Services().Login->LinkFacebook(); });
    AddChoice(scene, "BtnAppleLogin", [] { Services().Login->LinkApple(); });
    AddChoice(scene, "BtnNotNow", [] { Services().Login->Cancelled(); });
}

void LoginFailedPopup::Bind(Binder& scene) {
    AddChoice(scene, "BtnTryAgain", [] { Services().Login->TryAgain(); });
    AddChoice(scene, "BtnNotNow", [] { Services().Login->Cancelled(); });
}

void LoginChooseSidePopup::Bind(Binder& scene) {
    AddChoice(scene, "BtnKeep");
    AddChoice(scene, "BtnDownload");
    scene("TxtQuestion", _question.Label)("SideDevice/TxtInfo", _deviceInfo.Label)("SideSaved/TxtInfo",
                                                                                   _savedInfo.Label);
    for (Wording* wording : {&_question, &_deviceInfo, &_savedInfo})
        wording->Own = wording->Label->Value();
}

void LoginChooseSidePopup::OnShowDialog() {
    const Shared<LoginPopupData> data = SharedData();
    // Each question brings its own answers: a link's popup and the saved game's may both be on their way.
    SetAnswer(
        "BtnKeep", data && data->Keep ? data->Keep : [] { Services().Login->KeepProgress(); });
    SetAnswer(
        "BtnDownload", data && data->Download ? data->Download : [] { Services().Login->StartDownloadProgress(); });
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
