#include "Leader.h"

#include "data/RepositoryManager.h"
#include "data/tutorial/TutorialActionData.h"
#include "data/tutorial/TutorialRepository.h"
#include "debug/DebugOptions.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Reach.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/flow/TutorialPartProcessor.h"

#include <fmt/format.h>

namespace vantrel {
namespace {

/// A player's pace, as `follow` keeps it.
constexpr int FRAMES_PER_TAP = 45;
/// What the player is given at a part that waits for a purchase, as a developer does with the debug options: enough
/// for the next worker, and for the next sector.
constexpr double WORKER_CASH = 1e15;
constexpr double SECTOR_CASH = 1e93;

std::string Progress() {
    const TutorialPartId part = TutorialHelper::InProgressPart();
    return fmt::format("{} step {}", part, TutorialHelper::InProgressStep(part).value_or("none"));
}

} // namespace

Leader::Leader(HeadlessHost& game) : _game(game), _hands(game), _played(game) {}

void Leader::LeadToTheEnd(double limit) {
    while (Play(limit)) {
    }
}

void Leader::LeadTo(const std::string& step, const std::string& kind, int number, double seconds, double limit) {
    const auto isMet = [&](const Moment& moment) {
        return moment.Step == step && moment.Kind == kind && moment.Number == number;
    };
    for (;;) {
        const std::vector<Moment>& moments = _watch.Moments();
        const auto met = std::ranges::find_if(moments, isMet);
        if (met != moments.end() && Seconds() >= met->At + seconds)
            return;
        if (!Play(limit))
            throw Error(fmt::format("the tutorial ended without {} {} {}", step, kind, number));
    }
}

bool Leader::Play(double limit) {
    // Between a start and the main screen, and while a sector is changed, there is nobody to ask.
    const bool isReady = DebugOptions::IsGameReady();
    if (isReady && !TutorialHelper::IsActive())
        return false;
    if (Seconds() > limit)
        throw Error(isReady ? fmt::format("the tutorial is still at {} after {} s", Progress(), limit)
                            : fmt::format("the game is not running after {} s", limit));
    _game.RunFrames(1);
    if (!DebugOptions::IsGameReady())
        return true;
    _watch.Look(Seconds());
    if (++_frames % FRAMES_PER_TAP == 0)
        Act();
    return true;
}

void Leader::Act() {
    // Of two games of one account, the player plays the account's.
    if (TapIfReached("LoginChooseSidePopup/BtnDownload"))
        return;
    if (Hands::IsShown("TutorialBlocker")) {
        TapIfReached("NoInternetPopup/BtnOk") || TapIfReached("BtnTutorial");
        return;
    }
    if (!TapIfReached("NoInternetPopup/BtnOk") && !TapIfReached("BtnCloseAd") && !TapIfReached("BtnTutorial"))
        PlayFreely();
}

void Leader::PlayFreely() {
    const Ref<TutorialPartProcessor>& part = Managers().Tutorial->CurrentPartProcessor();
    if (!part)
        return;
    if (part->Paused) {
        // The sector's unlock stopped short: the player tries again from the galaxy.
        TapIfReached("BtnUnlock_GalaxyMenu_SectorItem_2") || TapIfReached("BtnSkipForFree_SectorUnlock") ||
            TapIfReached("BtnMenu_Galaxy");
        return;
    }
    if (part->IsInProgress())
        return;
    if (!Hands::IsAtPlanet()) {
        _hands.ReturnToPlanet();
        return;
    }
    const TutorialActionData& start = *Repositories().Tutorial->GetPartDbo(part->GetPartId())->ActionDataStart;
    if (start.Type == TutorialActionType::UnlockDepartment) {
        if (_paidFor.insert(part->GetPartId()).second)
            Managers().Currency->IncreaseSoftCurrency(WORKER_CASH);
        _hands.ScrollAndPress("BtnUnlock_" + static_cast<const TutorialDepartmentAction&>(start).DepartmentId);
    } else if (start.Type == TutorialActionType::SoftCurrencyChange && _paidFor.insert(part->GetPartId()).second) {
        Managers().Currency->IncreaseSoftCurrency(SECTOR_CASH);
    }
}

bool Leader::TapIfReached(std::string_view name) {
    const Node* node = App().Scene().Find(name);
    const Control* control = node ? node->GetComponent<Control>() : nullptr;
    if (!node || !Reach::ForTap(*node).Point || (control && !control->IsInteractable()))
        return false;
    _game.Tap(*node);
    _watch.Note("tap", node->Path(), Seconds());
    return true;
}

} // namespace vantrel
