/*
 * Checks which log lines reach the console, which are kept in the history, and in what order the
 * history is read back. The channel registrations made in a test decide both outcomes.
 */
#include "engine/core/Text.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "support/engine/EngineTest.h"

namespace vantrel {
namespace {

using LogTest = EngineTest;

TEST_F(LogTest, TheFirstRegistrationOfAChannelDecides) {
    ZLog::Log("unregistered", ZLogName::Game);
    ZLog::Register(ZLogName::Game, ZLogState::Disable, {});
    // This registration is not lost: it waits behind the first and takes over after UnRegister,
    // which is why the warning prints in red.
    ZLog::Register(ZLogName::Game, ZLogState::Enable, {1, 0, 0, 1});
    ZLog::Error("disabled", ZLogName::Game);
    ZLog::UnRegister(ZLogName::Game);
    ZLog::Warning("printed", ZLogName::Game);
    ZLog::Log("only kept", ZLogName::Game, LogType::Assert);

    EXPECT_THAT(ConsoleLines, testing::ElementsAre("<color=#FF0000FF>Game: </color>printed"));
    EXPECT_EQ(ZLog::GetLogs(), "[03/01/2026 - 15:00]: printed\n[03/01/2026 - 15:00]: only kept");
}

TEST_F(LogTest, AFullHistoryOverwritesItsOldestLine) {
    ZLog::Register(ZLogName::Game, ZLogState::Enable, {});
    for (size_t line = 1; line <= ZLogger::MAX_LOG + 1; ++line)
        ZLog::Log(std::to_string(line), ZLogName::Game);
    const std::vector<std::string> lines = Split(ZLog::GetLogs(), '\n');
    ASSERT_EQ(lines.size(), ZLogger::MAX_LOG);
    EXPECT_TRUE(lines[0].ends_with(" 10001") && lines[1].ends_with(" 2"));
}

TEST_F(LogTest, AnUnheardRaiseWarns) {
    ZEventExtension::Raise(Event<int>(), &Root(), 1);
    EXPECT_TRUE(WasLogged("Handler is NULL: (Sender: Node)"));
}

} // namespace
} // namespace vantrel
