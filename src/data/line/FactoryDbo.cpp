/*
 * Works out a production line's mineral need, supply, capacity, speed and upgrade cost. The worker
 * and transporter links must be set first, as FactoryRepository does on injection. Only
 * CalculateUpgradeCostRate changes the factory.
 */
#include "data/line/FactoryDbo.h"

#include "data/formulas/FeatureCalculator.h"
#include "data/line/TransporterDbo.h"
#include "data/line/WorkerDbo.h"

namespace vantrel {

double FactoryDbo::GetTotalMineralRequirementPerSecond() const {
    double need = 0;
    for (const auto& worker : WorkerDboList)
        if (!worker->Locked && !worker->IsWorkerMechActive(WorkerMechState::WorkerMalfunction))
            need += worker->MineralRequirementPerSecond;
    return need;
}

// A trip brings no more than the smaller capacity: 200 on the transporter, room for 150 and a trip
// of 10 seconds give 15 per second.
double FactoryDbo::Get_m_speed_fs() const {
    const double tripSeconds =
        TransporterDbo->GetTotalMineralCollectTime() + TransporterDbo->GetTotalMineralDeployTime();
    return std::min(TransporterDbo->MineralCapacity, MineralCapacity) / tripSeconds;
}

double FactoryDbo::CalculateNthLevelMineralCapacity(int targetLevel) const {
    return TransporterDbo->CalculateNthLevelMineralCapacity(targetLevel) * TransporterDbo->VisitCount;
}

float FactoryDbo::CalculateNthLevelProductLineSpeed(int targetLevel) const {
    return FeatureCalculator::CalculateNthValue(targetLevel, PatternProductionLineSpeed, BaseProductionLineSpeed,
                                                MaxProductionLineSpeed, MaxProductionLineSpeedLevel);
}

double FactoryDbo::CalculateUpgradeCostRate() {
    double earnings = 0;
    for (const auto& worker : WorkerDboList)
        earnings += worker->CalculateNthLevelProductEarning(worker->WorkerLevelForFactory);
    // The rate below is worked out from BaseCost, so it must be set first. An empty worker list
    // throws here.
    BaseCost = WorkerDboList.at(0)->CalculateNthLevelProductEarning(1) * FS_Multiplier;
    return FeatureCalculator::CalculateLevelRate(earnings, BaseCost, MaxLevel);
}

} // namespace vantrel
