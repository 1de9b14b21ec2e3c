/*
 * Compares the minerals that a factory needs per second with what its transporter can deliver, and
 * finds the levels that would close a gap. GetInsufficiencyAlertData settles the transporter first
 * and then judges the factory with that result. Both searches share LowestSufficientLevel and
 * differ only in the delivery function they pass in. Nothing is changed in the factory, so the
 * methods can also be asked about needs that are only planned.
 */
#include "economy/progress/AlertManager.h"

#include "data/line/FactoryDbo.h"
#include "data/line/TransporterDbo.h"
#include "economy/boosters/BoosterHelper.h"

#include <bit>

namespace vantrel {
namespace {

/// Up to this far above a department's configured level, the levels are tried one by one.
constexpr int LINEAR_SEARCH_LEVELS = 20;

// One trip takes the loading time plus one loop, and the load is spread over both. A load of 100
// at a loading speed of 50 and 0.5 loops per second takes 2 + 2 s, which makes 25 per second.
double Delivered(double load, const TransporterDbo& transporter, int level) {
    const double loopSpeed = transporter.CalculateNthLevelLoopSpeed(level);
    return load / (load / transporter.CalculateLoadingSpeed(level) + 1 / loopSpeed);
}

int LowestSufficientLevel(const auto& department, double need, auto deliveredAt) {
    // The callers have already found the present level too weak, so the first one tried is the
    // next. With Level 5 and ConfigLevel 10 this loop tries 6 to 30.
    int low = department.Level;
    while (low < department.ConfigLevel + LINEAR_SEARCH_LEVELS) {
        if (deliveredAt(++low) >= need)
            return low;
    }

    int high = department.MaxLevel;
    // Rounding up matters: with low 41 too weak and high 42 enough, it gives 42, where rounding
    // down would return 41.
    const auto middle = [&] { return (high + low + 1) / 2; };
    // Halving relies on delivery not falling as the level rises. From low 30 and high 100 with 42
    // as the first sufficient level, it tries 65, 48, 39, 44, 42, 41 and 42. If no level is
    // enough, low climbs to high and the last level is returned.
    for (auto halvings = std::bit_width(static_cast<unsigned>(high)); halvings > 0; --halvings) {
        if (deliveredAt(middle()) < need)
            low = middle();
        else
            high = middle();
    }
    return middle();
}

// Relies on 0 standing for "no upgrade required", so both level fields must be settled before this
// is called.
InsufficiencyAlertState StateOf(const InsufficiencyAlertData& alert) {
    using enum InsufficiencyAlertState;
    if (alert.RequiredFactoryLevel > 0)
        return alert.RequiredTransporterLevel > 0 ? FactoryAndTransporter : Factory;
    return alert.RequiredTransporterLevel > 0 ? Transporter : None;
}

} // namespace

InsufficiencyAlertData AlertManager::GetInsufficiencyAlertData(const Shared<FactoryDbo>& factory) const {
    return GetInsufficiencyAlertData(factory, factory->GetTotalMineralRequirementPerSecond());
}

InsufficiencyAlertData AlertManager::GetInsufficiencyAlertData(const Shared<FactoryDbo>& factory, double need) const {
    InsufficiencyAlertData alert{.FactoryDbo = factory};

    // The factory is judged with the transporter that it ought to have.
    int transporterLevel = factory->TransporterDbo->Level;
    // A transporter at its last level gets no required level even when it falls short, since there
    // is nothing left to upgrade.
    if (transporterLevel < factory->TransporterDbo->MaxLevel &&
        need > GetDeliveredMineralPerSecondSpecificLevel(*factory, transporterLevel)) {
        transporterLevel = TransporterInsufficient(*factory, need);
        alert.RequiredTransporterLevel = transporterLevel;
    }
    // Uses the raised transporter level, so a shortage that the transporter upgrade would cure is
    // not also blamed on the factory.
    if (factory->Level < factory->MaxLevel &&
        need > GetDeliveredMineralPerSecondSpecificLevel(*factory, transporterLevel, factory->Level))
        alert.RequiredFactoryLevel = FactoryInsufficient(*factory, need, transporterLevel);

    alert.State = StateOf(alert);
    return alert;
}

InsufficiencyAlertData AlertManager::GetInsufficiencyAlertDataRunStep(const Shared<FactoryDbo>& factory) const {
    const double need = factory->GetTotalMineralRequirementPerSecond();
    InsufficiencyAlertData alert = GetInsufficiencyAlertData(factory, need);
    // Only the state is reset, and the required levels keep their values. While an
    // Unlimited_Mineral booster runs, stock does not silence the warning.
    if (factory->MineralStorage > need &&
        !BoosterHelper::HasBooster(BoosterCategory::Booster, BoosterType::Unlimited_Mineral))
        alert.State = InsufficiencyAlertState::None;
    return alert;
}

double AlertManager::GetDeliveredMineralPerSecondSpecificLevel(const FactoryDbo& factory, int transporterLevel) const {
    const TransporterDbo& transporter = *factory.TransporterDbo;
    return Delivered(transporter.CalculateNthLevelMineralCapacity(transporterLevel), transporter, transporterLevel);
}

double AlertManager::GetDeliveredMineralPerSecondSpecificLevel(const FactoryDbo& factory, int transporterLevel,
                                                               int factoryLevel) const {
    return Delivered(factory.CalculateNthLevelMineralCapacity(factoryLevel), *factory.TransporterDbo, transporterLevel);
}

int AlertManager::TransporterInsufficient(const FactoryDbo& factory, double need) const {
    return LowestSufficientLevel(*factory.TransporterDbo, need,
                                 [&](int level) { return GetDeliveredMineralPerSecondSpecificLevel(factory, level); });
}

int AlertManager::FactoryInsufficient(const FactoryDbo& factory, double need, int transporterLevel) const {
    return LowestSufficientLevel(factory, need, [&](int level) {
        return GetDeliveredMineralPerSecondSpecificLevel(factory, transporterLevel, level);
    });
}

} // namespace vantrel
