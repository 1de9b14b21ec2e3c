/*
 * Turns start-up failures and reports of damaged saves into one of two popups. A failure picks its
 * popup by reason. Damaged documents are gathered from the preference file, the configuration, the
 * repositories and the A/B tests, and are summed up in a single message. Taking them also clears
 * the preference keys, so the same file is not reported twice.
 */
#include "shell/loading/BlockingPopups.h"

#include "backend/ServiceContainer.h"
#include "data/RepositoryManager.h"
#include "data/config/ConfigRepositoryManager.h"
#include "engine/core/Application.h"
#include "engine/prefs/PreferenceFile.h"
#include "engine/scene/Binder.h"
#include "services/abtesting/ABTestingService.h"
#include "shell/loading/ForceUpdatePopup.h"
#include "shell/loading/StopInitializingPopup.h"
#include "shell/startup/Initializer.h"

namespace vantrel {
namespace {

/// The whole database, when it was found damaged or missing.
std::vector<DocumentSetAsideEventArgs> TakeSetAsideFile() {
    // Having the key is what marks the event. Its value may be empty, which means that no damaged
    // file was kept.
    if (!Prefs().HasKey(PreferenceFile::SET_ASIDE_KEY))
        return {};
    const std::string asideName = Prefs().GetString(PreferenceFile::SET_ASIDE_KEY);
    // With an empty name the report shows "preferences.db" as its key and keeps AsideKey empty,
    // which later selects the "as it is missing" wording.
    const DocumentSetAsideEventArgs file{.Key = asideName.empty() ? "preferences.db" : asideName,
                                         .AsideKey = asideName,
                                         .UsedEarlierCopy = Prefs().GetBool(PreferenceFile::USED_SPARE_KEY)};
    Prefs().DeleteKey(PreferenceFile::SET_ASIDE_KEY);
    Prefs().DeleteKey(PreferenceFile::USED_SPARE_KEY);
    return {file};
}

} // namespace

REGISTER_COMPONENT(BlockingPopups);

void BlockingPopups::Bind(Binder& scene) {
    scene("ForceUpdatePopup", _forceUpdatePopup)("StopInitializingPopup", _stopInitializingPopup);
}

void BlockingPopups::ShowFailure(const InitializerManagerFailEventArgs& args) {
    const std::string code(ToString(args.FailReason));
    switch (args.FailReason) {
    // Returns at once, because the other reasons only fill in the second popup, which is shown
    // after the switch.
    case InitializerFailReason::ForceUpdate: return _forceUpdatePopup->Show();
    case InitializerFailReason::TutorialV3DataManipulatorFail:
        // No OkAction is given, so this popup has no button and the player has to leave the game
        // by other means.
        _stopInitializingPopup->SetData({.Message = "Connect internet\nand re-open the game.", .MessageCode = code});
        break;
    case InitializerFailReason::StepFail:
        _stopInitializingPopup->SetData({.Message = "The game cannot start.\n" + args.Detail,
                                         .MessageCode = code,
                                         .OkAction = [] { App().RequestQuit(); }});
        break;
    }
    _stopInitializingPopup->Show();
}

void BlockingPopups::TellOfDamagedDocuments(Action then) {
    // The database comes first, so if it was hit, its name is the one shown in the message code.
    auto documents = TakeSetAsideFile();
    std::ranges::move(ConfigRepositoryManager::Instance().TakeSetAsideDocuments(), std::back_inserter(documents));
    std::ranges::move(Repositories().TakeSetAsideDocuments(), std::back_inserter(documents));
    std::ranges::move(Services().ABTesting->TakeSetAsideDocuments(), std::back_inserter(documents));
    if (documents.empty()) {
        if (then)
            then();
        return;
    }

    // Only the first document is named and the rest are counted: three documents, the first being
    // the database, give "preferences.db and 2 more".
    const std::string others = documents.size() > 1 ? fmt::format(" and {} more", documents.size() - 1) : "";
    // An earlier copy is promised only if every document has one, whereas a single kept document
    // is enough for the "set aside" wording.
    const bool areAllRestored = std::ranges::all_of(documents, &DocumentSetAsideEventArgs::UsedEarlierCopy);
    const bool isAnyKept =
        std::ranges::any_of(documents, [](const auto& document) { return !document.AsideKey.empty(); });
    _stopInitializingPopup->SetData({
        .Message = fmt::format("A part of your saved game could not be read{}. {}",
                               isAnyKept ? " and was set aside" : ", as it is missing",
                               areAllRestored ? "An earlier copy takes its place." : "That part starts afresh."),
        .MessageCode = documents.front().Key + others,
        .OkAction =
            [this, then] {
                // ShowFailure uses this same popup, so it is closed before `then` carries on with
                // the start-up.
                _stopInitializingPopup->Hide();
                if (then)
                    then();
            },
    });
    _stopInitializingPopup->Show();
}

} // namespace vantrel
