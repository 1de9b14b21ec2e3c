/*
 * Presents a discovered sector and moves the sector tutorial along while doing so. Opening fills
 * the labels and brings the tutorial through steps 1 to 3, the end of the show animation handles
 * step 4, and closing handles steps 5 to 7. The catch-up on opening is limited to the configured
 * tutorial sector, while closing goes by the tutorial's progress alone. The current step is kept
 * outside the popup and is asked for again before each report.
 */
#include "screens/galaxy/SectorDiscoveredPopup.h"

#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "screens/galaxy/SectorPlanetIconComponent.h"
#include "screens/galaxy/SectorTutorial.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "shell/states/MainGameState.h"
#include "shell/states/StateContainer.h"
#include "tutorial/TutorialConfig.h"
#include "tutorial/TutorialDataStore.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"

namespace vantrel {

REGISTER_COMPONENT(SectorDiscoveredPopup);

void SectorDiscoveredPopup::Bind(Binder& scene) {
    scene("BtnDone_SectorDiscovered", _btnOk)("Planet", _imgPlanet)("TxtTitle", _txtSectorNo);
    scene("TxtPlanet", _txtPlanet)("TxtPlanetUnlocked", _txtPlanetUnlocked);
}

void SectorDiscoveredPopup::OnShow() {
    const SectorDbo& sector = *Data().SectorDbo;
    _txtSectorNo->SetText("SECTOR " + sector.Id);
    _txtPlanet->SetText(sector.Name);
    _txtPlanetUnlocked->SetText(fmt::format(" <color=#E1E4E5> {} <color=#D8B530> Discovered ", sector.Name));
    _imgPlanet->Show({.PlanetId = sector.PlanetId});
    TutorialAction();
    AddEvents();
}

void SectorDiscoveredPopup::OnHide() {
    TutorialHideAction();
    RemoveEvents();
}

void SectorDiscoveredPopup::OnPopupShowAnimationFinished() {
    // Waits for the animation, so step 4 is reported only once the popup has fully appeared.
    if (SectorTutorial::IsAtStep(4)) {
        SectorTutorial::ReportDiscoveredPopupShow();
        SectorTutorial::SendDiscoveredPopupShow();
    }
    // Independent of the step: the tutorial sector's popup is marked as opened even when the
    // tutorial is elsewhere.
    if (IsTutorialSector())
        TutorialDataStore::SetSectorDiscoveredPopupOpened();
}

void SectorDiscoveredPopup::OnAddEvents() {
    _btnOk->AddOnClickListener(this, &SectorDiscoveredPopup::OnBtnOkClick);
}

void SectorDiscoveredPopup::OnRemoveEvents() {
    _btnOk->RemoveOnClickListener();
}

void SectorDiscoveredPopup::OnBtnOkClick() {
    Managers().Audio->PlayCloseButtonAudio();
    Hide();
}

bool SectorDiscoveredPopup::IsTutorialSector() const {
    return Data().SectorDbo->Id == TutorialConfig::SECTOR_TUTORIAL_INTEGRITY_FINISH_SECTOR_ID;
}

/// The player may have got here without the tutorial, which then catches up step by step.
void SectorDiscoveredPopup::TutorialAction() {
    if (!IsTutorialSector())
        return;

    using namespace SectorTutorial;
    TutorialManager& tutorial = *Managers().Tutorial;
    // A waiting part is first told of a currency change, so that the check below sees whatever
    // state this leaves it in.
    if (TutorialHelper::IsPartWait(TutorialPartId::Sector))
        tutorial.InvokePartAction(TutorialActionDataSoftCurrencyChange());
    // Only a paused part is continued, and only if it is under way or ready to start.
    if ((IsInProgress() || TutorialHelper::IsPartReady(TutorialPartId::Sector)) && tutorial.IsPaused())
        tutorial.ContinuePart();
    // These are separate checks rather than else branches, because a report may advance the step.
    // A tutorial at step 1 can so pass through 2 and 3 in one call, and one at step 3 runs only
    // the last.
    if (IsAtStep(1)) {
        ReportMenuShow();
        SendGalaxyScreenOpen();
    }
    if (IsAtStep(2))
        ReportUnlockStart(Data().SectorDbo->Id);
    if (IsAtStep(3))
        ReportUnlockComplete(Data().SectorDbo->Id);
}

void SectorDiscoveredPopup::TutorialHideAction() {
    using namespace SectorTutorial;
    if (!IsInProgress())
        return;

    const std::string& sectorId = Data().SectorDbo->Id;
    if (IsAtStep(5))
        ReportDiscoveredPopupHide();
    // Checked in sequence like the steps on opening. Step 6 also needs the galaxy menu to be the
    // current one.
    if (IsAtStep(6) && States().MainGameState->GetCurrentGameMenuId() == GameMenuId::Galaxy)
        ReportMenuShow();
    // The state is read from the repository by id rather than from the sector this popup was
    // given.
    if (IsAtStep(7) && Repositories().Sector->GetSectorDbo(sectorId)->State == SectorState::UnLocked)
        ReportDownload(sectorId);
}

} // namespace vantrel
