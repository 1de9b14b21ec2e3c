#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class Text;

struct NewFactoryTVPopupData {
    std::string FactoryID;
    std::string FactoryName;
};

/// A news flash that a factory can now be built. It lasts as long as its show clip.
class NewFactoryTVPopup final : public ZPopup<NewFactoryTVPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override { RemoveEvents(); }
    void OnPopupShowAnimationFinished() override { Hide(); }

    Ref<vantrel::Node> _tVContainer;
    Ref<Text> _factoryText;
    Ref<Image> _factoryImage;
};

} // namespace vantrel
