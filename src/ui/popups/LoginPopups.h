#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class LoginService;
class ZButton;

struct LoginPopupData {};

/// A question of the login service. Each of its buttons passes an answer on, and closes it.
class LoginDialog : public ZPopup<LoginPopupData> {
protected:
    using Answer = void (LoginService::*)();

    /// For Bind. Without an answer the button only closes.
    void AddChoice(Binder& scene, std::string_view button, Answer answer = nullptr);

private:
    struct Choice {
        Ref<ZButton> Button;
        LoginDialog::Answer Answer = nullptr;
    };

    void OnShow() final;
    void OnHide() final;

    std::vector<Choice> _choices;
};

/// Invites the player to link the account.
class LoginPopup final : public LoginDialog {
public:
    void Bind(Binder& scene) override;
};

class LoginFailedPopup final : public LoginDialog {
public:
    void Bind(Binder& scene) override;
};

/// The identity holds another account already: this device's progress, or that one's?
class LoginChooseSidePopup final : public LoginDialog {
public:
    void Bind(Binder& scene) override;
};

class LoginCompletedPopup final : public LoginDialog {
public:
    void Bind(Binder& scene) override;
};

} // namespace vantrel
