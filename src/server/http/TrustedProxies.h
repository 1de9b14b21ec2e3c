#pragma once

#include <boost/asio/ip/address.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::server {

/// The proxies in front of the server whose word on a caller's address it takes, as the operator names them. Behind a
/// proxy every caller has the proxy's address, which would then hold every share alone; such a proxy says whom it
/// serves in the last hop of `X-Forwarded-For`, which it adds itself. What any other caller says of itself is never
/// read: it could name any address, and so have shares without end.
class TrustedProxies {
public:
    /// An IPv6 address, or an IPv4 one mapped into IPv6, as the bytes that a network is compared with.
    using Address = std::array<unsigned char, 16>;

    TrustedProxies() = default;
    /// Each an address or a network, as ADDRESS/BITS, of IPv4 or IPv6. Throws `std::invalid_argument` naming the first
    /// that is neither.
    explicit TrustedProxies(const std::vector<std::string>& proxies);

    bool IsEmpty() const { return _networks.empty(); }
    bool Trusts(const Address& address) const;

    static Address Of(const boost::asio::ip::address& address);
    /// The address of an IPv4 or IPv6 address in text, with no port; nothing for any other text.
    static std::optional<Address> Read(std::string_view text);
    /// The address that the last hop of an `X-Forwarded-For` value names, with no port, or with one after an IPv4
    /// address or a bracketed IPv6 one; nothing when it names none.
    static std::optional<Address> LastHop(std::string_view forwardedFor);

private:
    struct Network {
        Address First;
        /// Of the 128 of an IPv6 address.
        int Bits = 128;
    };

    std::vector<Network> _networks;
};

} // namespace vantrel::server
