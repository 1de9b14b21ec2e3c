/*
 * Picks the words of a refusal message from the latest refusal, with lack of room ahead of a busy
 * login and the usual words last.
 */
#include "ui/components/RefusalText.h"

#include "backend/protocol/LatestRefusal.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "platform/backend/BackendError.h"

namespace vantrel {

REGISTER_COMPONENT(RefusalText);

void RefusalText::Bind(Binder& scene) {
    scene(".", _text).Value("part", _part);
}

// Reads the template's words before Refresh can overwrite them.
void RefusalText::Awake() {
    Usual();
}

const std::string& RefusalText::Usual() {
    return _usual ? *_usual : _usual.emplace(_text->Value());
}

// A text that is not showing picks the words up in OnEnable.
void RefusalText::SetUsual(std::string words) {
    _usual = std::move(words);
    if (IsActiveAndEnabled())
        Refresh();
}

void RefusalText::Refresh() {
    const LatestRefusal& latest = LatestRefusal::Instance();
    if (latest.IsForWantOfRoom())
        _text->SetText(_part == RefusalTextPart::Title ? NO_ROOM_TITLE : NO_ROOM_TEXT);
    else if (const std::optional<int> wait = latest.SecondsUntilLoginAgain())
        _text->SetText(_part == RefusalTextPart::Title ? std::string(BUSY_TITLE) : BusyLoginText(*wait));
    else
        _text->SetText(Usual());
}

} // namespace vantrel
