#include "support/engine/EngineTest.h"

#include "engine/core/Files.h"
#include "engine/core/Text.h"

namespace vantrel {

// Local time is not UTC here, so that a mix-up of the two shows.
EngineTest::EngineTest()
    : Clock(DateTime::FromCalendar(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(3)) {
    StartApplication();
}

EngineTest::~EngineTest() {
    _application.reset();
    for (const std::string& exception : _exceptions)
        ADD_FAILURE() << "A callback threw: " << exception;
}

void EngineTest::StartApplication(const std::string& dataFolder) {
    _application.reset();
    _application = std::make_unique<Application>(
        ApplicationSettings{.AssetsFolder = FindAssetsFolder(), .DataFolder = dataFolder, .Seed = 1}, Clock);
    _application->OnConsoleLine.Add(this, &EngineTest::OnConsoleLine);
}

void EngineTest::RunFrames(int count, float frameTime) {
    for (int i = 0; i < count; ++i) {
        Clock.Advance(frameTime);
        App().Step(frameTime);
    }
}

void EngineTest::RunFor(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / FRAME)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (double waited = 0; waited < limitSeconds && !condition(); waited += FRAME)
        RunFrames(1);
    return condition();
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
