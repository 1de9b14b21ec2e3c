/*
 * Keeps the player's tutorial progress consistent while documents are loaded, merged, compared and
 * saved. Merging takes the authored content from the local document and leaves states and counts
 * to the user's. Loading then turns whatever was still running back to Ready, completes the base
 * station's part and may apply A/B test variants to start actions, order and texts. Saving is held
 * back while a step that is not a save point runs. Parts and steps are shared objects, so changes
 * made here act on the live collection.
 */
#include "data/tutorial/TutorialRepository.h"

#include "backend/ServiceContainer.h"
#include "data/Lookup.h"
#include "data/abtesting/ABTestingDbo.h"
#include "data/tutorial/TutorialMigration.h"
#include "services/abtesting/ABStrategySelectors.h"
#include "services/abtesting/ABTestingService.h"

#include <algorithm>
#include <tuple>

namespace vantrel {

// Emits the base template's members for this collection in this file.
template class ZRepository<TutorialCollection>;

namespace {

Shared<TutorialStepDbo> GetRunningStep(const TutorialPartDbo& part) {
    return FirstWhere(part.StepDboList, [](const auto& step) { return step.IsState(TutorialStepState::InProgress); });
}

// Takes over what the authors decide and leaves State and the action counts, which are the
// player's. Of the two actions only the target is taken, so kind and ids stay as saved. UIData and
// MaskData are shared with the authored step and not copied.
void TakeAuthoredFields(const TutorialStepDbo& authored, TutorialStepDbo& step) {
    step.IsSavePoint = authored.IsSavePoint;
    step.UIData = authored.UIData;
    step.MaskData = authored.MaskData;
    step.ActionDataStart->ActionCountTarget = authored.ActionDataStart->ActionCountTarget;
    step.ActionDataComplete->ActionCountTarget = authored.ActionDataComplete->ActionCountTarget;
}

/// Parts complete, steps complete, parts begun.
std::optional<std::tuple<int, int, int>> Progress(const std::string& document) {
    // A document that cannot be parsed or converted gives no result instead of an exception.
    try {
        const auto tutorial = FromJson<TutorialCollection>(Json::Parse(document));
        std::tuple<int, int, int> progress;
        auto& [parts, steps, begun] = progress;
        for (const Shared<TutorialPartDbo>& part : tutorial.TutorialPartDboList) {
            // A comparison adds 1 when true and 0 when false; the tuple starts at zeros.
            parts += part->IsState(TutorialPartState::Complete);
            begun += part->IsState(TutorialPartState::Ready) || part->IsState(TutorialPartState::InProgress);
            for (const Shared<TutorialStepDbo>& step : part->StepDboList)
                steps += step->IsState(TutorialStepState::Complete);
        }
        return progress;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

bool TutorialRepository::IsBehind(const std::string& document, const std::string& other) {
    const auto progress = Progress(document);
    const auto otherProgress = Progress(other);
    // Tuples compare from the left, so complete parts outweigh steps: (1, 9, 0) is behind (2, 3,
    // 1). Equal progress is not behind, and neither is anything when one of the documents is
    // unreadable.
    return progress && otherProgress && *progress < *otherProgress;
}

Shared<TutorialPartDbo> TutorialRepository::GetPartDbo(TutorialPartId id) const {
    return FindById(DboCollection().TutorialPartDboList, id);
}

std::vector<TutorialPartId>& TutorialRepository::GetOrderList() const {
    // Needs a collection that has an order; OnMergeData supplies the local one where the user's is
    // missing. The reference is to the stored list, and ApplyOrder writes through it.
    return DboCollection().TutorialOrderDbo->TutorialPartOrderList;
}

// Sets states only; the action counts stay untouched.
void TutorialRepository::MarkComplete(TutorialPartDbo& part) {
    part.State = TutorialPartState::Complete;
    for (const Shared<TutorialStepDbo>& step : part.StepDboList)
        step->SetState(TutorialStepState::Complete);
}

void TutorialRepository::VerifyRebeginTutorialDataIntegrity() {
    // Works from the InProgress states, so it must run before Interrupt clears them; afterwards
    // there is nothing to roll back.
    const Shared<TutorialPartDbo> part = GetRunningPart();
    if (!part)
        return;
    part->State = TutorialPartState::Ready;

    Shared<TutorialStepDbo> step = GetRunningStep(*part);
    if (!step)
        return;
    // Walks back to the nearest save point, or to step 1 if there is none. With step 5 running and
    // a save point at 3, steps 5 and 4 return to Wait and 3 becomes Ready. Ids must be
    // consecutive, because each earlier step is required to exist.
    while (!step->IsSavePoint && step->Id > 1) {
        step->SetState(TutorialStepState::Wait);
        step = RequireById(part->StepDboList, step->Id - 1);
    }
    step->SetState(TutorialStepState::Ready);
}

void TutorialRepository::ApplyABTests(const Shared<ABTutorialPartStartv2Dbo>& starts,
                                      const Shared<ABTutorialTextDbo>& texts) {
    // Once the Core part is complete, no test changes the tutorial any more.
    if (GetPartDbo(TutorialPartId::Core)->IsState(TutorialPartState::Complete))
        return;
    if (starts) {
        ApplyStartActions(*starts);
        ApplyOrder(starts->TutorialPartOrderList);
    }
    if (texts)
        ApplyTexts(*texts);
}

auto TutorialRepository::OnUpdateData(const Collection& local, const Collection& user) -> Collection {
    return Share(MigrateTutorial(*local, *user));
}

void TutorialRepository::OnMergeData(const Collection& local, const Collection& user) {
    for (const Shared<TutorialPartDbo>& authored : local->TutorialPartDboList) {
        // The user's document must already hold each authored part and step, since a missing one
        // throws.
        const Shared<TutorialPartDbo> part = RequireById(user->TutorialPartDboList, authored->Id);
        part->ActionDataStart->ActionCountTarget = authored->ActionDataStart->ActionCountTarget;
        for (const Shared<TutorialStepDbo>& step : authored->StepDboList)
            TakeAuthoredFields(*step, *RequireById(part->StepDboList, step->Id));
    }
    if (!user->TutorialOrderDbo)
        user->TutorialOrderDbo = local->TutorialOrderDbo;
}

void TutorialRepository::OnLoadData(const Collection& collection) {
    CommonRepository::OnLoadData(collection);
    VerifyTutorialDataIntegrity();

    // The base station's part is never played.
    MarkComplete(*GetPartDbo(TutorialPartId::BaseStation));

    // The tests are skipped when there is no service container to ask, or when the selector
    // already has a strategy.
    if (!ServiceContainer::HasInstance() ||
        ABStrategySelectorFactory::Create<ABTutorialStrategySelector>().HasStrategy())
        return;
    const ABTestingService& tests = *Services().ABTesting;
    ApplyABTests(tests.GetABTestingDbo<ABTutorialPartStartv2Dbo>(ABTestingId::TutorialPartStartv2),
                 tests.GetABTestingDbo<ABTutorialTextDbo>(ABTestingId::TutorialText));
}

bool TutorialRepository::OnAllowSave() {
    const Shared<TutorialPartDbo> part = GetRunningPart();
    const Shared<TutorialStepDbo> step = part ? GetRunningStep(*part) : nullptr;
    // With no step running there is nothing half done, so saving is allowed even if a part is
    // InProgress.
    return !step || step->IsSavePoint;
}

void TutorialRepository::OnSave(bool isAppQuit) {
    // Only quitting interrupts. On an ordinary save this would reset the part being played,
    // because it changes the live records.
    if (isAppQuit)
        VerifyTutorialDataIntegrity();
}

void TutorialRepository::VerifyTutorialDataIntegrity() {
    for (const Shared<TutorialPartDbo>& part : DboCollection().TutorialPartDboList)
        part->Interrupt();
}

Shared<TutorialPartDbo> TutorialRepository::GetRunningPart() const {
    return FirstWhere(DboCollection().TutorialPartDboList,
                      [](const auto& part) { return part.IsState(TutorialPartState::InProgress); });
}

void TutorialRepository::ApplyStartActions(const ABTutorialPartStartv2Dbo& starts) {
    for (const Shared<TutorialPartDbo>& part : DboCollection().TutorialPartDboList) {
        if (const auto entry =
                FirstWhere(starts.PartDboList, [&](const auto& dbo) { return dbo.PartId == part->Id; })) {
            const int count = part->ActionDataStart->ActionCount;
            // Cloned so that counting does not alter the test's own record. The player's count is
            // put back on the clone: with 1 already counted and a test target of 2, one more
            // action is needed.
            part->ActionDataStart = entry->ActionDataStart->Clone();
            part->ActionDataStart->ActionCount = count;
        }
    }
}

void TutorialRepository::ApplyOrder(const std::vector<std::string>& partNames) {
    std::vector<TutorialPartId> order;
    for (size_t i = 0; i < std::min(partNames.size(), GetOrderList().size()); ++i)
        order.push_back(ParseEnum<TutorialPartId>(partNames[i]).value_or(TutorialPartId{}));

    // A list that is short, misspelt or repeats itself would lose a part for good.
    if (std::ranges::is_permutation(order, GetOrderList()))
        GetOrderList() = order;
}

void TutorialRepository::ApplyTexts(const ABTutorialTextDbo& texts) {
    for (const Shared<TutorialPartDbo>& part : DboCollection().TutorialPartDboList) {
        const auto entry = FirstWhere(texts.PartDboList, [&](const auto& dbo) { return dbo.PartId == part->Id; });
        if (!entry)
            continue;
        // The texts are keyed by the step id in decimal, so step 3 looks up "3". Steps without an
        // entry keep the text they have.
        for (const Shared<TutorialStepDbo>& step : part->StepDboList)
            if (const auto text = entry->StepIdTextDict.find(std::to_string(step->Id));
                text != entry->StepIdTextDict.end())
                step->UIData->Info.Text = text->second;
    }
}

} // namespace vantrel
