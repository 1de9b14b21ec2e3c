/*
 * Draws one row of figures: a present value, the gain beside it, and optional icons. Both numbers
 * pass through AmountText, so they share their rounding and suffix, and the boosted row uses it
 * for its shares too. Bind has to run before any setter, because the setters dereference what it
 * fills.
 */
#include "screens/upgrades/UpgradeFeatureInfoControl.h"

#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "framework/util/ZDoubleExtension.h"
#include "screens/CurrentSectorArt.h"
#include "screens/galaxy/SectorPlanetIconComponent.h"
#include "ui/components/SectorCashIconComponent.h"

namespace vantrel {

REGISTER_COMPONENT(UpgradeFeatureInfoControl);
REGISTER_COMPONENT(UpgradeFeatureInfoControlWithBoost);

void UpgradeFeatureInfoControl::Bind(Binder& scene) {
    scene("TxtFeature", _txtTitle)("ImgIcon", _imgIcon)("ImgFeatureCash", _imgSectorCash)("ImgFeaturePlanet",
                                                                                          _imgPlanet);
    scene("TxtCurrentValue", _txtCurrentValue)("TxtIncValue", _txtIncValue).Value("suffix", _suffix);
}

void UpgradeFeatureInfoControl::SetTitle(std::string_view title) {
    _txtTitle->SetText(title);
}

void UpgradeFeatureInfoControl::SetIcon(std::string_view key) {
    _imgIcon->SetSprite(CurrentSectorArt::GetSprite(key));
}

void UpgradeFeatureInfoControl::SetSectorCashIcon(const std::string& sectorId) {
    _imgSectorCash->Show({.SectorId = sectorId, .OutlineVisible = true});
}

void UpgradeFeatureInfoControl::SetPlanetIcon(const std::string& planetId) {
    _imgPlanet->Show({.PlanetId = planetId});
}

void UpgradeFeatureInfoControl::SetCurrentValue(double value) {
    _txtCurrentValue->SetText(AmountText(value));
}

void UpgradeFeatureInfoControl::SetIncValue(double value) {
    _txtIncValue->SetText("+" + AmountText(value));
    // Any less would read "+0.00".
    _txtIncValue->Node().SetActive(value >= 0.005);
}

// Below 1 the text has two fixed decimals, so with the suffix "/s" a value of 0.256 reads
// "0.26/s". From 1 upward ZDoubleExtension chooses the form.
std::string UpgradeFeatureInfoControl::AmountText(double value) const {
    return (value < 1 ? FormatFixed(value, 2) : ZDoubleExtension::FormatDouble(value)) + _suffix;
}

void UpgradeFeatureInfoControlWithBoost::Bind(Binder& scene) {
    // The inherited labels and the suffix are bound by the base, and SetTotalValue and AmountText
    // depend on them.
    UpgradeFeatureInfoControl::Bind(scene);
    scene("TxtBoostValue", _txtBoostValue)("TxtAdCampaignValue", _txtAdCampaignValue);
}

void UpgradeFeatureInfoControlWithBoost::SetShare(Text& label, std::optional<double> value) const {
    // Only an empty optional hides the label. A share of 0 is still shown, as "0.00" and the
    // suffix.
    label.Node().SetActive(value.has_value());
    if (value)
        label.SetText(AmountText(*value));
}

} // namespace vantrel
