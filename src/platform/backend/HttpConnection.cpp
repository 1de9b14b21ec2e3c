#include "platform/backend/HttpConnection.h"

#include "engine/core/Error.h"
#include "platform/backend/BackendTransport.h"

#include <fmt/core.h>
#include <httplib.h>

#include <csignal>
#include <regex>

namespace vantrel {
namespace {

constexpr time_t TIMEOUT_SECONDS = 4;

/// The URL without its closing slash.
std::string CheckedOrigin(const std::string& url) {
    std::smatch parts;
    if (!std::regex_match(url, parts, std::regex(R"(((https?)://([\w.-]+|\[[\da-fA-F:]+\])(:\d{1,5})?)/?)")))
        throw Error(fmt::format("{} is not of the form https://HOST[:PORT]", url));
    if (parts[2] == "http" &&
        !std::regex_match(parts[3].str(),
                          std::regex(R"(localhost|127(\.(25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)){3}|\[::1\])")))
        throw Error(fmt::format("{} is not on this machine, so it must be reached by https", url));
    return parts[1];
}

} // namespace

HttpConnection::HttpConnection(const std::string& url)
    : _client(std::make_unique<httplib::Client>(CheckedOrigin(url))) {
    // Writing to a connection that the server has closed would otherwise end the game.
    std::signal(SIGPIPE, SIG_IGN);
    _client->enable_server_certificate_verification(true);
    _client->set_keep_alive(true);
    _client->set_tcp_nodelay(true);
    _client->set_connection_timeout(TIMEOUT_SECONDS);
    _client->set_read_timeout(TIMEOUT_SECONDS);
    _client->set_write_timeout(TIMEOUT_SECONDS);
}

HttpConnection::~HttpConnection() = default;

std::string HttpConnection::Exchange(const std::string& request) {
    const auto post = [&] { return _client->Post("/call", request, "application/json"); };
    httplib::Result response = post();
    // The connection broke, perhaps after the call was made. Its id makes it safe to ask again.
    if (response.error() == httplib::Error::Read || response.error() == httplib::Error::Write)
        response = post();

    if (!response)
        return ConnectionErrorReply("The backend could not be reached: " + httplib::to_string(response.error()));
    if (response->status != 200)
        return ConnectionErrorReply(fmt::format("The backend answered with HTTP status {}", response->status));
    return std::move(response->body);
}

} // namespace vantrel
