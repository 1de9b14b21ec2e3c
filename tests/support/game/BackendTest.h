#pragma once

#include "backend/PlayFabDataStore.h"
#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "platform/backend/SimulatedNetwork.h"
#include "support/game/DataTest.h"
#include "support/game/TestNetwork.h"

namespace vantrel {

class BackendClient;
class PFCommand;

/// A new player with loaded data and built services, logged in to the real backend, which shares the virtual clock.
/// A call is answered on the next frame. Every log channel prints, so that WasLogged sees it.
class BackendTest : public DataTest {
protected:
    BackendTest();
    explicit BackendTest(NotStarted);

    /// Ends the game like a killed process and starts another on the same backend, without logging in.
    /// With no folder that is a new device.
    void StartDevice(const std::string& dataFolder = {});
    /// Begins the backend service, and runs until the login and the read of the tags are over.
    void LogIn();

    /// Runs until the command no longer waits; true when it succeeded.
    bool Await(const PFCommand& command);
    /// Calls the backend as this player, behind the game's back, and returns the result. An error fails the test.
    Json CallBackend(std::string_view name, std::string_view body = "{}");
    /// The player's balance on the backend.
    int BackendGems();
    static void SetNetwork(NetworkCondition condition);

    /// A client that reaches the backend through Network.
    std::shared_ptr<BackendClient> Connect();

    TestNetwork Network;
    std::shared_ptr<server::Server> Server;
    /// Where StartDevice finds the backend; empty for the embedded Server.
    std::string BackendUrl;

private:
    void StartServices();
};

} // namespace vantrel
