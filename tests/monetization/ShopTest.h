#pragma once

#include "engine/render/Text.h"
#include "monetization/StoreTest.h"

namespace vantrel {

/// Shops by real taps alone.
class ShopTest : public StoreTest {
protected:
    static bool Shows(std::string_view name) { return Root().Find(name, true) != nullptr; }
    static std::string Read(std::string_view name) { return Find(name).GetComponent<Text>()->PlainText(); }

    /// Taps, and lets what follows come in.
    void Press(std::string_view name) {
        Tap(name);
        RunFor(0.5);
    }

    void OpenStore() { Press("BtnMenu_Store"); }

    void ScrollTo(const std::string& section) {
        Tap("BtnSection" + section);
        RunFor(0.7);
    }

    /// Taps something that costs money, pays, and stops at the reward popup.
    void Pay(std::string_view button) {
        Press(button);
        Press("BtnConfirmPayment");
        ASSERT_TRUE(IsOpen(PopupName::RewardPopup));
    }
};

} // namespace vantrel
