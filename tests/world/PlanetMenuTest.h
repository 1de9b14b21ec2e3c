/*
 * Lets menu tests ask by node name whether something is on screen, without failing when it is
 * absent, and read its text.
 */
#pragma once

#include "engine/render/Text.h"
#include "support/game/SentAnalytics.h"
#include "ui/PopupManager.h"
#include "world/WorkerTest.h"

#include <gmock/gmock.h>

namespace vantrel {

class PlanetMenuTest : public WorkerTest {
protected:
    static bool Sees(std::string_view name) { return Root().Find(name, true) != nullptr; }
    static std::string TextOf(std::string_view name) { return Find(name).GetComponent<Text>()->PlainText(); }
};

} // namespace vantrel
