#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class Text;
class ZButton;

/// What a popup of the login says in place of its template's words; an empty text keeps them.
struct LoginPopupData {
    std::string Question;
    std::string DeviceInfo; ///< Of the choose-side popup: what keeping this device's game holds and does.
    std::string SavedInfo;  ///< And what loading the account's does.
    /// The choose-side popup's answers to the question that it asks; without them, those to a name that holds another
    /// account already.
    Action Keep;
    Action Download;
};

/// A question of the login service. Each of its buttons passes an answer on, and closes it.
class LoginDialog : public ZPopup<LoginPopupData> {
protected:
    /// For Bind. Without an answer the button only closes.
    void AddChoice(Binder& scene, std::string_view button, Action answer = {});
    /// For OnShowDialog: the answer of the choice on that button.
    void SetAnswer(std::string_view button, Action answer);
    /// As it shows, with its data.
    virtual void OnShowDialog() {}

private:
    struct Choice {
        std::string Name;
        Ref<ZButton> Button;
        Action Answer;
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

/// The identity holds another account already, or another device has saved the account's game since: this device's
/// progress, or the saved one's?
class LoginChooseSidePopup final : public LoginDialog {
public:
    void Bind(Binder& scene) override;

private:
    void OnShowDialog() override;

    struct Wording {
        Ref<Text> Label;
        std::string Own; ///< The template's.
    };
    Wording _question;
    Wording _deviceInfo;
    Wording _savedInfo;
};

/// The name that this device was connected with now reaches a game that another device keeps.
class LoginMovedPopup final : public LoginDialog {
public:
    void Bind(Binder& scene) override;
};

class LoginCompletedPopup final : public LoginDialog {
public:
    void Bind(Binder& scene) override;
};

} // namespace vantrel
