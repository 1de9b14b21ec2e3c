/*
 * Turns the configured proxy texts into networks, tests callers against them, and reads the last
 * hop of a forwarding header. Every address becomes 16 bytes, with IPv4 mapped into IPv6, so one
 * prefix comparison serves both families. The constructor fills the list that Trusts searches, and
 * both it and LastHop parse through Read.
 */
#include "server/http/TrustedProxies.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace vantrel::server {
namespace {

namespace ip = boost::asio::ip;

constexpr std::string_view BLANKS = " \t";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

/// Whether `address` lies within the first `bits` of `first`.
bool IsWithin(const TrustedProxies::Address& address, const TrustedProxies::Address& first, int bits) {
    // Whole bytes are compared first, then what is left of the prefix: 100 bits are 12 full bytes
    // and a mask of 0xF0 on the 13th. Zero bits match any address, and more than 128 would read
    // past the array.
    for (std::size_t byte = 0; bits > 0; ++byte, bits -= 8) {
        const auto mask = static_cast<unsigned char>(bits >= 8 ? 0xFF : 0xFF << (8 - bits));
        if ((address[byte] & mask) != (first[byte] & mask))
            return false;
    }
    return true;
}

} // namespace

TrustedProxies::TrustedProxies(const std::vector<std::string>& proxies) {
    for (const std::string& proxy : proxies) {
        const std::size_t slash = proxy.find('/');
        const std::optional<Address> first = Read(std::string_view(proxy).substr(0, slash));
        // An IPv4-mapped address written as IPv6 counts as IPv4 too, so its bits may run only to
        // 32.
        const bool isV4 = first && IsWithin(*first, ip::make_address_v6("::ffff:0.0.0.0").to_bytes(), 96);
        Network network{.First = first.value_or(Address{}), .Bits = 128};
        bool isValid = first.has_value();
        if (isValid && slash != std::string::npos) {
            const std::string_view bits = std::string_view(proxy).substr(slash + 1);
            int count = -1;
            const auto [end, error] = std::from_chars(bits.data(), bits.data() + bits.size(), count);
            // Parsing stops at the first character that is no digit, so the end check is what
            // refuses "8x".
            isValid =
                error == std::errc() && end == bits.data() + bits.size() && count >= 0 && count <= (isV4 ? 32 : 128);
            network.Bits = isV4 ? 96 + count : count;
        }
        if (!isValid)
            throw std::invalid_argument(proxy + " is neither an address nor a network of the form ADDRESS/BITS");
        // Bits past the prefix may stay set, as IsWithin masks both sides.
        _networks.push_back(network);
    }
}

bool TrustedProxies::Trusts(const Address& address) const {
    return std::ranges::any_of(_networks,
                               [&](const Network& network) { return IsWithin(address, network.First, network.Bits); });
}

TrustedProxies::Address TrustedProxies::Of(const ip::address& address) {
    return address.is_v4() ? ip::make_address_v6(ip::v4_mapped, address.to_v4()).to_bytes()
                           : address.to_v6().to_bytes();
}

std::optional<TrustedProxies::Address> TrustedProxies::Read(std::string_view text) {
    boost::system::error_code error;
    const ip::address address = ip::make_address(std::string(text), error);
    if (error)
        return std::nullopt;
    return Of(address);
}

std::optional<TrustedProxies::Address> TrustedProxies::LastHop(std::string_view forwardedFor) {
    const std::size_t comma = forwardedFor.rfind(',');
    std::string_view hop = Trimmed(comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1));
    if (hop.starts_with('[')) {
        // [IPv6]:port
        const std::size_t close = hop.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        // "[::1]:443" gives "::1"; what follows the bracket is ignored.
        hop = hop.substr(1, close - 1);
    } else if (std::ranges::count(hop, ':') == 1) {
        // IPv4:port
        hop = hop.substr(0, hop.find(':'));
    }
    // A bare IPv6 address has at least two colons, so it arrives here whole.
    return Read(hop);
}

} // namespace vantrel::server
