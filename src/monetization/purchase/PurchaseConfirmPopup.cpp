/*
 * Asks the player to confirm a store purchase. OnShow draws the item's tiles and price and
 * attaches the buttons, both of which lead to Close; only the OK button makes it run the callback.
 * OnHide takes down the tiles and the listeners.
 */
#include "monetization/purchase/PurchaseConfirmPopup.h"

#include "data/store/StoreDbo.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(PurchaseConfirmPopup);

namespace {

// Channels run from 0 to 1, so each byte is divided by 255: 0x5a is 90, or about 0.35.
constexpr Color BOOST_BACKGROUND{0x5a / 255.f, 0x3e / 255.f, 0xa2 / 255.f, 1};
constexpr Color CURRENCY_BACKGROUND{1, 0x6c / 255.f, 0, 1};

} // namespace

void PurchaseConfirmPopup::Bind(Binder& scene) {
    _tiles.Bind(scene);
    scene("ImgBackground", _imgBackground)("TxtOffer", _txtOffer)("BtnHide", _btnHide)("BtnOk", _btnOk);
}

void PurchaseConfirmPopup::OnShow() {
    const StoreItemDbo& item = *Data().StoreItemDbo;
    // Other types leave the background in the colour it already has.
    if (item.Type == RewardType::Boost)
        _imgBackground->Color = BOOST_BACKGROUND;
    else if (item.Type == RewardType::Currency)
        _imgBackground->Color = CURRENCY_BACKGROUND;
    _tiles.Show(Data().StoreItemDbo);
    // An item priced 50 shows the sprite and 50; a free one has no sprite and ends in Free,
    // whatever its Price.
    _txtOffer->SetText(fmt::format("Do you want to purchase for <voffset=-0.15em>{}</voffset><color=#C827FF>{}",
                                   Data().IsFree ? "" : "<sprite=0>",
                                   Data().IsFree ? " Free" : std::to_string(item.Price)));
    AddEvents();
}

void PurchaseConfirmPopup::OnHide() {
    _tiles.Hide();
    RemoveEvents();
}

void PurchaseConfirmPopup::OnAddEvents() {
    _btnHide->AddOnClickListener(this, [this] { Close(false); });
    _btnOk->AddOnClickListener(this, [this] { Close(true); });
}

void PurchaseConfirmPopup::OnRemoveEvents() {
    _btnHide->RemoveOnClickListener();
    _btnOk->RemoveOnClickListener();
}

void PurchaseConfirmPopup::Close(bool isConfirmed) {
    Managers().Audio->PlayCloseButtonAudio();
    // With an empty callback, OK does no more than close the popup.
    if (isConfirmed && Data().OnConfirmPurchase)
        Data().OnConfirmPurchase(Data().StoreItemDbo);
    // A purchase that fails at once has closed every popup.
    if (Visible())
        Hide();
}

} // namespace vantrel
