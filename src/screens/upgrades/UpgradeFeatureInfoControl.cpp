#include "screens/upgrades/UpgradeFeatureInfoControl.h"

#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "framework/util/ZDoubleExtension.h"
#include "screens/CurrentSectorArt.h"
#include "ui/components/SectorCashIconComponent.h"

namespace vantrel {

REGISTER_COMPONENT(UpgradeFeatureInfoControl);

namespace {

std::string AmountText(double value, std::string_view suffix) {
    return (value < 1 ? FormatFixed(value, 2) : ZDoubleExtension::FormatDouble(value)).append(suffix);
}

} // namespace

void UpgradeFeatureInfoControl::Bind(Binder& scene) {
    scene("TxtFeature", _txtTitle)("ImgIcon", _imgIcon)("ImgFeatureCash", _imgSectorCash);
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

void UpgradeFeatureInfoControl::SetCurrentValue(double value) {
    _txtCurrentValue->SetText(AmountText(value, _suffix));
}

void UpgradeFeatureInfoControl::SetIncValue(double value) {
    _txtIncValue->SetText("+" + AmountText(value, _suffix));
    _txtIncValue->Node().SetActive(value != 0);
}

} // namespace vantrel
