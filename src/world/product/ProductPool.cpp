/*
 * Lends out product nodes and keeps their pictures alike. The sprite name is remembered, so nodes
 * that the pool creates later are dressed through its creation event, which is heard while this
 * component is enabled.
 */
#include "world/product/ProductPool.h"

#include "engine/scene/NodePool.h"
#include "world/product/ProductController.h"

namespace vantrel {

REGISTER_COMPONENT(ProductPool);

void ProductPool::Bind(Binder& scene) {
    scene(".", _pool);
}

void ProductPool::OnEnable() {
    _pool->OnCreated.Add(this, &ProductPool::RefreshSprites);
}

void ProductPool::OnDisable() {
    _pool->OnCreated.Remove(this, &ProductPool::RefreshSprites);
}

ProductController& ProductPool::SpawnProduct(vantrel::Node& parent) {
    return *Ref(_pool->Spawn(parent).GetComponent<ProductController>());
}

void ProductPool::DeSpawnProduct(vantrel::Node& product) {
    _pool->Despawn(product);
}

const std::vector<Ref<Node>>& ProductPool::GetAllPoolObjects() {
    return _pool->Instances();
}

void ProductPool::SetData(std::string spriteName) {
    // Stored before the loop, because RefreshSprites reads the name from here.
    _data = std::move(spriteName);
    for (const auto& product : GetAllPoolObjects())
        RefreshSprites(product);
}

void ProductPool::RefreshSprites(const Ref<vantrel::Node>& product) {
    // A node without a product controller is passed over.
    if (const auto* controller = product->GetComponent<ProductController>())
        controller->View()->RefreshSprites(_data);
}

} // namespace vantrel
