#pragma once

#include "data/store/OfferRepository.h"
#include "data/store/StoreRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "monetization/purchase/PurchaseManager.h"
#include "support/game/GameTest.h"
#include "ui/PopupManager.h"

namespace vantrel {

/// Buys as the screens do, through the purchase manager, and pays on the payment sheet by real taps.
class StoreTest : public GameTest {
protected:
    static constexpr int FIRST_PURCHASE_GEMS = 60;

    static StoreRepository& Store() { return *Repositories().Store; }
    static int Gems() { return Managers().Currency->HardCurrencyValue(); }
    static bool IsOpen(PopupName name) { return Managers().Popup->IsPopupOpen(name); }

    /// Starts the purchase, and answers the payment sheet with that button if it costs money.
    void Order(const std::string& id, SourceUI source = SourceUI::StoreMenu, const char* answer = "BtnConfirmPayment") {
        if (const Shared<OfferItemDbo> offer = Store().GetOfferItemDbo(id))
            Managers().Purchase->Purchase(offer, source);
        else
            Managers().Purchase->Purchase(Store().GetStoreItemDbo(id), source);
        if (Store().GetIAPItemDbo(id)) {
            RunFrames(2);
            Tap(answer);
        }
    }

    void AwaitResult() {
        ASSERT_TRUE(RunUntil([] { return !Managers().Purchase->IsProcessing(); }));
    }

    /// Lets the answers that are on their way arrive, and closes the popups that they open.
    void ClosePopups() {
        RunFrames(5);
        Managers().Popup->HideAll();
    }

    void Buy(const std::string& id, SourceUI source = SourceUI::StoreMenu) {
        Order(id, source);
        AwaitResult();
        ClosePopups();
    }
};

} // namespace vantrel
