/*
 * Drives the popup through one showing of a running research. OnShow closes it at once if nothing
 * is being researched; otherwise Init stores the researched product, fills the upper section with
 * it and opens one lower section for the worker in the popup's data. That worker's product may
 * differ from the researched one, and GetType turns this difference into the choice of section.
 * Research events then close the popup, rebuild it or stop its spinners, and tutorial events
 * refresh the upper section. Listeners live from OnShow to OnHide.
 */
#include "screens/research/ProductResearchPopup.h"

#include "data/Config.h"
#include "data/line/ProductDbo.h"
#include "data/line/WorkerDbo.h"
#include "economy/player/AnalyticHelper.h"
#include "economy/research/ResearchProductManager.h"
#include "engine/core/Console.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "monetization/purchase/PurchaseGetMorePopup.h"
#include "screens/research/ProductResearchPopupCurrentResearchUI.h"
#include "screens/research/ResearchScreens.h"
#include "screens/research/WorkerMalfunctionMarker.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"

namespace vantrel {

REGISTER_COMPONENT(ProductResearchPopup);

void ProductResearchPopup::Bind(Binder& scene) {
    scene("BtnHide", _btnHide)("CurrentResearch", _currentResearchUI)("Malfunction", _workerMalfunctionContainer);
    scene("LastProduct", _lastProductUI)("NextProduct", _nextProductUI)("UnlockProduct", _unlockProductUI);
}

void ProductResearchPopup::OnShow() {
    // The chain may lead back here after the research has ended. Closing walks on.
    const Shared<ProductDbo>& researched = Managers().Research->ResearchingProductDbo();
    // The product can be null, so the pointer is tested before its state. Returning here leaves
    // _researchProduct, the sections and the listeners as they were.
    if (!researched || !researched->IsResearching()) {
        Hide();
        return;
    }

    _btnHide->Node().SetName("BtnHide_ResearchComplete");
    // Init comes before AddEvents because OnResearchComplete dereferences _researchProduct, which
    // Init sets.
    Init();
    AddEvents();
    TutorialAction();
    Analytics().SendEvent(PopupOpenAnalyticEvent{.NameParam = ZAnalyticEventNameParam::PopupOpen_ProductResearch,
                                                 .ScreenType = AnalyticHelper::ScreenType()});
    ResearchScreens::SendAtStep(4, ZAnalyticEventNameParam::TutorialProductV2ProductResearchStarted);
}

void ProductResearchPopup::OnHide() {
    HideSections();
    RemoveEvents();
}

void ProductResearchPopup::OnRefresh() {
    // The lower sections are left alone: what they show depends on the worker and the product
    // level, and a new level goes through OnResearchComplete instead.
    _currentResearchUI->Refresh();
}

void ProductResearchPopup::OnAddEvents() {
    _btnHide->AddOnClickListener(this, &ProductResearchPopup::OnBtnHideClick);
    ResearchProductManager& research = *Managers().Research;
    research.OnResearchCompleteEvent.Add(this, &ProductResearchPopup::OnResearchComplete);
    research.OnResearchProductSkipWithHCFailEvent.Add(this, &ProductResearchPopup::SkipWith_HardCurrency_Cancel);
    TutorialManager& tutorial = *Managers().Tutorial;
    // The tutorial matters to the upper section because its advertisement button is disabled while
    // the tutorial's Product part is in progress.
    tutorial.OnTutorialInitializationCompletedEvent.Add(this, &ProductResearchPopup::OnRefresh);
    tutorial.OnTutorialStepStartEvent.Add(this, &ProductResearchPopup::OnRefresh);
    tutorial.OnTutorialStepCompleteEvent.Add(this, &ProductResearchPopup::OnRefresh);
}

void ProductResearchPopup::OnRemoveEvents() {
    _btnHide->RemoveOnClickListener();
    ResearchProductManager& research = *Managers().Research;
    research.OnResearchCompleteEvent.RemoveAll(this);
    research.OnResearchProductSkipWithHCFailEvent.RemoveAll(this);
    TutorialManager& tutorial = *Managers().Tutorial;
    tutorial.OnTutorialInitializationCompletedEvent.RemoveAll(this);
    tutorial.OnTutorialStepStartEvent.RemoveAll(this);
    tutorial.OnTutorialStepCompleteEvent.RemoveAll(this);
    _workerMalfunctionContainer->Unwatch();
}

void ProductResearchPopup::Init() {
    _researchProduct = Managers().Research->ResearchingProductDbo();
    InitSections();
    _workerMalfunctionContainer->Watch(*Data().WorkerDbo);
}

ProductResearchPopupType ProductResearchPopup::GetType() const {
    using enum ProductResearchPopupType;
    // This compares the shared pointers, not the Ids: the worker's product counts as researched
    // only if it is the same object.
    if (_researchProduct != Data().ProductDbo)
        return Unlock;
    // The Next section previews product.Level + 2, so once the level under research is the maximum
    // there is nothing left to preview and Last is chosen.
    return _researchProduct->GetNextLevel() == Config::MAX_PRODUCT_LEVEL ? Last : Next;
}

void ProductResearchPopup::InitSections() {
    // The config must be in place before a gem button can be tapped, since both of these sections
    // dereference it then. The other two sections sell nothing and need none.
    _currentResearchUI->PopupConfig = _unlockProductUI->PopupConfig = PopupConfig;
    _currentResearchUI->Show({.ProductDbo = _researchProduct});

    const ProductResearchPopupWorkerUIData data{.WorkerDbo = Data().WorkerDbo};
    switch (GetType()) {
    case ProductResearchPopupType::Unlock: _unlockProductUI->Show(data); break;
    case ProductResearchPopupType::Next: _nextProductUI->Show(data); break;
    case ProductResearchPopupType::Last: _lastProductUI->Show(data); break;
    }
}

void ProductResearchPopup::HideSections() {
    // Hiding the upper section talks to the backend, which a popup that was skipped should not.
    if (_currentResearchUI->Visible())
        _currentResearchUI->Hide();
    _lastProductUI->Hide();
    _nextProductUI->Hide();
    _unlockProductUI->Hide();
}

/// The popup stands in for the product tree when a research runs already.
void ProductResearchPopup::TutorialAction() {
    if (ResearchScreens::IsTutorialAtStep(2))
        Managers().Tutorial->InvokeStepAction(TutorialActionDataPopupShow(PopupName::ProductPopup));
    // The step is read afresh here, so if the first action has moved the tutorial on to step 3,
    // the start of the research is reported in the same call.
    if (ResearchScreens::IsTutorialAtStep(3))
        Managers().Tutorial->InvokeStepAction(TutorialActionDataProductResearchStart(Data().ProductDbo->Id));
}

void ProductResearchPopup::OnBtnHideClick() {
    Managers().Audio->PlayCloseButtonAudio();
    Hide();
}

void ProductResearchPopup::OnResearchComplete(const ResearchProductCompleteEventArgs& e) {
    Console::Log(fmt::format("OnResearchComplete: Product Level: {}", e.ProductDbo->Level));
    // Ids decide between three outcomes. If the research on display has ended, the popup closes.
    // If the worker's other product was bought with gems while that research goes on, the popup is
    // rebuilt for its following level. A completion of anything else is ignored.
    if (e.ProductDbo->Id == _researchProduct->Id) {
        Hide();
    } else if (_unlockProductUI->Visible() && e.ProductDbo->Id == Data().WorkerDbo->ProductDbo->Id) {
        // Hiding first makes the sections drop their listeners and spinners before Init shows them
        // again and GetType picks the lower one anew.
        HideSections();
        Init();
    }
}

void ProductResearchPopup::SkipWith_HardCurrency_Cancel(const ResearchProductSkipWithHCFailEventArgs& e) {
    // Both gem buttons are released without working out which of them sent the request; resetting
    // an idle one changes nothing. A reason other than the two below ends here without a popup.
    _currentResearchUI->CancelSkipWithHC();
    _unlockProductUI->CancelSkipWithHC();
    if (e.Reason == ProductResearchFailReason::NotEnoughHC)
        PopupManager::ShowModal(
            PopupName::PurchaseGetMorePopup,
            PurchaseGetMorePopupData{.RequiredAmount = e.RequiredHC, .SourceUI = SourceUI::OfferPopup});
    else if (e.Reason == ProductResearchFailReason::NoInternet)
        PopupManager::ShowModal(PopupName::NoInternetPopup);
}

} // namespace vantrel
