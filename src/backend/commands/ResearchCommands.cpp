/*
 * Carries research replies into the stored products' timers. The full listing first resets the
 * products under research and then writes the listed ones, the start reply writes a single
 * product, and the ad skip moves the end of a research running in the current sector. These three
 * save the product repository after their changes. The completion check and the gem skip store
 * nothing here.
 */
#include "backend/commands/ResearchCommands.h"

#include "data/RepositoryManager.h"
#include "data/line/ProductRepository.h"
#include "data/line/SectorRepository.h"

namespace vantrel {
namespace {

// Overwrites all three fields together; passing {} writes default times, which is how the listing
// resets a product.
void SetTimes(ProductDbo& product, const TimedProcessData& times) {
    product.ResearchStartTime = times.StartTimeUTC;
    product.ResearchEndTime = times.EndTimeUTC;
    product.ResearchTimeLeft = times.TimeLeft;
}

void Store(const ProductResearchData& research) {
    // An id for which the repository has no product is skipped without an error.
    if (const Shared<ProductDbo> product = Repositories().Product->GetProductDbo(research.ProductId))
        SetTimes(*product, research);
}

} // namespace

PFCommand_ProductResearchGet::PFCommand_ProductResearchGet()
    : PFCommandRequest(PFCommandFunctionNames::ProductResearch_Get) {}

void PFCommand_ProductResearchGet::OnUpdateData(const Reply& data) {
    // An absent list changes nothing, whereas an empty one resets every product found under
    // research.
    if (!data || !data->ResearchDataList)
        return;
    // One that is not listed has been confirmed, perhaps unheard. Left running, it would raise its level a second time.
    for (const Shared<ProductDbo>& product : Repositories().Product->GetAllResearchProductDbo())
        SetTimes(*product, {});
    for (const ProductResearchData& research : *data->ResearchDataList)
        Store(research);
    Repositories().Product->Save();
}

PFCommand_ProductResearchStart::PFCommand_ProductResearchStart()
    : PFCommandRequest(PFCommandFunctionNames::ProductResearch_Start) {}

void PFCommand_ProductResearchStart::OnUpdateData(const Reply& data) {
    if (!data)
        return;
    Store(*data);
    Repositories().Product->Save();
}

PFCommand_ProductResearchIsCompleted::PFCommand_ProductResearchIsCompleted()
    : PFCommandRequest(PFCommandFunctionNames::ProductResearch_IsCompleted) {}

PFCommand_ProductResearchSkipWithAd::PFCommand_ProductResearchSkipWithAd()
    : PFCommandRequest(PFCommandFunctionNames::ProductResearch_SkipWithAd) {}

void PFCommand_ProductResearchSkipWithAd::OnUpdateData(const Reply& data) {
    if (!data)
        return;
    // The reply names no product, so the first one being researched in the current sector takes
    // the new end. ResearchStartTime stays as it was.
    const SectorRepository& sectors = *Repositories().Sector;
    const Shared<ProductDbo> product =
        FirstWhere(sectors.GetProductDboList(sectors.CurrentSector()->Id), std::mem_fn(&ProductDbo::IsResearching));
    if (!product)
        return;
    product->ResearchEndTime = data->EndTimeUTC;
    product->ResearchTimeLeft = data->TimeLeft;
    Repositories().Product->Save();
}

PFCommand_ProductResearchSkipWithHC::PFCommand_ProductResearchSkipWithHC()
    : PFCommandRequest(PFCommandFunctionNames::ProductResearch_SkipWithHC) {}

} // namespace vantrel
