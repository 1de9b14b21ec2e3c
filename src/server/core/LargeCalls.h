#pragma once

#include "server/core/Time.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace vantrel::server {

/// The places of the calls that may answer with megabytes, as a whole cloud save does. Each holds its rows, their JSON
/// and its reply, some three times what it answers, so a crowd that asks for cloud saves would otherwise take the
/// server's memory. Only a few run at once, and no one account or address holds more than its share of them, so that
/// a reader that asks again as fast as it is answered leaves the others theirs. A call that finds no place is asked to
/// come again shortly (`CallError` 1199, busy). The embedded backend's calls, which have no address, count only
/// towards the places in all.
///
/// Any number of threads may ask at once.
class LargeCalls {
public:
    static constexpr int PLACES = 4;
    /// The most that one account holds, enough for the reads of two of its devices, or of one device's reader and its
    /// writer, at once; and the most that one address holds, which leaves a place to the rest.
    static constexpr int ACCOUNT_SHARE = 2;
    static constexpr int ADDRESS_SHARE = PLACES - 1;
    static constexpr Millis RETRY = SECOND;

    /// One place, for as long as it lives.
    class Place {
    public:
        Place(LargeCalls& owner, std::int64_t player, const std::string& address);
        ~Place();
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;

    private:
        LargeCalls& _owner;
        const std::string _account;
        const std::string _address;
    };

private:
    std::mutex _mutex;
    int _running = 0;
    /// The places that each account and address holds, under "account" and its row or the address; none hold none.
    std::map<std::string, int, std::less<>> _held;
};

} // namespace vantrel::server
