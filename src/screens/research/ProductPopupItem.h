#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

#include <vector>

namespace vantrel {

class Image;
class ProductPopupItem;
class SectorCashIconComponent;
class Text;
class ZButton;
struct ProductDbo;

struct ProductPopupItemData {
    Shared<vantrel::ProductDbo> ProductDbo;
    int Level = 0; ///< The item's, from 1.
    bool Disable = true;
    int WorkerLevel = 0;
};

/// Whether the product has reached the item's level.
enum class ProductPopupItemState { Locked = 1, Unlocked };

struct ProductPopupBtnResarchClickEventArgs {
    Ref<ProductPopupItem> Item;
};

/// One level in the product tree.
class ProductPopupItem final : public Component {
public:
    Event<ProductPopupBtnResarchClickEventArgs> OnBtnResearchClickEvent;

    void Bind(Binder& scene) override;
    void Init(ProductPopupItemData data);
    ProductPopupItemState State() const { return _state; }

    /// Shows the time that the running research has left.
    void RefreshDuration();
    void ShowLoadingAnim();
    void HideLoadingAnim();

private:
    void InitContent();
    void InitRequirement();
    void InitResearchButton();
    void OnBtnResearchClick();

    Ref<vantrel::Node> _lockedContainer;
    Ref<vantrel::Node> _unlockedContainer;
    Ref<vantrel::Node> _infoBarContainer;
    Ref<vantrel::Node> _noInternetContainer;
    Ref<vantrel::Node> _goLevelRequired;
    Ref<vantrel::Node> _duration;
    Ref<ZButton> _btnResearch;
    Ref<Text> _txtLockedDuration;
    Ref<Text> _txtIncValue;
    Ref<Text> _txtLabel;
    Ref<Text> _txtRequiredLevel;
    Ref<Image> _iconProductUnlocked;
    Ref<Image> _iconProductLocked;
    Ref<SectorCashIconComponent> _imgSectorCash;
    Ref<vantrel::Node> _iconLoadingAnim;
    ProductPopupItemData _data;
    ProductPopupItemState _state = ProductPopupItemState::Locked;
};

/// The line from one level of the tree to the next: all images at and below its node.
class ProductPopupLineGroup final : public Component {
public:
    void Bind(Binder& scene) override;
    void SetColor(Color color);

private:
    std::vector<Ref<Image>> _lines;
};

} // namespace vantrel
