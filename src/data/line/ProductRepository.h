/*
 * Stores the products as one JSON collection and answers which of them are being researched.
 * Lookups return shared entries rather than copies, so a change to a result reaches the stored
 * product.
 */
#pragma once

#include "data/SectorListRepository.h"
#include "data/line/ProductDbo.h"

namespace vantrel {

struct ProductCollection : EntityCollection {
    SharedList<ProductDbo> ProductDboList;

    void Fields(auto& json) { json(FIELDS(ProductDboList)); }
};

// Keeps other sources from instantiating the base class again; ProductRepository.cpp does it.
extern template class ZRepository<ProductCollection>;

class ProductRepository final : public SectorListRepository<ProductCollection, &ProductCollection::ProductDboList> {
public:
    Shared<ProductDbo> GetProductDbo(std::string_view id) const { return FindById(Entries(), id); }
    /// The first product that is being researched.
    Shared<ProductDbo> GetResearchProductDbo() const;
    /// That product, if it is being researched.
    Shared<ProductDbo> GetResearchProductDbo(std::string_view productId) const;
    SharedList<ProductDbo> GetAllResearchProductDbo() const;

private:
    // Throws when a saved level is out of range.
    void OnMergeData(const Collection& local, const Collection& user) override;
};

} // namespace vantrel
