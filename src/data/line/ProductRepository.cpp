/*
 * Finds products under research and checks saved ones against the built-in data. No separate
 * record of running research is kept here; each query asks IsResearching, so the answer follows
 * the product's own times.
 */
#include "data/line/ProductRepository.h"

#include "data/Config.h"

namespace vantrel {

template class ZRepository<ProductCollection>;

Shared<ProductDbo> ProductRepository::GetResearchProductDbo() const {
    return FirstWhere(Entries(), std::mem_fn(&ProductDbo::IsResearching));
}

Shared<ProductDbo> ProductRepository::GetResearchProductDbo(std::string_view productId) const {
    const Shared<ProductDbo> product = GetProductDbo(productId);
    // Null both for an unknown id and for a product that is not being researched.
    return product && product->IsResearching() ? product : nullptr;
}

SharedList<ProductDbo> ProductRepository::GetAllResearchProductDbo() const {
    return AllWhere(Entries(), std::mem_fn(&ProductDbo::IsResearching));
}

void ProductRepository::OnMergeData(const Collection& local, const Collection& user) {
    for (const auto& [builtIn, saved] : PairEntries(local->ProductDboList, user->ProductDboList)) {
        saved.NameList = builtIn.NameList;
        // Levels count from 1 and index the level lists as level - 1, so one out of range must
        // stop the merge.
        if (saved.Level < 1 || saved.Level > Config::MAX_PRODUCT_LEVEL)
            throw Error(fmt::format("{} cannot be at level {}", saved.Id, saved.Level));
    }
}

} // namespace vantrel
