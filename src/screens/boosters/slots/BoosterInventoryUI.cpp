/*
 * Lists the player's boosters with one slot for each definition. Begin reads and sorts the
 * inventory, creates the slots and subscribes; End destroys the slots and unsubscribes. A tap in
 * one slot disables use in all of them until the booster manager reports an activation. Then the
 * inventory is read again, slots are updated or discarded, use is enabled, and a refusal takes the
 * heading's place.
 */
#include "screens/boosters/slots/BoosterInventoryUI.h"

#include "economy/boosters/BoosterManager.h"
#include "engine/render/Text.h"
#include "engine/scene/Templates.h"
#include "engine/ui/ScrollView.h"
#include "screens/boosters/BoosterScreens.h"
#include "screens/boosters/slots/BoosterInventorySlots.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(BoosterInventoryUI);

namespace {

/// By type, then the strongest and the longest first. Multipliers compare as text, so "3" comes before "10".
bool ComesBefore(const Shared<BoosterInventory>& first, const Shared<BoosterInventory>& second) {
    const BoosterConfigDbo& a = *first->BoosterDefinition;
    const BoosterConfigDbo& b = *second->BoosterDefinition;
    // The multiplier and duration are swapped between the two sides, which makes them descend
    // while the type ascends. With equal type and multiplier, a duration of 60 against 30 compares
    // 30 < 60, so the longer one comes first.
    return std::tie(a.Type, b.MultiplierValue, b.Duration) < std::tie(b.Type, a.MultiplierValue, a.Duration);
}

void Discard(ZControl& slot) {
    // Hidden before it is destroyed, so that the slot can take its click listener off.
    slot.Hide();
    slot.Node().Destroy();
}

} // namespace

void BoosterInventoryUI::Bind(Binder& scene) {
    scene(".", _scroll)("Content", _inventorySlotItemContainer)("GetMore", _getMore);
    scene("../../TxtHeading", _txtHeading)("../../TxtUseRefused", _txtUseRefused);
}

void BoosterInventoryUI::Begin() {
    ShowRefusal(false);
    RefreshInventory();
    _getMore->Show();
    for (const Shared<BoosterInventory>& entry : _inventoryBoosterList) {
        // The inventory may hold several entries of one definition. FindEntry returns the first,
        // so comparing pointers skips the others: two entries with the same Id make one slot.
        if (FindEntry(entry->BoosterDefinition->Id) == entry)
            CreateInventorySlotItem(entry);
    }
    _scroll->SetVerticalNormalizedPosition(1);
    Managers().Booster->OnBoosterActivatedEvent.Add(this, &BoosterInventoryUI::OnBoostersActivated);
}

void BoosterInventoryUI::End() {
    _getMore->Hide();
    // The exchange empties the member before the slots go, so it never holds destroyed ones, and
    // an empty list makes this a no-op.
    for (const Ref<Slot>& slot : std::exchange(_inventorySlotItemList, {}))
        Discard(*slot);
    BoosterScreens::StopListening(this);
}

void BoosterInventoryUI::RefreshInventory() {
    _inventoryBoosterList = Managers().Booster->GetBoosterInventoryList();
    std::ranges::stable_sort(_inventoryBoosterList, ComesBefore);
}

Shared<BoosterInventory> BoosterInventoryUI::FindEntry(std::string_view definitionId) const {
    for (const Shared<BoosterInventory>& entry : _inventoryBoosterList) {
        if (entry->BoosterDefinition->Id == definitionId)
            return entry;
    }
    return nullptr;
}

void BoosterInventoryUI::CreateInventorySlotItem(const Shared<BoosterInventory>& entry) {
    auto& slot = Instantiate<Slot>("BoosterInventorySlot", *_inventorySlotItemContainer);
    slot.Node().SetName(entry->BoosterDefinition->Id);
    slot.OnItemUseClickEvent.Add(this, [this] { SetUseDisabled(true); });
    slot.Show({entry->BoosterDefinition, entry});
    _inventorySlotItemList.emplace_back(&slot);
}

void BoosterInventoryUI::RefreshInventorySlots() {
    // Slots are taken out of the member and put back only if their definition is still owned,
    // which keeps their order and drops the discarded ones.
    for (const Ref<Slot>& slot : std::exchange(_inventorySlotItemList, {})) {
        if (const Shared<BoosterInventory> entry = FindEntry(slot->Data().BoosterDefinition->Id)) {
            slot->SetData({entry->BoosterDefinition, entry});
            slot->Refresh();
            _inventorySlotItemList.push_back(slot);
        } else {
            Discard(*slot);
        }
    }
}

void BoosterInventoryUI::SetUseDisabled(bool disabled) {
    for (const Ref<Slot>& slot : _inventorySlotItemList)
        slot->SetUseDisabled(disabled);
}

void BoosterInventoryUI::ShowRefusal(bool isShown) {
    _txtHeading->Node().SetActive(!isShown);
    _txtUseRefused->Node().SetActive(isShown);
}

void BoosterInventoryUI::OnBoostersActivated(const BoosterActivatedEventArgs& e) {
    // The order matters: the slots look up their entries in the new list, and only those that
    // survive are enabled again.
    RefreshInventory();
    RefreshInventorySlots();
    SetUseDisabled(false);
    ShowRefusal(e.IsRefused);
}

} // namespace vantrel
