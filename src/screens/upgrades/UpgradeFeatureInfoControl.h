#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace vantrel {

class Image;
class SectorCashIconComponent;
class SectorPlanetIconComponent;
class Text;

/// One row of a department's figures: a value, and what the chosen upgrade would add to it.
class UpgradeFeatureInfoControl : public Component {
public:
    void Bind(Binder& scene) override;

    void SetTitle(std::string_view title);
    /// A sprite of the current sector.
    void SetIcon(std::string_view key);
    void SetSectorCashIcon(const std::string& sectorId);
    void SetPlanetIcon(const std::string& planetId);
    void SetCurrentValue(double value);
    /// Shows the gain, unless there is none.
    void SetIncValue(double value);

protected:
    std::string AmountText(double value) const;

private:
    Ref<Text> _txtTitle;
    Ref<Image> _imgIcon;
    Ref<Text> _txtCurrentValue;
    Ref<Text> _txtIncValue;
    Ref<SectorCashIconComponent> _imgSectorCash;
    Ref<SectorPlanetIconComponent> _imgPlanet;
    std::string _suffix; ///< Follows every amount: "/s", or nothing.
};

/// A row of cash, whose total can be broken down into what boosters and the ad campaign add.
class UpgradeFeatureInfoControlWithBoost final : public UpgradeFeatureInfoControl {
public:
    void Bind(Binder& scene) override;

    void SetTotalValue(double value) { SetCurrentValue(value); }
    /// Each share is hidden while it has no value.
    void SetBoostValue(std::optional<double> value) { SetShare(*_txtBoostValue, value); }
    void SetAdCampaignValue(std::optional<double> value) { SetShare(*_txtAdCampaignValue, value); }

private:
    void SetShare(Text& label, std::optional<double> value) const;

    Ref<Text> _txtBoostValue;
    Ref<Text> _txtAdCampaignValue;
};

} // namespace vantrel
