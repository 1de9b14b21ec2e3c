#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Image;
class SectorCashIconComponent;
class Text;

/// One row of a department's figures: a value, and what the chosen upgrade would add to it.
class UpgradeFeatureInfoControl final : public Component {
public:
    void Bind(Binder& scene) override;

    void SetTitle(std::string_view title);
    /// A sprite of the current sector.
    void SetIcon(std::string_view key);
    void SetSectorCashIcon(const std::string& sectorId);
    void SetCurrentValue(double value);
    /// Shows the gain, unless there is none.
    void SetIncValue(double value);

private:
    Ref<Text> _txtTitle;
    Ref<Image> _imgIcon;
    Ref<Text> _txtCurrentValue;
    Ref<Text> _txtIncValue;
    Ref<SectorCashIconComponent> _imgSectorCash;
    std::string _suffix; ///< Follows both amounts: "/s", or nothing.
};

} // namespace vantrel
