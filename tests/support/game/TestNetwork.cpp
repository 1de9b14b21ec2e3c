/*
 * Stands between the game and a wrapped transport: a request is recorded, shown to OnSend, and
 * then either handed to the inner transport or dealt with by the fault kept under its call's name.
 * The fault decides whether the backend runs the call and whether the game hears its reply, a made
 * one or none. The transport refers back to the network instead of copying its state, so a fault
 * set or healed in mid-test counts from the next send on.
 */
#include "support/game/TestNetwork.h"

#include "engine/core/Application.h"

#include <fmt/format.h>

#include <algorithm>

namespace vantrel {
namespace {

/// The object without those members; anything else as it is.
Json Without(const Json& object, std::initializer_list<std::string_view> keys) {
    if (!object.IsObject())
        return object;
    Json::Members kept;
    for (const auto& [key, value] : object.AsObject())
        if (std::ranges::find(keys, key) == keys.end())
            kept.emplace_back(key, value);
    return Json::Object(std::move(kept));
}

/// Of a call of the saved game, the request and its reply as a backend that counts no versions sees and makes them.
void WithoutVersions(std::string& request, BackendTransport::ReplyHandler& onReply) {
    Json::Members members = Json::Parse(request).AsObject();
    for (auto& [key, value] : members)
        if (key == "Body")
            value = Without(value, {"DataVersion", "Writer", "IfChangedSince"});
    request = Json::Object(std::move(members)).Dump();
    // The new handler owns the old one, so the rewriting still works however late the reply comes.
    onReply = [onReply = std::move(onReply)](const std::string& reply) {
        // A reply with a mistake in its JSON goes on untouched, so the game meets the same broken
        // text as without this step.
        if (Json::FindMistake(reply)) {
            onReply(reply);
            return;
        }
        Json::Members members = Json::Parse(reply).AsObject();
        for (auto& [key, value] : members)
            if (key == "Result")
                value = Without(value, {"DataVersion", "WriterVersion"});
        onReply(Json::Object(std::move(members)).Dump());
    };
}

} // namespace

class TestNetwork::Transport final : public BackendTransport {
public:
    Transport(TestNetwork& network, std::unique_ptr<BackendTransport> inner)
        : _network(network), _inner(std::move(inner)) {}

    void Send(std::string request, ReplyHandler onReply) override {
        // A copy, since a send or ForgetSent from within OnSend would leave a reference into the
        // vector dangling. It is taken before the versions are cut, so Sent, OnSend and the
        // filters see the body as the game wrote it.
        const Json sent = _network._requests.emplace_back(Json::Parse(request));
        if (const std::string call = sent["Call"].AsString();
            _network._isCountingNoVersions && (call == "GetUserData" || call == "UpdateUserData"))
            WithoutVersions(request, onReply);
        if (_network.OnSend)
            _network.OnSend(sent["Call"].AsString(), sent["Body"]);
        // Looked up after OnSend, so a handler can still set or heal the fault that this very send
        // meets.
        auto fault = _network._faults.find(sent["Call"].AsString());
        if (fault != _network._faults.end() && fault->second.Applies && !fault->second.Applies(sent["Body"]))
            fault = _network._faults.end();
        // A fault from Drop matches none of these branches, so onReply is not called. A made reply
        // is posted with its own copy of the text, so that Heal cannot take it away before it is
        // delivered.
        if (fault == _network._faults.end())
            _inner->Send(std::move(request), std::move(onReply));
        else if (fault->second.ReachesBackend)
            _inner->Send(std::move(request), [](const std::string&) {});
        else if (!fault->second.Reply.empty())
            App().Post([onReply, reply = fault->second.Reply] { onReply(reply); });
    }

private:
    TestNetwork& _network;
    std::unique_ptr<BackendTransport> _inner;
};

std::unique_ptr<BackendTransport> TestNetwork::Wrap(std::unique_ptr<BackendTransport> transport) {
    return std::make_unique<Transport>(*this, std::move(transport));
}

void TestNetwork::Drop(std::string_view call, Filter filter) {
    // Assigning a whole Fault replaces what was set for the call, a filter included.
    _faults[std::string(call)] = {.Applies = std::move(filter)};
}

void TestNetwork::DropReply(std::string_view call) {
    _faults[std::string(call)] = {.ReachesBackend = true};
}

void TestNetwork::Fail(std::string_view call, BackendErrorCode code, std::string_view message) {
    const Json error = Json::Object({{"Code", static_cast<int>(code)}, {"Message", message}});
    _faults[std::string(call)] = {.Reply = Json::Object({{"Error", error}}).Dump()};
}

void TestNetwork::Busy(std::string_view call, int retryAfterSeconds, std::string_view message) {
    const Json error = Json::Object({{"Code", static_cast<int>(BackendErrorCode::TooManyTries)},
                                     {"Message", message},
                                     {"RetryAfterSeconds", retryAfterSeconds},
                                     {"IsBusy", true}});
    _faults[std::string(call)] = {.Reply = Json::Object({{"Error", error}}).Dump()};
}

void TestNetwork::Reply(std::string_view call, std::string_view result) {
    // The result goes in as raw JSON text, so a string must bring its own quotes. The doubled
    // braces print as single ones: a result of 5 gives {"Result": 5}.
    _faults[std::string(call)] = {.Reply = fmt::format(R"({{"Result": {}}})", result)};
}

void TestNetwork::ReplyWithData(std::string_view call, std::string_view data, int state) {
    Reply(call, fmt::format(R"({{"responseResult": {{"State": {}, "Message": "", "Data": {}}}}})", state, data));
}

std::vector<Json> TestNetwork::Sent(std::string_view call) const {
    std::vector<Json> bodies;
    for (const Json& request : _requests)
        if (request["Call"].AsString() == call)
            bodies.push_back(request["Body"]);
    return bodies;
}

std::set<std::string> TestNetwork::Calls() const {
    std::set<std::string> calls;
    for (const Json& request : _requests)
        calls.insert(request["Call"].AsString());
    return calls;
}

} // namespace vantrel
