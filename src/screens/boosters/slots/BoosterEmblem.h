#pragma once

#include "engine/scene/Binder.h"

namespace vantrel {

class Image;
class Text;
struct BoosterConfigDbo;

/// A kind of booster: its picture, its multiplier and its length.
class BoosterEmblem final : public Component {
public:
    void Bind(Binder& scene) override;
    void Draw(const BoosterConfigDbo& definition);

private:
    Ref<Image> _icon;
    Ref<Text> _txtMultiplier;
    Ref<Text> _txtDuration;
};

} // namespace vantrel
