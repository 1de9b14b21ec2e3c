#pragma once

#include "server/http/Inflater.h"

#include <boost/beast/http/basic_parser.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace vantrel::server {

/// Reads one request off a connection, within bounds, and refuses a request that could be read more than one way: a
/// proxy in front that read it otherwise would have this server run a request that the proxy never saw. It keeps only
/// what the backend needs of the header.
///
/// Once the header is read, a request that is not a call is read no further. A refusal is an error of the read:
/// `header_limit` for too large a header, `body_limit` for too large a body, otherwise one whose answer is 400 but for
/// `HasUnknownCoding`.
class RequestReader final : public boost::beast::http::basic_parser<true> {
public:
    /// The request line and all the fields, in bytes, and the number of fields.
    static constexpr std::uint32_t MAX_HEADER_SIZE = 8 << 10;
    static constexpr int MAX_FIELDS = 100;

    RequestReader();

    /// Whether this is a call, `POST /call`. Known once the request line is read.
    bool IsCall() const { return _isCall; }
    /// 10 for HTTP/1.0 and 11 for HTTP/1.1; 11 before the request line is read.
    int Version() const { return _version; }
    /// Whether the client waits to hear that its body is wanted before it sends it.
    bool ExpectsContinue() const { return _expectsContinue; }
    /// Whether the body comes in a coding that is not undone here.
    bool HasUnknownCoding() const { return _hasUnknownCoding; }

    /// The body, inflated when it came compressed.
    std::string& Body() { return _body; }

private:
    using Error = boost::beast::error_code;
    using Field = boost::beast::http::field;
    using Text = boost::beast::string_view;

    void on_request_impl(boost::beast::http::verb method, Text, Text target, int version, Error&) override;
    void on_response_impl(int, Text, int, Error&) override {}
    void on_field_impl(Field name, Text, Text value, Error& error) override;
    void on_header_impl(Error& error) override;
    void on_body_init_impl(const boost::optional<std::uint64_t>&, Error&) override {}
    std::size_t on_body_impl(Text body, Error& error) override;
    void on_chunk_header_impl(std::uint64_t, Text, Error&) override {}
    std::size_t on_chunk_body_impl(std::uint64_t, Text body, Error& error) override {
        return on_body_impl(body, error);
    }
    void on_finish_impl(Error& error) override;

    bool _isCall = false;
    int _version = 11;
    int _fields = 0;
    bool _hasLength = false;
    bool _hasTransferCoding = false;
    bool _expectsContinue = false;
    bool _hasUnknownCoding = false;
    std::optional<Inflater> _inflater;
    std::string _body;
};

} // namespace vantrel::server
