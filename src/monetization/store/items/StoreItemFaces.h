#pragma once

#include "engine/core/Ref.h"

#include <string_view>

namespace vantrel {

class Binder;
class Image;
class SectorCashIconComponent;
class Text;
struct StoreItemDbo;

/// Shows a sprite of the group Common.
void SetCommonSprite(Image& image, std::string_view name);

/// How a pack of gems or cash looks, in the store and in the popups. Its template is "CurrencyPackFace".
struct CurrencyPackFace {
    Ref<Image> ImgFrame;
    Ref<Image> ImgItem;
    Ref<Image> ImgValueIcon;
    Ref<SectorCashIconComponent> SectorCashIcon;
    Ref<Text> TxtValue;

    void Bind(Binder& scene);
    /// Cash is shown at this moment's earnings. Anything but gems and cash changes nothing.
    void Draw(const StoreItemDbo& item) const;
};

/// The same for a booster. Its template is "BoosterFace".
struct BoosterFace {
    Ref<Image> ImgBooster;
    Ref<Text> TxtDuration;
    Ref<Text> TxtMultiplier;

    void Bind(Binder& scene);
    /// An id that names no booster changes nothing.
    void Draw(const std::string& boosterId) const;
};

} // namespace vantrel
