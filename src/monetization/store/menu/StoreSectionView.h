#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class ZButton;

/// A block of the store's list, and the button that scrolls to it. `tab` names that button.
class StoreSectionView final : public Component {
public:
    Ref<vantrel::Node> ItemContainer;
    Ref<ZButton> BtnSection;
    Ref<vantrel::Node> Highlight;

    void Bind(Binder& scene) override;

    /// With its button.
    void SetShown(bool isShown);
    /// 0 while it is hidden.
    float Height() const;
};

} // namespace vantrel
