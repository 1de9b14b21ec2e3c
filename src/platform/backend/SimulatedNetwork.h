#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Random.h"
#include "platform/backend/BackendTransport.h"

#include <map>

namespace vantrel {

enum class NetworkCondition {
    On,
    /// Nothing is reachable, and a request fails on the next frame.
    Off,
    /// Requests and replies are lost, delayed and repeated.
    Flaky,
};

/// Stands between the game and its transport, so that the network can be made to misbehave.
class SimulatedNetwork final : public Object, public BackendTransport {
public:
    SimulatedNetwork(std::unique_ptr<BackendTransport> transport, std::uint64_t seed);

    void SetCondition(NetworkCondition condition) { _condition = condition; }
    bool IsReachable() const { return _condition != NetworkCondition::Off; }

    void Send(std::string request, ReplyHandler onReply) override;

private:
    /// Carries a request or a reply across.
    void Carry(const Action& arrive);
    void DeliverDelayed();

    std::unique_ptr<BackendTransport> _transport;
    NetworkCondition _condition = NetworkCondition::On;
    Random _random;
    /// By the frame time at which they arrive.
    std::multimap<double, Action> _delayed;
};

} // namespace vantrel
