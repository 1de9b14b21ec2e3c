#include "ui/popups/LoginPopups.h"

#include "backend/ServiceContainer.h"
#include "backend/login/LoginService.h"
#include "framework/widgets/ZButton.h"

namespace vantrel {

REGISTER_COMPONENT(LoginPopup);
REGISTER_COMPONENT(LoginFailedPopup);
REGISTER_COMPONENT(LoginChooseSidePopup);
REGISTER_COMPONENT(LoginCompletedPopup);

void LoginDialog::AddChoice(Binder& scene, std::string_view button, Answer answer) {
    _choices.push_back({.Answer = answer});
    scene(button, _choices.back().Button);
}

void LoginDialog::OnShow() {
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
}

void LoginCompletedPopup::Bind(Binder& scene) {
    AddChoice(scene, "BtnOk");
}

} // namespace vantrel
