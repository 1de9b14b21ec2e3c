#include "server/http/RequestReader.h"

#include "server/Server.h"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>

namespace vantrel::server {

namespace http = boost::beast::http;
using boost::beast::iequals;

RequestReader::RequestReader() {
    header_limit(MAX_HEADER_SIZE);
    // As it comes, so that a compressed body is bounded too; the inflated one is bounded below.
    body_limit(MAX_REQUEST_SIZE);
}

void RequestReader::on_request_impl(http::verb method, Text, Text target, int version, Error&) {
    _version = version;
    _isCall = method == http::verb::post && target.substr(0, target.find('?')) == "/call";
}

void RequestReader::on_field_impl(Field name, Text, Text value, Error& error) {
    if (++_fields > MAX_FIELDS) {
        error = http::error::header_limit;
        return;
    }
    switch (name) {
    case Field::content_length:
        // The parser reads repeats of one length, or a list of them, as that length, where a proxy may take the last
        // of them or refuse the request.
        if (_hasLength || value.find(',') != Text::npos)
            error = http::error::multiple_content_length;
        _hasLength = true;
        break;
    case Field::transfer_encoding:
        // Chunks are the one coding of the transfer that is read, and alone: under any other the body's end is
        // unknown. A client of HTTP/1.0 can't send them, so a proxy would not have read them as such.
        if (_hasTransferCoding || _version < 11 || !iequals(value, "chunked"))
            error = http::error::bad_transfer_encoding;
        _hasTransferCoding = true;
        break;
    case Field::content_encoding:
        if (!_inflater && (iequals(value, "gzip") || iequals(value, "deflate")))
            _inflater.emplace();
        else if (_inflater || !iequals(value, "identity"))
            _hasUnknownCoding = true;
        break;
    case Field::expect: _expectsContinue = iequals(value, "100-continue"); break;
    default: break;
    }
}

void RequestReader::on_header_impl(Error& error) {
    if (_isCall && _hasUnknownCoding)
        error = http::error::bad_value;
}

std::size_t RequestReader::on_body_impl(Text body, Error& error) {
    if (!_inflater)
        _body.append(body.data(), body.size());
    else if (!_inflater->Inflate({body.data(), body.size()}, _body, MAX_REQUEST_SIZE + 1))
        error = http::error::bad_value;
    else if (_body.size() > MAX_REQUEST_SIZE)
        error = http::error::body_limit;
    return body.size();
}

void RequestReader::on_finish_impl(Error& error) {
    // A compressed body that was cut short.
    if (_inflater && !_inflater->IsDone())
        error = http::error::bad_value;
}

} // namespace vantrel::server
