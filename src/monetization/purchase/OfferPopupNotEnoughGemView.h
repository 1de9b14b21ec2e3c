#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"
#include "monetization/purchase/SourceUI.h"

namespace vantrel {

class StoreCurrencyItemView;
class Text;
struct StoreItemDbo;

/// Tells how many gems are missing, and offers the pack that covers them.
class OfferPopupNotEnoughGemView final : public Component {
public:
    /// The price of what was refused.
    int RequiredAmount = 0;
    vantrel::SourceUI SourceUI{};

    /// The smallest pack of gems that is enough, or else the largest; of equals, the last. Empty when none is sold.
    static Shared<StoreItemDbo> PickPack(const SharedList<StoreItemDbo>& listing, int missingGems);

    void Bind(Binder& scene) override;

    /// Tells what is missing from the balance, and again whenever the balance changes until Hide.
    void Show();
    void Hide();

private:
    void ShowMissing();

    Ref<Text> _txtInfo;
    Ref<StoreCurrencyItemView> _storeItemView;
    Ref<vantrel::Node> _storeClosed;
};

} // namespace vantrel
