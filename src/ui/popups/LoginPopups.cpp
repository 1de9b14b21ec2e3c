/*
 * Builds the login popups from lists of buttons and their answers. Each popup's Bind registers its
 * choices and, where the data may replace a text, remembers the template's words. On a show the
 * base class first lets the popup apply its data through OnShowDialog, then hooks up the choices;
 * a click hides the popup and runs the answer, if there is one. Hiding removes the listeners but
 * keeps the choices for the next show.
 */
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

void LoginWording::Say(const LoginPopupData* data) const {
    // Without data this is an empty string, a temporary that the reference keeps alive to the end
    // of the method.
    const std::string& given = data ? data->*Field : std::string();
    Label->Node().SetActive(given != "-");
    // With the template's "Hello", an empty text shows "Hello", "Bye" shows "Bye", and "-" hides
    // the label but puts "Hello" back into it, so the dash is never drawn.
    Label->SetText(given.empty() || given == "-" ? Own : given);
}

void LoginDialog::AddChoice(Binder& scene, std::string_view button, Action answer) {
    _choices.push_back({.Name = std::string(button), .Answer = std::move(answer)});
    scene(button, _choices.back().Button);
}

void LoginDialog::SetAnswer(std::string_view button, Action answer) {
    const auto choice = std::ranges::find(_choices, button, &Choice::Name);
    // A name that Bind did not register is a programming error, so it throws rather than leaving
    // the button with its old answer.
    if (choice == _choices.end())
        throw Error(fmt::format("{} has no choice {}", Node().Name(), button));
    choice->Answer = std::move(answer);
}

void LoginDialog::OnShow() {
    // Must run before the loop, which copies each answer into its listener: a SetAnswer made later
    // would only take effect at the next show.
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
    const std::pair<std::string_view, std::string LoginPopupData::*> fields[] = {
        {"TxtQuestion", &LoginPopupData::Question},
        {"SideDevice/TxtSummary", &LoginPopupData::DeviceSummary},
        {"SideDevice/TxtInfo", &LoginPopupData::DeviceInfo},
        {"SideSaved/TxtName", &LoginPopupData::SavedName},
        {"SideSaved/TxtSummary", &LoginPopupData::SavedSummary},
        {"SideSaved/TxtInfo", &LoginPopupData::SavedInfo},
        {"TxtNote", &LoginPopupData::Note},
    };
    _wordings.resize(std::size(fields));
    for (std::size_t i = 0; i < _wordings.size(); ++i) {
        scene(fields[i].first, _wordings[i].Label);
        // Read while the label still holds the template's words, since Say overwrites them at the
        // first show.
        _wordings[i].Own = _wordings[i].Label->Value();
        _wordings[i].Field = fields[i].second;
    }
}

void LoginChooseSidePopup::OnShowDialog() {
    const Shared<LoginPopupData> data = SharedData();
    // Each question brings its own answers: a link's popup and the saved game's may both be on their way.
    SetAnswer(
        "BtnKeep", data && data->Keep ? data->Keep : [] { Services().Login->KeepProgress(); });
    SetAnswer(
        "BtnDownload", data && data->Download ? data->Download : [] { Services().Login->StartDownloadProgress(); });
    for (const LoginWording& wording : _wordings)
        wording.Say(data.Get());
}

void LoginCompletedPopup::Bind(Binder& scene) {
    AddChoice(scene, "BtnOk");
}

void LoginMovedPopup::Bind(Binder& scene) {
    AddChoice(scene, "BtnOk");
    scene("TxtInfo", _info.Label);
    _info.Own = _info.Label->Value();
    _info.Field = &LoginPopupData::Question;
}

void LoginMovedPopup::OnShowDialog() {
    _info.Say(SharedData().Get());
}

} // namespace vantrel
