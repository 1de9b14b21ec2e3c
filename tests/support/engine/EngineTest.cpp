/*
 * Runs a headless application for each fixture and sorts its console lines into ordinary text and
 * exceptions. The handler is subscribed before the start, so lines from the start itself are kept
 * too. Exceptions still held when the fixture goes become test failures.
 */
#include "support/engine/EngineTest.h"

#include "engine/core/Files.h"
#include "engine/core/Text.h"

namespace vantrel {

// Local time is not UTC here, so that a mix-up of the two shows.
EngineTest::EngineTest()
    : Clock(DateTime::FromCalendar(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(3)),
      _host(std::in_place, ApplicationSettings{.AssetsFolder = FindAssetsFolder(), .Seed = 1}, Clock) {
    Host().OnConsoleLine.Add(this, &EngineTest::OnConsoleLine);
    StartApplication();
}

EngineTest::~EngineTest() {
    // The host goes before the list is read, so that an exception logged while the application
    // ends still counts.
    _host.reset();
    for (const std::string& exception : _exceptions)
        ADD_FAILURE() << "A callback threw: " << exception;
}

void EngineTest::StartApplication(const std::string& dataFolder) {
    Host().Settings().DataFolder = dataFolder;
    Host().Start();
}

Node& EngineTest::Build(std::string xml) {
    const std::string name = fmt::format("Test{}", ++_templateCount);
    Templates::Instance().Add(name, std::move(xml));
    return Instantiate(name, Root());
}

bool EngineTest::WasLogged(std::string_view text) const {
    return std::ranges::any_of(ConsoleLines, [&](const std::string& line) { return Contains(line, text); });
}

void EngineTest::OnConsoleLine(const ConsoleLine& line) {
    (line.Type == LogType::Exception ? _exceptions : ConsoleLines).emplace_back(line.Text);
}

} // namespace vantrel
