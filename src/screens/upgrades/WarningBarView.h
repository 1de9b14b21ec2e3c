#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace vantrel {

class Image;
class Slider;
class Text;
struct WarningBarData;

/// A factory's need for minerals, now and after an upgrade, against what one department supplies. The bar has three
/// stretches: fully supplied, short enough for workers to doze, and more than can be sustained.
class WarningBarView final : public Component {
public:
    void Bind(Binder& scene) override;
    void Init(const WarningBarData& data);

private:
    /// One slider to a stretch, of which only the one that holds the arrow is shown.
    using Arrow = std::vector<Ref<Slider>>;

    static void Place(const Arrow& arrow, double need, double sleep, double alarm);

    Ref<Text> _txtLevel;
    Ref<Text> _txtRequiredLevel;
    Ref<Image> _imgTarget;
    Arrow _realArrow;
    Arrow _ghostArrow;
};

} // namespace vantrel
