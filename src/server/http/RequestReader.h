#pragma once

#include "server/http/MemoryBudget.h"

#include <boost/beast/http/basic_parser.hpp>

#include <cstdint>
#include <string>

namespace vantrel::server {

/// Reads one request off a connection, within bounds, and refuses a request that could be read more than one way: a
/// proxy in front that read it otherwise would have this server run a request that the proxy never saw. It keeps only
/// what the backend needs of the header.
///
/// Once the header is read, a request that is not a call is read no further. A refusal is an error of the read:
/// `header_limit` for too large a header, `body_limit` for too large a body, otherwise one whose answer is 400 but for
/// `HasUnknownCoding` and `IsOverBudget`.
class RequestReader final : public boost::beast::http::basic_parser<true> {
public:
    /// The request line and all the fields, in bytes, and the number of fields.
    static constexpr std::uint32_t MAX_HEADER_SIZE = 8 << 10;
    static constexpr int MAX_FIELDS = 100;
    /// The extensions of all the chunks of one request, in bytes. No client of the backend sends any, and a stream of
    /// one-byte chunks behind long extensions would otherwise hold a connection busy for little body.
    static constexpr std::size_t MAX_CHUNK_EXTENSIONS = 1 << 10;

    /// What the body holds, compressed and inflated, is counted in `grant`, which must outlive the reader.
    explicit RequestReader(MemoryBudget::Grant& grant);

    /// Whether this is a call, `POST /call`. Known once the request line is read.
    bool IsCall() const { return _isCall; }
    /// 10 for HTTP/1.0 and 11 for HTTP/1.1; 11 before the request line is read.
    int Version() const { return _version; }
    /// Whether the client waits to hear that its body is wanted before it sends it.
    bool ExpectsContinue() const { return _expectsContinue; }
    /// Whether the body comes in a coding that is not undone here.
    bool HasUnknownCoding() const { return _hasUnknownCoding; }
    /// Whether the body was refused because the budget could not spare room for it.
    bool IsOverBudget() const { return _isOverBudget; }
    /// Whether the body came in gzip or deflate, and is so still until `Inflate`.
    bool IsCompressed() const { return _isCompressed; }
    /// The value of the last `X-Forwarded-For` field, whose last hop a proxy adds; empty without one. Only what a
    /// trusted proxy says is read (`TrustedProxies`).
    const std::string& ForwardedFor() const { return _forwardedFor; }
    bool HasForwardedFor() const { return _hasForwardedFor; }

    enum class Inflation { Whole, Malformed, TooLarge, OverBudget };
    /// Undoes the body's compression, within the grant, and no further than a request may be. That may take a while,
    /// so it is better done away from the thread that serves all the connections.
    Inflation Inflate();

    /// The body as it came, or once `Inflate` has succeeded, inflated.
    std::string& Body() { return _body; }

private:
    using Error = boost::beast::error_code;
    using Field = boost::beast::http::field;
    using Text = boost::beast::string_view;

    void on_request_impl(boost::beast::http::verb method, Text, Text target, int version, Error&) override;
    void on_response_impl(int, Text, int, Error&) override {}
    void on_field_impl(Field name, Text, Text value, Error& error) override;
    void on_header_impl(Error& error) override;
    void on_body_init_impl(const boost::optional<std::uint64_t>& length, Error&) override;
    std::size_t on_body_impl(Text body, Error& error) override;
    void on_chunk_header_impl(std::uint64_t, Text extensions, Error& error) override;
    std::size_t on_chunk_body_impl(std::uint64_t, Text body, Error& error) override {
        return on_body_impl(body, error);
    }
    void on_finish_impl(Error&) override {}

    /// Makes room in `text` for `size` bytes, counting `besides` bytes held elsewhere in the grant. It grows by
    /// doubling, but no further than `most`.
    bool Reserve(std::string& text, std::size_t size, std::size_t most, std::size_t besides);

    MemoryBudget::Grant& _grant;
    bool _isCall = false;
    int _version = 11;
    int _fields = 0;
    bool _hasLength = false;
    bool _hasTransferCoding = false;
    bool _expectsContinue = false;
    bool _hasUnknownCoding = false;
    bool _isCompressed = false;
    bool _isOverBudget = false;
    /// What the body may grow to as it comes: its length when it has one.
    std::size_t _mostBody;
    std::size_t _chunkExtensions = 0;
    bool _hasForwardedFor = false;
    std::string _forwardedFor;
    std::string _body;
};

} // namespace vantrel::server
