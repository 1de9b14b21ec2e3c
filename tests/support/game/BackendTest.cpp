/*
 * Joins the game's services to an embedded backend, or to one at a URL, through a simulated
 * network. Services have to stand before the login, which needs their PlayFab service and running
 * frames. Every wait here runs frames until a flag, a state or a reply changes, so time passes
 * only on the virtual clock.
 */
#include "support/game/BackendTest.h"

#include "backend/protocol/PFCommand.h"
#include "framework/log/ZLog.h"
#include "framework/timer/TimerContainer.h"
#include "platform/StandIns.h"
#include "platform/backend/BackendClient.h"

namespace vantrel {

BackendTest::BackendTest() : Server(OpenEmbeddedBackend({})) {
    StartServices();
    LogIn();
}

BackendTest::BackendTest(NotStarted tag) : DataTest(tag), Server(OpenEmbeddedBackend({})) {}

// Reads Server and BackendUrl at each call, so a change to either reaches the game from its next
// start.
std::shared_ptr<BackendClient> BackendTest::Connect() {
    auto transport = BackendUrl.empty() ? MakeEmbeddedTransport(Server, TransportMode::Lockstep)
                                        : MakeHttpTransport(BackendUrl, TransportMode::Lockstep);
    return std::make_shared<BackendClient>(Network.Wrap(std::move(transport)));
}

void BackendTest::StartDevice(const std::string& dataFolder) {
    StartApplication(dataFolder);
    StartServices();
    LoadData();
}

void BackendTest::StartServices() {
    for (const ZLogName channel : EnumValues<ZLogName>())
        ZLog::Register(channel, ZLogState::Enable, {});
    ProvideStandIns(Connect());
    Root().AddChild("TimerContainer").AddComponent<TimerContainer>();
    Root().AddChild("ServiceContainer").AddComponent<ServiceContainer>();
}

void BackendTest::LogIn() {
    bool isReady = false;
    const Object listener;
    // Subscribed before Begin, so that an early ready event is not missed.
    Services().PlayFab->OnPlayFabManagerReadyEvent.Add(&listener, [&] { isReady = true; });
    Services().PlayFab->Begin();
    EXPECT_TRUE(RunUntil([&] { return isReady; }, 60));
}

bool BackendTest::Await(const PFCommand& command) {
    // The outcome of the wait is dropped: a command still waiting at the limit gives false below,
    // just as a failed one does.
    RunUntil([&] { return command.State() != PFCommandRequestState::Waiting; });
    return command.State() == PFCommandRequestState::Success;
}

Json BackendTest::CallBackend(std::string_view name, std::string_view body) {
    // Empty until an answer comes, which keeps a missing answer apart from an empty one.
    std::optional<Json> reply;
    const Object caller;
    App().Provided<BackendClient>().Send({
        .Name = std::string(name),
        .Body = Json::Parse(body),
        .Id = BackendClient::NewCallId(),
        .OnResult = Callback(&caller, [&](const Json& result) { reply = result; }),
        .OnError = Callback(&caller,
                            [&](const BackendError& error) {
                                ADD_FAILURE() << name << " failed: " << error.Message;
                                // An empty reply ends the wait, so an error is reported at once
                                // and not a second time as a missing answer.
                                reply = Json();
                            }),
    });
    EXPECT_TRUE(RunUntil([&] { return reply.has_value(); })) << name << " was not answered";
    return reply.value_or(Json());
}

int BackendTest::BackendGems() {
    return CallBackend("request_HardCurrency_Get")["responseResult"]["Data"]["HardCurrency"].AsInt();
}

void BackendTest::SetNetwork(NetworkCondition condition) {
    App().Provided<BackendClient>().SetNetworkCondition(condition);
}

} // namespace vantrel
