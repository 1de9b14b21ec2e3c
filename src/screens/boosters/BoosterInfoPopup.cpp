/*
 * Builds one row per active booster group of the requested type when shown and destroys the rows
 * when hidden. In between, BoosterManager's events refresh the rows and totals, and a finished
 * booster also removes the rows whose group is no longer active. The list of rows is the source
 * for the total duration, while the multiplier comes from BoosterHelper.
 */
#include "screens/boosters/BoosterInfoPopup.h"

#include "economy/boosters/BoosterHelper.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/render/Text.h"
#include "engine/scene/Templates.h"
#include "framework/util/ZTimeUtil.h"
#include "framework/widgets/ZButton.h"
#include "screens/boosters/BoosterScreens.h"
#include "screens/boosters/slots/BoosterInfoItem.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(BoosterInfoPopup);

void BoosterInfoPopup::Bind(Binder& scene) {
    scene("TxtTotalMultiplier", _txtTotalMultiplier)("TxtTotalDuration", _txtTotalDuration);
    scene("BtnHide", _btnHide)("Content", _activeBoostContainer);
}

void BoosterInfoPopup::OnShow() {
    AddEvents();
    Init();
}

void BoosterInfoPopup::OnHide() {
    Terminate();
    RemoveEvents();
}

void BoosterInfoPopup::OnAddEvents() {
    _btnHide->AddOnClickListener(this, &BoosterInfoPopup::OnBtnHideClick);
    Managers().Booster->OnBoostersCheckEvent.Add(this, &BoosterInfoPopup::RefreshInfoItems);
    Managers().Booster->OnBoosterActivatedEvent.Add(this, &BoosterInfoPopup::RefreshInfoItems);
    Managers().Booster->OnBoosterFinishedEvent.Add(this, &BoosterInfoPopup::OnBoosterFinished);
}

void BoosterInfoPopup::OnRemoveEvents() {
    _btnHide->RemoveOnClickListener();
    BoosterScreens::StopListening(this);
}

void BoosterInfoPopup::Init() {
    for (const Shared<BoosterGroupDbo>& group : BoosterScreens::ActiveGroups(Data().BoosterType)) {
        auto& row = Instantiate<BoosterInfoItem>("BoosterInfoItem", *_activeBoostContainer);
        row.Show({.ActiveBooster = group});
        _boosterInfoItemList.emplace_back(&row);
    }
    RefreshInfoItems();
}

void BoosterInfoPopup::Terminate() {
    // The exchange empties the member list before the nodes are destroyed, so no reference to a
    // dead row stays behind for the next showing.
    for (const Ref<BoosterInfoItem>& row : std::exchange(_boosterInfoItemList, {}))
        row->Node().Destroy();
}

void BoosterInfoPopup::RefreshInfoItems() {
    // Finds the smallest time, because the total multiplier holds just until the first group ends:
    // rows with 90 and 30 seconds left give 30. The optional stays empty when there are no rows,
    // and the text is then "Expired", as it is for zero.
    std::optional<double> shortest;
    for (const Ref<BoosterInfoItem>& row : _boosterInfoItemList) {
        row->Refresh();
        const double timeLeft = row->Data().ActiveBooster->TimeLeft;
        shortest = std::min(shortest.value_or(timeLeft), timeLeft);
    }
    _txtTotalDuration->SetText(shortest && *shortest > 0 ? ZTimeUtil::Format(*shortest, ZTimeFormatStyle::HH_MM_SS)
                                                         : "Expired");
    _txtTotalMultiplier->SetText(fmt::format("x{}", BoosterHelper::GetTotal_Multiplier(Data().BoosterType)));
}

void BoosterInfoPopup::OnBoosterFinished() {
    // A booster is retired in its last second, so a group that has ended may still show some time.
    const SharedList<BoosterGroupDbo> running = BoosterScreens::ActiveGroups(Data().BoosterType);
    // Walks the old list while filling the new one, so rows can be dropped without disturbing the
    // loop. The survivors keep their order and their nodes.
    for (const Ref<BoosterInfoItem>& row : std::exchange(_boosterInfoItemList, {})) {
        if (std::ranges::count(running, row->Data().ActiveBooster) > 0)
            _boosterInfoItemList.push_back(row);
        else
            row->Node().Destroy();
    }
    // Runs after the dropped rows are gone, so their time no longer counts towards the shortest.
    RefreshInfoItems();
}

void BoosterInfoPopup::OnBtnHideClick() {
    Managers().Audio->PlayCloseButtonAudio();
    Hide();
}

} // namespace vantrel
