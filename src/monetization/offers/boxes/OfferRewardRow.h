#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace vantrel {

struct OfferItemDbo;

/// Where a row has plus signs. One after the last box leads on to a box that is part of the layout.
enum class PlusMarkers { None, Between, AfterEach };

/// A row of slots that shows what an offer gives. The slots are its children whose names begin with "Slot".
class OfferRewardRow final : public Component {
public:
    void Bind(Binder& scene) override;

    /// Hides the slots that are left over. Items beyond the last slot are not shown, and then neither is any plus sign.
    void Fill(const OfferItemDbo& offer, PlusMarkers markers = PlusMarkers::None);
    void Clear();

    const std::vector<Ref<vantrel::Node>>& Slots() const { return _slots; }

private:
    void AddPlusMarker(size_t slot);

    std::vector<Ref<vantrel::Node>> _slots;
    std::vector<Ref<vantrel::Node>> _plusIcons;
};

} // namespace vantrel
