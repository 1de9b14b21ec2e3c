// A part resumes from its last save point, but the game has moved on since. These rules restart the part, and report
// again whatever the player has evidently done. A report that does not fit the current step is dropped.

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/line/ProductRepository.h"
#include "data/line/SectorRepository.h"
#include "data/tutorial/TutorialRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "framework/log/ZLog.h"
#include "shell/ManagerContainer.h"
#include "shell/states/MainGameState.h"
#include "shell/states/StateContainer.h"
#include "tutorial/TutorialConfig.h"
#include "tutorial/TutorialDataStore.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/flow/TutorialPartProcessor.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

using namespace TutorialConfig;
using namespace TutorialHelper;
using enum TutorialPartId;

using MenuShow = TutorialActionDataMenuShow;
using PopupShow = TutorialActionDataPopupShow;
using PopupHide = TutorialActionDataPopupHide;

void Report(const auto&... actions) {
    (Managers().Tutorial->InvokeStepAction(actions), ...);
}

bool IsMenuOpen(GameMenuId menu) {
    return States().MainGameState->GetCurrentGameMenuId() == menu;
}

bool IsInFinishSector() {
    return Repositories().Sector->CurrentSector()->Id == SECTOR_TUTORIAL_INTEGRITY_FINISH_SECTOR_ID;
}

/// It takes the backend, and cash that the player may have spent while the part was paused.
bool CanUnlockFinishSector() {
    const SectorDbo& sector = *Repositories().Sector->GetSectorDbo(SECTOR_TUTORIAL_INTEGRITY_FINISH_SECTOR_ID);
    return Services().PlayFab->CheckAllowRequest() &&
           (sector.State != SectorState::Available || Managers().Currency->AllowBuyWithSoftCurrency(sector));
}

/// An unlock that has ended needs the backend no more than a completed step 3 does, which a resume may have rolled
/// back.
bool IsFinishSectorUnlocked() {
    return Repositories().Sector->GetSectorDbo(SECTOR_TUTORIAL_INTEGRITY_FINISH_SECTOR_ID)->State ==
           SectorState::UnLocked;
}

/// A part that starts as soon as the one before it ends, and that waits all the same: the game that saved it was
/// stopped, or uploaded its documents, between the two, and the report that would start it has been and gone.
bool IsDueAfterThePartBefore(TutorialPartId part) {
    const TutorialRepository& tutorial = *Repositories().Tutorial;
    const std::vector<TutorialPartId>& order = tutorial.GetOrderList();
    const auto place = std::ranges::find(order, part);
    return place != order.begin() && place != order.end() && IsPartWait(part) && IsPartComplete(place[-1]) &&
           tutorial.GetPartDbo(part)->ActionDataStart->Type == TutorialActionType::Default;
}

/// The popups of the upgrade lessons, by the step that waits for one to open; the step after next waits for it to
/// close.
constexpr std::pair<int, PopupName> CORE_POPUP_STEPS[] = {
    {CoreTutorialStepId::Step_10, PopupName::TransporterPopup},
    {CoreTutorialStepId::Step_13, PopupName::FactoryPopup},
    {CoreTutorialStepId::Step_16, PopupName::AdCampaignPopup},
    {CoreTutorialStepId::Step_19, PopupName::WorkerPopup},
};

void CheckCoreSteps() {
    for (const auto& [openStep, popup] : CORE_POPUP_STEPS) {
        if (IsStepInProgress(Core, openStep + 2)) {
            Report(PopupHide(popup));
            return;
        }
        // A tap just before a pause opens the popup after the layers came back, and before the part did. Without this,
        // the lesson would point under the popup for good.
        if (IsStepInProgress(Core, openStep) && Managers().Popup->IsPopupOpen(popup)) {
            Report(PopupShow(popup));
            return;
        }
    }
}

void CheckStoreSteps() {
    if (IsStepInProgress(Store, StoreTutorialStepId::Step_1))
        Report(TutorialActionDataWorkerShown(STORE_TUTORIAL_START_FACTORY_ID, STORE_TUTORIAL_START_WORKER_ID));
    if (IsStepInProgress(Store, StoreTutorialStepId::Step_4))
        Report(PopupHide(PopupName::FreeTutorialGemRewardPopup));
}

void CatchUpWithTheResearch();

void CheckProductSteps() {
    constexpr PopupName completePopup = PopupName::ProductResearchCompletePopup;
    const std::string product = PRODUCT_TUTORIAL_INTEGRITY_PRODUCT_ID;

    if (IsStepInProgress(Product, ProductTutorialStepId::Step_1) && IsMenuOpen(GameMenuId::Product))
        Report(MenuShow(GameMenuId::Product));
    // A tap on OPEN just before a pause opens the tree after the layers came back, and before the part did.
    if (IsStepInProgress(Product, ProductTutorialStepId::Step_2) &&
        Managers().Popup->IsPopupOpen(PopupName::ProductPopup))
        Report(PopupShow(PopupName::ProductPopup));
    if (IsStepInProgress(Product, ProductTutorialStepId::Step_6))
        Report(PopupHide(completePopup));
    if (IsStepInProgress(Product, ProductTutorialStepId::Step_7)) {
        if (IsMenuOpen(GameMenuId::Product))
            return;
        Report(MenuShow(GameMenuId::Home));
    }
    CatchUpWithTheResearch();
}

/// A research lesson whose research is done, as another device of the account may have done it, is over: at a resume,
/// and as the part begins.
void CatchUpWithTheResearch() {
    constexpr PopupName completePopup = PopupName::ProductResearchCompletePopup;
    const std::string product = PRODUCT_TUTORIAL_INTEGRITY_PRODUCT_ID;
    if (Repositories().Product->GetProductDbo(product)->Level == 2 && !IsPartComplete(Product)) {
        Report(MenuShow(GameMenuId::Product), PopupShow(PopupName::ProductPopup),
               TutorialActionDataProductResearchStart(product), TutorialActionDataProductResearchComplete(product),
               PopupShow(completePopup), PopupHide(completePopup), MenuShow(GameMenuId::Home));
    }
}

void CheckBaseStationSteps() {
    if (!IsPartInProgress(BaseStation))
        return;
    Report(TutorialActionDataPanelChange(TutorialActionPanelType::Buildings), PopupShow(PopupName::BaseStationPopup),
           TutorialActionDataUpgradeDepartment(DepartmentType::BaseStation, "BaseStation", 2),
           PopupHide(PopupName::BaseStationPopup), TutorialActionDataPanelChange(TutorialActionPanelType::Factory));
}

void CheckSectorSteps() {
    constexpr PopupName discoveredPopup = PopupName::SectorDiscoveredPopup;
    const std::string sector = SECTOR_TUTORIAL_INTEGRITY_FINISH_SECTOR_ID;
    const SectorState state = Repositories().Sector->GetSectorDbo(sector)->State;
    const bool isUnlocked = state == SectorState::UnLocked;
    const MenuShow galaxyShow(GameMenuId::Galaxy);
    const TutorialActionDataSectorUnlockStart unlockStart(sector);
    const TutorialActionDataSectorUnlockComplete unlockComplete(sector);

    if (IsStepInProgress(Sector, SectorTutorialStepId::Step_1) && IsMenuOpen(GameMenuId::Galaxy))
        Report(galaxyShow);
    if (state != SectorState::Available && IsStepInProgress(Sector, SectorTutorialStepId::Step_2))
        Report(unlockStart);
    if (isUnlocked && !IsStepComplete(Sector, SectorTutorialStepId::Step_3))
        Report(galaxyShow, unlockStart, unlockComplete);
    if (IsStepInProgress(Sector, SectorTutorialStepId::Step_4)) {
        // The popup comes with the unlock, so one that is not on its way by now never will be.
        const PopupManager& popups = *Managers().Popup;
        const bool isComing = popups.IsPopupOpen(discoveredPopup) || popups.ControlWaitingQueue(discoveredPopup);
        if (TutorialDataStore::SectorDiscoveredPopupOpened() || (isUnlocked && !isComing))
            Report(PopupShow(discoveredPopup));
    }
    if (IsStepComplete(Sector, SectorTutorialStepId::Step_4)) {
        Report(PopupHide(discoveredPopup));
        TutorialDataStore::SetSectorDiscoveredPopupOpened();
        if (IsStepInProgress(Sector, SectorTutorialStepId::Step_5))
            Report(PopupHide(discoveredPopup));
    }
    if (IsStepInProgress(Sector, SectorTutorialStepId::Step_6) && IsMenuOpen(GameMenuId::Galaxy))
        Report(galaxyShow);
    if (isUnlocked && IsStepInProgress(Sector, SectorTutorialStepId::Step_7))
        Report(TutorialActionDataSectorDownload(sector));
    if (IsStepInProgress(Sector, SectorTutorialStepId::Step_9))
        Report(MenuShow(GameMenuId::Home));
    if (IsInFinishSector()) {
        Report(galaxyShow, unlockStart, unlockComplete, PopupShow(discoveredPopup), PopupHide(discoveredPopup),
               galaxyShow, TutorialActionDataSectorDownload(sector), TutorialActionDataSectorChange(sector),
               MenuShow(GameMenuId::Home));
    }
}

} // namespace

bool TutorialManager::AllowIntegrityCheck(std::string_view check) const {
    if (IsPaused())
        ZLog::Log(fmt::format("{} -> RETURN -> _currentPartProcessor.Paused: True", check), ZLogName::Tutorial);
    return _currentPartProcessor && !IsPaused();
}

void TutorialManager::CheckTutorialPartIntegrity() {
    if (!AllowIntegrityCheck("CheckTutorialPartIntegrity"))
        return;
    if (IsPartReady(Core))
        _currentPartProcessor->InvokePartAction(TutorialActionDataDefault());
    for (const TutorialPartId part : {Store, Product, BaseStation})
        if (IsPartReady(part) || IsDueAfterThePartBefore(part))
            InvokePartAction(part);
    if (_currentPartProcessor && _currentPartProcessor->IsPart(BaseStation))
        _currentPartProcessor->Complete();
    CheckSectorPartIntegrity();
}

void TutorialManager::CheckSectorPartIntegrity() {
    if (IsInFinishSector()) {
        _currentPartProcessor = GetPartProcessor(Sector);
        InvokePartAction(Sector);
    } else if (IsPartReady(Sector)) {
        if (CanUnlockFinishSector() || IsStepComplete(Sector, SectorTutorialStepId::Step_3) || IsFinishSectorUnlocked())
            InvokePartAction(Sector);
        else if (_currentPartProcessor)
            _currentPartProcessor->Paused = true;
    }
}

void TutorialManager::CatchUpOnPartStart(const TutorialStepDbo& step) {
    if (step.Id == ProductTutorialStepId::Step_1 && IsStepInProgress(Product, ProductTutorialStepId::Step_1) &&
        !IsPaused())
        CatchUpWithTheResearch();
}

void TutorialManager::OnBackendBack() {
    if (_isActive && IsPaused() && IsPartReady(Sector) && CanUnlockFinishSector())
        ContinuePart();
}

void TutorialManager::CheckTutorialStepIntegrity() {
    if (!AllowIntegrityCheck("CheckTutorialStepIntegrity"))
        return;
    CheckCoreSteps();
    CheckStoreSteps();
    CheckProductSteps();
    CheckBaseStationSteps();
    CheckSectorSteps();
}

} // namespace vantrel
