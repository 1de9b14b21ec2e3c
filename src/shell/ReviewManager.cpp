/*
 * Decides when the review popup may appear and remembers that it has. The A/B tests pick the
 * worker at begin, and both checks compare against that choice and the saved flag. Showing the
 * popup sets the flag, which closes both checks from then on.
 */
#include "shell/ReviewManager.h"

#include "backend/ServiceContainer.h"
#include "data/RepositoryManager.h"
#include "data/line/PlanetDbo.h"
#include "data/line/SectorRepository.h"
#include "data/line/WorkerDbo.h"
#include "data/player/ReviewRepository.h"
#include "data/title/PlayFabTitleRepository.h"
#include "services/abtesting/ABTestingService.h"
#include "ui/PopupManager.h"
#include "ui/popups/ReviewPopup.h"

namespace vantrel {
namespace {

constexpr int REVIEW_POPUP_SHOW_FACTORY_INDEX = 0;

ReviewDbo& Review() {
    return *Repositories().Review->DboCollection().Review;
}

// The saved flag means that the popup has already been shown.
bool IsStillToAskHere() {
    return !Review().IsReviewPopupShow && Repositories().Sector->CurrentSector()->Id == "1";
}

} // namespace

void ReviewManager::OnBegin() {
    const ABTestingService& tests = *Services().ABTesting;
    const auto clawMachine = tests.GetABTestingDbo<ABClawMachinev2Dbo>(ABTestingId::ClawMachinev2);
    // An enabled claw machine test wins. Otherwise the tutorial test decides, if there is one, and
    // without either the index keeps its initial value of 2.
    if (clawMachine && clawMachine->Enabled)
        _workerIndex = clawMachine->ReviewPopupShowWorkerIndex;
    else if (const auto tutorial = tests.GetABTestingDbo<ABTutorialPartStartv2Dbo>(ABTestingId::TutorialPartStartv2))
        _workerIndex = tutorial->ReviewPopupShowWorkerIndex;
}

bool ReviewManager::AllowShowReviewPopup() const {
    // Checked first, so the worker is looked up only in the sector the index is meant for.
    if (!IsStillToAskHere())
        return false;
    const PlanetDbo& planet = *Repositories().Sector->CurrentSector()->PlanetDbo;
    return !planet.GetWorkerDbo(REVIEW_POPUP_SHOW_FACTORY_INDEX, _workerIndex)->Locked;
}

bool ReviewManager::AllowShowReviewPopup(int factorySlotIndex, int workerSlotIndex) const {
    return IsStillToAskHere() && factorySlotIndex == REVIEW_POPUP_SHOW_FACTORY_INDEX && workerSlotIndex == _workerIndex;
}

void ReviewManager::ShowReviewPopup() {
    if (!AllowShowReviewPopup())
        return;
    const Shared<PlayFabTitleDbo>& title = Repositories().PlayFabTitle->DboCollection().Title;
    PopupManager::ShowDefault(PopupName::ReviewPopup, ReviewPopupData{title, title->ReviewPopup_Reward_Duration});
    // Set and saved as soon as the popup is requested, whatever the player answers, so a later
    // start does not ask again.
    Review().IsReviewPopupShow = true;
    Repositories().Review->Save();
}

} // namespace vantrel
