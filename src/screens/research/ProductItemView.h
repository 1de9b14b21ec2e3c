#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Image;
struct ProductDbo;

enum class ProductMenuResearchState { Finished, Researching, Locked };

/// One level of a product, in a row of the product menu.
class ProductItemView final : public Component {
public:
    void Bind(Binder& scene) override;
    void SetProductImage(const ProductDbo& product, int level);
    void SetResearchState(ProductMenuResearchState state);

private:
    Ref<Image> _imgProduct;
    Ref<vantrel::Node> _goFinished;
    Ref<vantrel::Node> _goCheckMark;
    Ref<vantrel::Node> _goResearching;
    Ref<vantrel::Node> _goLocked;
};

} // namespace vantrel
