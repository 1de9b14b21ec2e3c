#pragma once

#include "engine/core/Event.h"
#include "framework/mvc/ZView.h"
#include "shell/GameMenuId.h"

namespace vantrel {

class StoreFreeGiftView;
class StoreMenuModel;
class StoreSectionView;
class ZButton;
class ZScrollRectExtension;

/// In the order of the list.
enum class StoreSection { FreeGift, Offers, GalaxyCash, Boosts, SectorCash };

/// The store's list and the buttons that scroll it. Its controller fills the sections.
class StoreMenuView final : public ZView<StoreMenuModel> {
public:
    Event<GameMenuHideEventArgs> OnStoreMenuHideEvent;

    Ref<vantrel::Node> NoOffersMarker;

    void Bind(Binder& scene) override;

    StoreSectionView& Section(StoreSection section) const { return *_sections.at(static_cast<size_t>(section)); }
    void ClearSections();
    /// Scrolls to the boosters a quarter of a second later, once the sections have been laid out.
    void SnapToBoostSection();

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnRefresh() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void Update() override;

    void ShowCampaign();
    void OnBtnCloseClick();
    void SnapTo(StoreSection section);
    Routine SnapAfter(double seconds, StoreSection section);
    StoreSection SectionInView() const;

    std::vector<Ref<StoreSectionView>> _sections;
    Ref<StoreFreeGiftView> _freeGift;
    Ref<ZScrollRectExtension> _scroll;
    Ref<ZButton> _btnClose;
    Ref<vantrel::Node> _banner;
    Ref<vantrel::Node> _campaignContainer;
};

} // namespace vantrel
