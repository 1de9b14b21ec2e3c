/*
 * Announces a finished research and keeps the product tutorial in step with it. Showing fills the
 * popup and then lets TutorialAction report steps 1 to 4, in case the tutorial has fallen behind;
 * hiding reports steps 6 and 7. Each report goes through ReportAtStep, which acts on the step the
 * tutorial is at in that moment, so the calls must stay in rising order.
 */
#include "screens/research/ProductResearchCompletePopup.h"

#include "backend/ServiceContainer.h"
#include "data/line/ProductDbo.h"
#include "data/line/WorkerDbo.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/util/ZExtensions.h"
#include "framework/widgets/ZButton.h"
#include "screens/research/ResearchScreens.h"
#include "services/analytics/AnalyticService.h"
#include "services/haptics/HapticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "shell/states/MainGameState.h"
#include "shell/states/StateContainer.h"
#include "tutorial/TutorialConfig.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "world/worker/anim/WorkerAnimView.h"

namespace vantrel {

REGISTER_COMPONENT(ProductResearchCompletePopup);

namespace {

using ResearchScreens::IsTutorialAtStep;

/// False when the tutorial is not at that step.
bool ReportAtStep(int step, const TutorialActionData& action) {
    // The step is read anew on each call, so an action that moves the tutorial on lets the next
    // report in a row pass.
    if (!IsTutorialAtStep(step))
        return false;
    Managers().Tutorial->InvokeStepAction(action);
    return true;
}

} // namespace

void ProductResearchCompletePopup::Bind(Binder& scene) {
    scene("Worker", _workerContainer)("TxtUpgraded", _txtTitle)("ImgProduct", _imgIconProduct);
    scene("BtnDone_ResearchComplete", _btnOk);
}

void ProductResearchCompletePopup::OnShow() {
    Services().Haptic->PlaySuccessHaptic();
    InitChilds();
    AddEvents();
    TutorialAction();
}

void ProductResearchCompletePopup::OnHide() {
    if (TutorialHelper::IsPartInProgress(TutorialPartId::Product)) {
        // Step 6 belongs to the tutorial's own product, while step 7 depends on the menu alone. If
        // the first report moves the tutorial to 7 and the player is at Home, the second follows
        // within the same hide.
        if (IsOfTheTutorial() && ReportAtStep(6, TutorialActionDataPopupHide(PopupName::ProductResearchCompletePopup)))
            ResearchScreens::SendStepCompleted(6, "ProductResearchCompleteResult");
        if (States().MainGameState->GetCurrentGameMenuId() == GameMenuId::Home)
            ReportAtStep(7, TutorialActionDataMenuShow(GameMenuId::Home));
    }
    // Emptied here, since InitChilds does not clear the container before it shows the next worker.
    ZExtensions::Clear(*_workerContainer);
    RemoveEvents();
}

void ProductResearchCompletePopup::OnPopupShowAnimationFinished() {
    if (IsOfTheTutorial() && ReportAtStep(5, TutorialActionDataPopupShow(PopupName::ProductResearchCompletePopup)) &&
        IsTutorialAtStep(4))
        ResearchScreens::SendStepCompleted(5, "ProductResearchCompletePopupOpen");
}

void ProductResearchCompletePopup::OnAddEvents() {
    _btnOk->AddOnClickListener(this, &ProductResearchCompletePopup::OnBtnOkClick);
}

void ProductResearchCompletePopup::OnRemoveEvents() {
    _btnOk->RemoveOnClickListener();
}

void ProductResearchCompletePopup::InitChilds() {
    const ProductDbo& product = *Data().ProductDbo;
    WorkerAnimViewUtil::ShowWorker(*product.WorkerDbo, _workerAnimView, *_workerContainer);
    // Just the name is put in capitals: "Bread" gives "BREAD Upgraded!!".
    _txtTitle->SetText(ToUpper(product.GetProductName()) + " Upgraded!!");
    _imgIconProduct->SetSprite(ResearchScreens::ProductSprite(product, product.Level));
}

bool ProductResearchCompletePopup::IsOfTheTutorial() const {
    return Data().ProductDbo->Id == TutorialConfig::PRODUCT_TUTORIAL_INTEGRITY_PRODUCT_ID;
}

/// A research may end without the tutorial having seen its start, and it then catches up step by step. Another
/// product's research says nothing of the tutorial's.
void ProductResearchCompletePopup::TutorialAction() {
    if (!IsOfTheTutorial())
        return;
    const std::string& productId = Data().ProductDbo->Id;
    // A tutorial still at step 3 skips the first two calls and reports the start; if that moves it
    // to step 4, the last call reports the completion.
    ReportAtStep(1, TutorialActionDataMenuShow(GameMenuId::Product));
    ReportAtStep(2, TutorialActionDataPopupShow(PopupName::ProductPopup));
    ReportAtStep(3, TutorialActionDataProductResearchStart(productId));
    ReportAtStep(4, TutorialActionDataProductResearchComplete(productId));
}

void ProductResearchCompletePopup::OnBtnOkClick() {
    Managers().Audio->PlayCommonButtonAudio();
    // Sent before Hide, because OnHide reports step 6 and may move the tutorial past it.
    ResearchScreens::SendAtStep(6, ZAnalyticEventNameParam::TutorialProductV2ProductResearchCompleteResult);
    Hide();
}

} // namespace vantrel
