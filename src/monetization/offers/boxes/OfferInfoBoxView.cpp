/*
 * Draws the boxes that show the contents of an offer. Create picks the template by the item's
 * type, then hands over the item and starts the drawing. Init calls the kind's OnInit, which first
 * checks the type and then sets picture and text from the item's amount. What that amount means
 * depends on the kind: a count of gems, or a length of time.
 */
#include "monetization/offers/boxes/OfferInfoBoxView.h"

#include "data/store/StoreDbo.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZLog.h"
#include "framework/util/ZTimeUtil.h"
#include "monetization/store/items/StoreItemFaces.h"
#include "shell/MvcFactory.h"

namespace vantrel {

REGISTER_COMPONENT(CurrencyOfferInfoBoxView);
REGISTER_COMPONENT(RemoveAdsOfferInfoBoxView);
REGISTER_COMPONENT(OfflineCashManagerOfferInfoBoxView);

namespace {

// The float divisors matter, since whole numbers would divide to zero. Here 242 / 255 gives about
// 0.95.
constexpr Color GEM_COLOR{242 / 255.f, 115 / 255.f, 254 / 255.f, 1};
constexpr Color CASH_COLOR{250 / 255.f, 132 / 255.f, 23 / 255.f, 1};
constexpr int HOUR = 60; // Minutes, like the next.
constexpr int DAY = 24 * HOUR;

/// The name of a box's class and of its template; empty for a type without one.
std::string_view BoxFor(RewardType type) {
    switch (type) {
    case RewardType::Currency: return "CurrencyOfferInfoBoxView";
    case RewardType::Ads: return "RemoveAdsOfferInfoBoxView";
    case RewardType::Manager: return "OfflineCashManagerOfferInfoBoxView";
    default: return {};
    }
}

// Guards against an item set on the wrong kind of box. A mismatch is logged, and the caller leaves
// the template as it was.
bool Expect(const StoreItemDbo& item, RewardType type) {
    if (item.Type != type)
        ZLog::Log(fmt::format("{}: OnInit: Dbo.Type isn't {}!", BoxFor(type), type), ZLogName::Offer);
    return item.Type == type;
}

std::string MinutesText(int minutes) {
    return fmt::format("{} <size=80%>mins", minutes);
}

} // namespace

void OfferInfoBoxView::Create(const Shared<StoreItemDbo>& item, vantrel::Node& slot) {
    if (BoxFor(item->Type).empty())
        return;
    auto& box = MvcFactory::Instance().CreateView<OfferInfoBoxView>(BoxFor(item->Type), slot);
    // The item must be set before Init, which does nothing without one.
    box.SetDbo(item);
    box.Init();
}

void OfferInfoBoxView::BindBase(Binder& scene) {
    scene("ImgContent", _imgContent)("TxtValue", _txtValue);
}

void OfferInfoBoxView::Init() {
    if (_dbo)
        OnInit();
}

void CurrencyOfferInfoBoxView::OnInit() {
    if (!Expect(*_dbo, RewardType::Currency))
        return;
    // HC shows the amount as a plain number, while SC formats it as a time. Another subtype leaves
    // the template's picture and text unchanged.
    if (_dbo->SubType == RewardSubType::HC) {
        SetCommonSprite(*_imgContent, fmt::format("Image_GalaxyCash_{}", _dbo->StoreItemSize));
        _txtValue->SetText(std::to_string(_dbo->Amount));
        _txtValue->Color = GEM_COLOR;
    } else if (_dbo->SubType == RewardSubType::SC) {
        SetCommonSprite(*_imgContent, fmt::format("Image_SectorCash_Offer_{}", _dbo->StoreItemSize));
        _txtValue->SetText(ZTimeUtil::Format(_dbo->Amount, ZTimeFormatStyle::HH_MM));
        _txtValue->Color = CASH_COLOR;
    }
}

void RemoveAdsOfferInfoBoxView::Bind(Binder& scene) {
    scene("TxtForever", _txtForever);
}

void RemoveAdsOfferInfoBoxView::OnInit() {
    if (!Expect(*_dbo, RewardType::Ads))
        return;
    const int minutes = _dbo->Amount;
    SetCommonSprite(*_imgContent, "Image_Offer_RemoveAds_InfoBoxForDaysFrameless");
    // Zero minutes means for ever: the forever node replaces the value. The text below is still
    // written then, but on a hidden node.
    _txtForever->SetActive(minutes == 0);
    _txtValue->Node().SetActive(minutes != 0);
    // The divisions drop the remainder: 45 gives "45 mins", 90 gives "1 hours" and 2880 gives "2
    // days". Exactly one day, 1440, is not above DAY and so reads "24 hours".
    if (minutes < HOUR)
        _txtValue->SetText(MinutesText(minutes));
    else if (minutes > DAY)
        _txtValue->SetText(fmt::format("{} <size=80%>days</size>", minutes / DAY));
    else
        _txtValue->SetText(fmt::format("{} <size=80%>hours</size>", minutes / HOUR));
}

void OfflineCashManagerOfferInfoBoxView::OnInit() {
    if (!Expect(*_dbo, RewardType::Manager))
        return;
    const int minutes = _dbo->Amount;
    // Has no special case for zero, which reads "0 mins", and no days: 2880 reads "48 h.".
    _txtValue->SetText(minutes < HOUR ? MinutesText(minutes) : fmt::format("{} <size=80%>h.</size>", minutes / HOUR));
}

} // namespace vantrel
