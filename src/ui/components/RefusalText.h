#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace vantrel {

class Text;

/// Which of a message's texts it is: what it says of a refusal, or its title.
NAMED_ENUM(RefusalTextPart, Reason, Title);

/// A text that tells the player of a refused call: as its template or its popup words it, or, when the backend had no
/// room to keep the call or was too busy to log the device in, in the words that every such message shares. It chooses
/// as it shows, so a popup shows it after the refusal: `<text component="RefusalText" part="Title"/>`. While it shows,
/// it counts down to the login that the game tries again by itself, and goes back to its own words once that is over.
class RefusalText final : public Component {
public:
    void Bind(Binder& scene) override;
    /// The words for any other cause, in place of the template's.
    void SetUsual(std::string words);
    /// Chooses again, for a popup that tells of another refusal without hiding the text between them.
    void Refresh();

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    const std::string& Usual();

    Ref<Text> _text;
    RefusalTextPart _part = RefusalTextPart::Reason;
    std::optional<std::string> _usual; ///< The template's until the popup gives its own.
};

} // namespace vantrel
