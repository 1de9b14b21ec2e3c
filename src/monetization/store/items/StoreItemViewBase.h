#pragma once

#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"
#include "monetization/purchase/SourceUI.h"

namespace vantrel {

class Text;
class ZButton;
struct StoreItemDbo;

/// A tile that shows an entry of the store and starts its purchase.
class StoreItemViewBase : public Component {
public:
    /// The step of the tutorial's Store part during which the first pack is a gift.
    static constexpr int FREE_PURCHASE_STEP = 2;

    Event<> OnStoreItemBtnPurchaseClickEvent;

    // The owner sets these two before Begin.
    Shared<StoreItemDbo> Dbo;
    vantrel::SourceUI SourceUI{};
    /// The gift has been asked for. The store clears this when the answer comes.
    bool OnWaitingForFreePurchase = false;

    void BindBase(Binder& scene) final;

    /// Always as a tile that costs its price.
    void Begin();
    void End();
    void Refresh();

    bool IsFree() const { return _isFree; }
    void ShowLoadingAnim();
    void HideLoadingAnim();

protected:
    virtual void OnInit() = 0;
    virtual void OnBegin() {}
    virtual void OnRefresh() {}

    Ref<ZButton> _btnPurchase;
    Ref<Text> _txtPrice;
    bool _isFree = false;

private:
    void OnBtnPurchaseClick();
    void OnFreePurchase();

    Ref<vantrel::Node> _loadingIcon;
};

} // namespace vantrel
