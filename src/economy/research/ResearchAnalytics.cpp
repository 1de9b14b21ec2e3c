/*
 * Builds the analytics events of a product's research and hands them to Firebase. Each one starts
 * from its own fields and passes through a shared helper that adds the sector, factory and worker.
 * They read the product as it stands at the call, so the caller must send them before it resets
 * the research or raises the level.
 */
#include "economy/research/ResearchAnalytics.h"

#include "data/formulas/FeatureCalculator.h"
#include "data/line/FactoryDbo.h"
#include "data/line/ProductDbo.h"
#include "data/line/SectorDbo.h"
#include "data/line/WorkerDbo.h"
#include "economy/idle/IdleCashManager.h"
#include "services/analytics/AnalyticService.h"
#include "shell/ManagerContainer.h"

namespace vantrel::ResearchAnalytics {
namespace {

/// Adds to an event where the product is made.
template <class Data>
Data Placed(const ProductDbo& product, Data data) {
    // The product must have a worker with a factory and a sector, and the sector's Id must begin
    // with a number, since std::stoi throws otherwise.
    const WorkerDbo& worker = *product.WorkerDbo;
    data.SectorId = std::stoi(worker.FactoryDbo->SectorDbo->Id);
    data.FactoryId = worker.FactoryDbo->GetFactoryNo();
    data.WorkerId = worker.GetWorkerNoDefault();
    return data;
}

// While the product is still at level 3, this gives the name it will have at the next one.
const std::string& NextName(const ProductDbo& product) {
    return product.GetProductName(product.GetNextLevel());
}

double GemPrice(double seconds) {
    return FeatureCalculator::CalculateProductUpgradeSkipCost(seconds);
}

double EarningRate() {
    return Managers().IdleCash->GetEarningRate(false);
}

} // namespace

void Started(const ProductDbo& product) {
    Analytics().Firebase->ProductResearchStarted(Placed<AnalyticEventDataProductResearchStarted>(
        product, {.ProductId = NextName(product), .GemPrice = GemPrice(product.ResearchTimeLeft)}));
}

void Skipped(const ProductDbo& product) {
    Analytics().Firebase->ProductResearchSkipped(
        Placed<AnalyticEventDataProductResearchSkipped>(product, {.ProductId = product.Id,
                                                                  .GemPrice = GemPrice(product.ResearchTimeLeft),
                                                                  .SkippedAdCount = product.SkippedAdCount}));
}

// No countdown is running for this product, so the price is that of the whole duration, not of the
// time left.
void GetNow(const ProductDbo& product) {
    Analytics().Firebase->ProductResearchGetNow(Placed<AnalyticEventDataProductResearchGetNow>(
        product, {.ProductId = product.Id,
                  .GemPrice = GemPrice(product.GetResearchDurationTotalSeconds()),
                  .EarningRate = EarningRate()}));
}

// ResearchComplete sets SkippedAdCount to 0 and raises the level right after this call; sent
// later, the event would report no advertisements and a name one level too far.
void Completed(const ProductDbo& product) {
    Analytics().Firebase->ProductResearchCompleted(Placed<AnalyticEventDataProductResearchCompleted>(
        product,
        {.ProductId = NextName(product), .EarningRate = EarningRate(), .SkippedAdCount = product.SkippedAdCount}));
}

} // namespace vantrel::ResearchAnalytics
