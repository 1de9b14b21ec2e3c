#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class Text;
class ZButton;

/// What a popup of the login says in place of its template's words; an empty text keeps them.
struct LoginPopupData {
    std::string Question; ///< Or, of a popup that asks nothing, what it tells.
    // Of the choose-side popup: what each game holds (`SavedGameSummary`), where it is known, and what its choice does.
    std::string DeviceSummary;
    std::string DeviceInfo;
    std::string SavedName; ///< Whose the other game is.
    std::string SavedSummary;
    std::string SavedInfo;
    std::string Note; ///< Under both; "-" leaves it out.
    /// The choose-side popup's answers to the question that it asks; without them, those to a name that holds another
    /// account already.
    Action Keep;
    Action Download;
};

/// A text of a login popup, and the words that its template gives it.
struct LoginWording {
    Ref<Text> Label;
    std::string Own;
    std::string LoginPopupData::*Field = nullptr;

    /// Says the data's words, or the template's where the data gives none; "-" hides the text.
    void Say(const LoginPopupData* data) const;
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

    std::vector<LoginWording> _wordings;
};

/// The name that this device was connected with now reaches a game that another device keeps.
class LoginMovedPopup final : public LoginDialog {
public:
    void Bind(Binder& scene) override;

private:
    void OnShowDialog() override;

    LoginWording _info;
};

class LoginCompletedPopup final : public LoginDialog {
public:
    void Bind(Binder& scene) override;
};

} // namespace vantrel
