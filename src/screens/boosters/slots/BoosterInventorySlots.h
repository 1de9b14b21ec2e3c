#pragma once

#include "data/booster/BoosterDbo.h"
#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class BoosterEmblem;
class Text;
class ZButton;

struct BoosterPopupInventorySlotItemData {
    Shared<BoosterConfigDbo> BoosterDefinition;
    Shared<vantrel::BoosterInventory> BoosterInventory;
};

/// One kind of owned booster. Each tap uses one.
class BoosterInventorySlotItemContentView final : public ZBehaviour<BoosterPopupInventorySlotItemData> {
public:
    /// The backend is about to be asked.
    Event<> OnItemUseClickEvent;

    void Bind(Binder& scene) override;
    void SetUseDisabled(bool disabled);

private:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;

    void OnUse();

    Ref<BoosterEmblem> _emblem;
    Ref<ZButton> _btnUse;
    Ref<Text> _txtAmountLeft;
    Ref<vantrel::Node> _loadingIcon;
    bool _isUseDisabled = false;
};

/// The slot that leads to the store's boosters.
class BoosterInventorySlotItemGetMoreStateUI final : public ZBehaviour<> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;

    void HideLoadingIcon();

    Ref<ZButton> _btnUse;
    Ref<vantrel::Node> _loadingIcon;
};

} // namespace vantrel
