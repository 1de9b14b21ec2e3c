#include "support/game/TestNetwork.h"

#include "engine/core/Application.h"

#include <fmt/format.h>

namespace vantrel {

class TestNetwork::Transport final : public BackendTransport {
public:
    Transport(TestNetwork& network, std::unique_ptr<BackendTransport> inner)
        : _network(network), _inner(std::move(inner)) {}

    void Send(std::string request, ReplyHandler onReply) override {
        const Json sent = _network._requests.emplace_back(Json::Parse(request));
        if (_network.OnSend)
            _network.OnSend(sent["Call"].AsString(), sent["Body"]);
        auto fault = _network._faults.find(sent["Call"].AsString());
        if (fault != _network._faults.end() && fault->second.Applies && !fault->second.Applies(sent["Body"]))
            fault = _network._faults.end();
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
