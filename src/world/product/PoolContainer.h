#pragma once

#include "engine/scene/SceneSingleton.h"

namespace vantrel {

class ProductPool;

/// A pool of products for each worker's slot of a sector. The sectors share them.
class PoolContainer final : public Component, public SceneSingleton<PoolContainer> {
public:
    void Bind(Binder& scene) override;

    ProductPool& GetPool(int index) const { return *_productPoolList.at(index); }
    ProductPool& GetPool(int factorySlot, int workerSlot) const;
    /// Dresses every pool as the sector's products look at their present levels.
    void SetPoolObjectSettings(std::string_view sectorId) const;

private:
    void Awake() override { BecomeInstance(); }

    std::vector<Ref<ProductPool>> _productPoolList;
};

} // namespace vantrel
