#pragma once

#include "ChildProcess.h"
#include "engine/core/Files.h"
#include "platform/backend/HttpConnection.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace vantrel::server {

/// Crowds come from 127.0.0.2 on, as many addresses as this, so that no limit per address could be what holds them.
constexpr int CROWD_ADDRESSES = 250;

/// A connection to 127.0.0.1 from 127.0.0.`source`, as from a machine of its own; -1 when it could not be made. One
/// that does not wait is only begun, and its socket does not wait either.
int Connect(int port, std::uint8_t source = 1, bool waits = true);

/// `vantrel-server` as it is run, in a folder of its own, started with the descriptors that many systems give.
class ServerProcess {
public:
    ServerProcess();

    int Port() const { return _port; }
    /// Its data folder, which holds its database.
    const std::string& Folder() const { return _folder.Path(); }
    double ResidentMB() const { return _process->ReadMemory().Resident; }
    int Id() const { return _process->Id(); }
    bool HasEnded() { return _process->HasEnded(); }

    /// A player's connection, as the game makes it.
    HttpConnection Connection() const;

private:
    const TemporaryFolder _folder;
    const int _port;
    std::optional<ChildProcess> _process;
};

/// The most resident memory that the server has had since this began, sampled every 20 ms.
class PeakMemory {
public:
    explicit PeakMemory(const ServerProcess& server)
        : _most(server.ResidentMB()), _thread([this, &server](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  _most = std::max(_most.load(), server.ResidentMB());
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          }) {}

    double Most() const { return _most; }

private:
    std::atomic<double> _most;
    std::jthread _thread;
};

/// A request of the server's one call, as a client sends it.
std::string PostCall(std::string_view body, std::string_view fields = "");

/// Sends `request` whole on a new connection from 127.0.0.`source` and reads the reply whole. The seconds that took, or
/// nothing when the reply did not come whole within `patience`.
std::optional<double> Exchange(int port, std::string_view request, std::chrono::milliseconds patience,
                               std::string* reply = nullptr, std::uint8_t source = 1);

/// A call's reply on a new connection from 127.0.0.`source`; throws when there is none.
nlohmann::json Ask(int port, const nlohmann::json& call, std::uint8_t source = 1);

/// Whether the body of a reply is a result, or a refusal that asks the caller to come again later (1199); the
/// beginning of the body is enough.
bool IsResult(std::string_view body);
bool IsRefusal(std::string_view body);

/// The ticket of a new account for `device`, made from 127.0.0.`source`.
std::string NewTicket(int port, std::string_view device, std::uint8_t source = 1);
/// A request of the balance of `ticket`'s account.
std::string BalanceRead(const std::string& ticket);

/// Fills in the figures of 50 honest reads, one every 0.1 s, each on a new connection.
void HonestReads(benchmark::State& state, int port, const std::string& read);

} // namespace vantrel::server
