/*
 * Passes requests to a transport and its replies back, putting each direction separately through
 * the simulated condition. When flaky, either leg may be lost, delayed or doubled; otherwise it
 * goes straight through. Delayed deliveries wait, ordered by due time, until the input phase finds
 * them due.
 */
#include "platform/backend/SimulatedNetwork.h"

#include "engine/core/Application.h"

namespace vantrel {
namespace {

constexpr double LOSS_CHANCE = 0.1;
constexpr double DELAY_CHANCE = 0.2;
constexpr double REPEAT_CHANCE = 0.1;
/// Long enough to arrive after the game's resend.
constexpr double MAX_DELAY_SECONDS = 7;

} // namespace

SimulatedNetwork::SimulatedNetwork(std::unique_ptr<BackendTransport> transport, std::uint64_t seed)
    : _transport(std::move(transport)), _random(seed) {
    App().On(Phase::Input).Add(this, &SimulatedNetwork::DeliverDelayed);
}

void SimulatedNetwork::Send(std::string request, ReplyHandler onReply) {
    if (!IsReachable()) {
        App().Post([onReply = std::move(onReply)] { onReply(ConnectionErrorReply("There is no network")); });
        return;
    }
    // Each arrival of the request brings its own reply, carried in turn: a doubled request whose
    // replies are both doubled runs `onReply` four times.
    const auto carryReply = Callback(this, [this, onReply = std::move(onReply)](const std::string& reply) {
        Carry([onReply, reply] { onReply(reply); });
    });
    Carry([this, request = std::move(request), carryReply] { _transport->Send(request, carryReply); });
}

void SimulatedNetwork::Carry(const Action& arrive) {
    if (_condition != NetworkCondition::Flaky) {
        arrive();
        return;
    }
    if (_random.Value() < LOSS_CHANCE)
        return;
    const auto delay = [&] { _delayed.emplace(App().Time() + _random.Value() * MAX_DELAY_SECONDS, arrive); };
    if (_random.Value() < REPEAT_CHANCE)
        delay();
    if (_random.Value() < DELAY_CHANCE)
        delay();
    else
        arrive();
}

void SimulatedNetwork::DeliverDelayed() {
    // Each entry leaves the queue before it runs, since running it may send again and add to
    // `_delayed`.
    while (!_delayed.empty() && _delayed.begin()->first < App().Time())
        Guarded(_delayed.extract(_delayed.begin()).mapped());
}

} // namespace vantrel
