/*
 * Describes the player's holdings as text, one line each, read from the repositories as they stand
 * at the call. The fixed order of the sections lets two descriptions be compared line by line.
 */
#include "Holdings.h"

#include "data/RepositoryManager.h"
#include "data/ads/RemoveAdsRepository.h"
#include "data/booster/BoosterRepository.h"
#include "data/line/ProductRepository.h"
#include "data/line/SectorRepository.h"
#include "data/player/CurrencyRepository.h"

#include <fmt/format.h>

namespace vantrel {

std::string DescribeHoldings() {
    const RepositoryManager& data = Repositories();
    // Both tests come before the first line is written, so the result is either empty or starts
    // with the gems.
    if (!data.Ready || !data.Currency->DboCollection().HardCurrencyDbo)
        return {};
    std::string text = fmt::format("gems {}\n", data.Currency->DboCollection().HardCurrencyDbo->Value);
    for (const Shared<BoosterGroupDbo>& group : data.Booster->GetActiveBoosterGroupDboList())
        text +=
            fmt::format("booster {} x{} until {}\n", group->Type, group->MultiplierValue, group->EndDateUTC.ToString());
    // A missing or inactive record gives no line, and a durable one has no end to show.
    if (const Shared<RemoveAdsDbo> adFree = data.RemoveAds->GetRemoveAdsDbo(); adFree && adFree->IsActive)
        text +=
            adFree->IsDurable() ? "ad-free for good\n" : fmt::format("ad-free until {}\n", adFree->EndDate.ToString());
    // Every product is listed, and one under research also shows its end.
    for (const Shared<ProductDbo>& product : data.Product->DboCollection().ProductDboList)
        text += fmt::format("product {} level {}{}\n", product->Id, product->Level,
                            product->IsResearching() ? " researched until " + product->ResearchEndTime.ToString() : "");
    for (const Shared<SectorDbo>& sector : data.Sector->DboCollection().SectorDboList)
        text += fmt::format("sector {} {}\n", sector->Id, sector->State);
    return text;
}

} // namespace vantrel
