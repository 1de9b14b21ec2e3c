#pragma once

#include "engine/core/Enum.h"
#include "framework/ui/ZPopup.h"

namespace vantrel {

class ProductResearchPopupCurrentResearchUI;
class ProductResearchPopupLastProductUI;
class ProductResearchPopupNextProductUI;
class ProductResearchPopupUnlockProductUI;
class WorkerMalfunctionMarker;
class ZButton;
struct ProductDbo;
struct ResearchProductCompleteEventArgs;
struct ResearchProductSkipWithHCFailEventArgs;
struct WorkerDbo;

/// The lower section: another worker's next level for gems, a preview of what follows, or a notice that nothing does.
NAMED_ENUM(ProductResearchPopupType, Unlock, Next, Last);

struct ProductResearchPopupData {
    Shared<vantrel::WorkerDbo> WorkerDbo; ///< The one that the player looked at, who need not be researching.
    Shared<vantrel::ProductDbo> ProductDbo;
    int Level = 0;
};

/// The running research and the ways to finish it early. It closes at once when none runs.
class ProductResearchPopup final : public ZPopup<ProductResearchPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnRefresh() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void Init();
    ProductResearchPopupType GetType() const;
    void InitSections();
    void HideSections();
    void TutorialAction();

    void OnBtnHideClick();
    void OnResearchComplete(const ResearchProductCompleteEventArgs& e);
    void SkipWith_HardCurrency_Cancel(const ResearchProductSkipWithHCFailEventArgs& e);

    Ref<ZButton> _btnHide;
    Ref<ProductResearchPopupCurrentResearchUI> _currentResearchUI;
    Ref<ProductResearchPopupLastProductUI> _lastProductUI;
    Ref<ProductResearchPopupNextProductUI> _nextProductUI;
    Ref<ProductResearchPopupUnlockProductUI> _unlockProductUI;
    Ref<WorkerMalfunctionMarker> _workerMalfunctionContainer;
    Shared<ProductDbo> _researchProduct;
};

} // namespace vantrel
