/*
 * Places a factory's mineral need on a bar of three stretches, once as it is and once as a ghost
 * after the upgrade. Init writes the level texts and then calls Place for each arrow, which must
 * have three sliders bound in the order of the stretches.
 */
#include "screens/upgrades/WarningBarView.h"

#include "data/formulas/WarningData.h"
#include "data/line/FactoryDbo.h"
#include "data/line/TransporterDbo.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "screens/CurrentSectorArt.h"
#include "services/resources/ResourceUtil.h"

#include <array>
#include <cmath>

namespace vantrel {

REGISTER_COMPONENT(WarningBarView);

namespace {

/// The bar's end, as a multiple of the alarm point.
constexpr double END_OF_BAR = 1.1;

} // namespace

void WarningBarView::Bind(Binder& scene) {
    scene("TxtSupplierLevel", _txtLevel)("TxtRequiredLevel", _txtRequiredLevel)("ImgTarget", _imgTarget);
    scene("RealArrow", _realArrow)("GhostArrow", _ghostArrow);
}

void WarningBarView::Init(const WarningBarData& data) {
    const FactoryDbo& factory = *data.FactoryDbo;
    const bool isFactory = data.WarningBarType == WarningBarType::Factory;
    // A transporter's bar leaves the target image as it is.
    if (isFactory)
        _imgTarget->SetSprite(CurrentSectorArt::GetSprite(ResourceUtil::GetFactorySpriteInfo(factory.Id)));

    const int level = isFactory ? factory.Level : factory.TransporterDbo->Level;
    _txtLevel->SetText(fmt::format("LVL {}", level));
    _txtRequiredLevel->SetText(fmt::format("Need lvl {}", data.RequiredLevel));
    // A level equal to the required one already hides the text.
    _txtRequiredLevel->Node().SetActive(level < data.RequiredLevel);

    Place(_realArrow, data.ArrowValue, data.SleepValue, data.AlarmValue);
    Place(_ghostArrow, data.GhostArrowValue, data.GhostSleepValue, data.GhostAlarmValue);
}

void WarningBarView::Place(const Arrow& arrow, double need, double sleep, double alarm) {
    // NaN fails every comparison and would land at the far end of the last stretch. Returning
    // leaves the arrow as it was.
    if (std::isnan(need))
        return;
    // With sleep at 80 and alarm at 100 the marks are 0, 80, 100 and 110. A need of 90 falls in
    // stretch 1 at (90 - 80) / (100 - 80) = 0.5.
    const std::array marks{0.0, sleep, alarm, alarm * END_OF_BAR};
    const std::size_t stretch = need < sleep ? 0 : need < alarm ? 1 : 2;
    const double from = marks.at(stretch);
    const double to = marks.at(stretch + 1);
    for (std::size_t i = 0; i < arrow.size(); ++i)
        arrow[i]->Node().SetActive(i == stretch);
    // A need at or past the end is pinned to 1, so 120 stays on the bar. With sleep, alarm and
    // need all 0 this also avoids dividing by zero.
    arrow.at(stretch)->SetNormalizedValue(need < to ? static_cast<float>((need - from) / (to - from)) : 1);
}

} // namespace vantrel
