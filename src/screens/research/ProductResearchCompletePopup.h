#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class Image;
class Text;
class WorkerAnimView;
class ZButton;
struct ProductDbo;

struct ProductResearchCompletePopupData {
    Shared<vantrel::ProductDbo> ProductDbo; ///< At its new level.
};

/// Celebrates a finished research.
class ProductResearchCompletePopup final : public ZPopup<ProductResearchCompletePopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnPopupShowAnimationFinished() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void InitChilds();
    void TutorialAction();
    /// Whether it is of the product whose research the tutorial leads.
    bool IsOfTheTutorial() const;
    void OnBtnOkClick();

    Ref<vantrel::Node> _workerContainer;
    Ref<Text> _txtTitle;
    Ref<Image> _imgIconProduct;
    Ref<ZButton> _btnOk;
    Ref<WorkerAnimView> _workerAnimView;
};

} // namespace vantrel
