/*
 * Finds the product pool for a worker's slot and hands each pool its sprite name for a sector.
 */
#include "world/product/PoolContainer.h"

#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/ProductDbo.h"
#include "data/line/SectorRepository.h"
#include "engine/scene/Binder.h"
#include "services/resources/ResourceUtil.h"
#include "world/product/ProductPool.h"

namespace vantrel {

REGISTER_COMPONENT(PoolContainer);

void PoolContainer::Bind(Binder& scene) {
    scene(".", _productPoolList);
}

ProductPool& PoolContainer::GetPool(int factorySlot, int workerSlot) const {
    // Pools lie factory by factory. With 3 workers to a factory, factory 2 and worker 1 give 2 * 3
    // + 1 = 7.
    return GetPool(factorySlot * Config::WORKER_COUNT_PER_FACTORY + workerSlot);
}

void PoolContainer::SetPoolObjectSettings(std::string_view sectorId) const {
    const SharedList<ProductDbo> products = Repositories().Sector->GetProductDboList(sectorId);
    // Pool i takes product i, so the products must come in pool order; a shorter list makes at()
    // throw.
    for (size_t i = 0; i < _productPoolList.size(); ++i)
        _productPoolList[i]->SetData(ResourceUtil::GetProductSpriteInfo(products.at(i)->GetSpriteName()));
}

} // namespace vantrel
