#pragma once

#include "engine/scene/Node.h"

namespace vantrel {

class NodePool;
class ProductController;

/// The products of one worker's slot, which all show the same picture.
class ProductPool final : public Component {
public:
    void Bind(Binder& scene) override;

    ProductController& SpawnProduct(vantrel::Node& parent);
    void DeSpawnProduct(vantrel::Node& product);
    /// Those on the line and those that wait.
    const std::vector<Ref<vantrel::Node>>& GetAllPoolObjects();
    /// Gives its picture to every product of the pool, and to those that it makes later.
    void SetData(std::string spriteName);

private:
    void OnEnable() override;
    void OnDisable() override;
    void RefreshSprites(const Ref<vantrel::Node>& product);

    Ref<NodePool> _pool;
    std::string _data;
};

} // namespace vantrel
