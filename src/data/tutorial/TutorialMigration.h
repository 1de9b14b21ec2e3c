#pragma once

#include "data/tutorial/TutorialRepository.h"

namespace vantrel {

/// Carries the progress of a document of another version over to the built-in one, whose parts it may change and share.
/// Throws when the saved document lacks a part or step that it needs.
TutorialCollection MigrateTutorial(const TutorialCollection& builtIn, const TutorialCollection& saved);

} // namespace vantrel
