#pragma once

#include "framework/ui/ZBehaviour.h"

namespace vantrel {

/// The place under a popup for an offer's strip. Its template has no height until there is one.
/// The popup shows and hides it with itself, and calls Init once it has come in.
class OfferExtensionUIContainer final : public ZBehaviour<> {
public:
    /// Offers an end to the ads, or to a player who has that, the starter offer.
    void Init();
    void End();

private:
    void OnHide() override { End(); }

    template <class TOffer>
    void ShowStrip(std::string_view name, const Shared<TOffer>& offer);

    Ref<ZControl> _strip;
};

} // namespace vantrel
