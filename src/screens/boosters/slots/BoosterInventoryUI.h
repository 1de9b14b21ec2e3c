#pragma once

#include "data/booster/BoosterDbo.h"
#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class BoosterInventorySlotItemContentView;
class BoosterInventorySlotItemGetMoreStateUI;
class ScrollView;
class Text;
struct BoosterActivatedEventArgs;

/// A slot for each kind of booster that the player owns, after the one that leads to the store.
class BoosterInventoryUI final : public ZBehaviour<> {
public:
    void Bind(Binder& scene) override;

    void Begin();
    /// Needs no Begin before it.
    void End();

private:
    using Slot = BoosterInventorySlotItemContentView;

    void RefreshInventory();
    /// Slots keep their places, and a kind that is new gets none until the next Begin.
    void RefreshInventorySlots();
    /// The first entry of that definition; may be empty.
    Shared<BoosterInventory> FindEntry(std::string_view definitionId) const;
    void CreateInventorySlotItem(const Shared<BoosterInventory>& entry);
    void SetUseDisabled(bool disabled);
    void ShowRefusal(bool isShown);
    void OnBoostersActivated(const BoosterActivatedEventArgs& e);

    Ref<ScrollView> _scroll;
    Ref<vantrel::Node> _inventorySlotItemContainer;
    Ref<BoosterInventorySlotItemGetMoreStateUI> _getMore;
    Ref<Text> _txtHeading;
    /// Stands in the heading's place to say why the backend used none.
    Ref<Text> _txtUseRefused;
    std::vector<Ref<Slot>> _inventorySlotItemList;
    SharedList<BoosterInventory> _inventoryBoosterList; ///< In the order shown.
};

} // namespace vantrel
