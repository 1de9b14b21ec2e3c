#include "server/http/RequestReader.h"

#include "server/Server.h"
#include "server/http/Inflater.h"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>

#include <algorithm>

namespace vantrel::server {
namespace {

namespace http = boost::beast::http;
using boost::beast::iequals;

/// What an inflated body starts with, and then doubles.
constexpr std::size_t FIRST_INFLATION = 64 << 10;

/// Whether a field's value went on over more lines. The parser hands such a value joined, from a copy of its own, or
/// when its first line was empty, from the line that follows; an unfolded one lies after the colon of its own line.
bool IsFolded(std::string_view name, std::string_view value) {
    const char* end = name.data() + name.size();
    if (value.data() < end || value.data() > end + RequestReader::MAX_HEADER_SIZE)
        return true;
    return std::string_view(end, static_cast<std::size_t>(value.data() - end)).find_first_of("\r\n") !=
           std::string_view::npos;
}

} // namespace

RequestReader::RequestReader(MemoryBudget::Grant& grant) : _grant(grant), _mostBody(MAX_REQUEST_SIZE) {
    header_limit(MAX_HEADER_SIZE);
    // As it comes, so that a compressed body is bounded too; the inflated one is bounded by `Inflate`.
    body_limit(MAX_REQUEST_SIZE);
}

void RequestReader::on_request_impl(http::verb method, Text, Text target, int version, Error&) {
    _version = version;
    _isCall = method == http::verb::post && target.substr(0, target.find('?')) == "/call";
}

void RequestReader::on_field_impl(Field name, Text nameText, Text value, Error& error) {
    if (++_fields > MAX_FIELDS) {
        error = http::error::header_limit;
        return;
    }
    // A line that goes on after a space or a tab is a fold of the line before it for some readers, and a field of its
    // own, or nothing, for others: a proxy in front could then pass on what it had not seen as a request.
    if (IsFolded({nameText.data(), nameText.size()}, {value.data(), value.size()})) {
        error = http::error::bad_value;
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
        if (!_isCompressed && (iequals(value, "gzip") || iequals(value, "deflate")))
            _isCompressed = true;
        else if (_isCompressed || !iequals(value, "identity"))
            _hasUnknownCoding = true;
        break;
    case Field::expect: _expectsContinue = iequals(value, "100-continue"); break;
    case Field::unknown:
        // Within the bound of the header. A proxy that finds the field adds its hop to the last of them.
        if (iequals(nameText, "X-Forwarded-For")) {
            _hasForwardedFor = true;
            _forwardedFor.assign(value.data(), value.size());
        }
        break;
    default: break;
    }
}

void RequestReader::on_header_impl(Error& error) {
    if (_isCall && _hasUnknownCoding)
        error = http::error::bad_value;
}

void RequestReader::on_body_init_impl(const boost::optional<std::uint64_t>& length, Error&) {
    if (length)
        _mostBody = std::min<std::size_t>(*length, MAX_REQUEST_SIZE);
}

std::size_t RequestReader::on_body_impl(Text body, Error& error) {
    if (!Reserve(_body, _body.size() + body.size(), _mostBody, 0)) {
        _isOverBudget = true;
        error = http::error::buffer_overflow;
        return 0;
    }
    _body.append(body.data(), body.size());
    return body.size();
}

void RequestReader::on_chunk_header_impl(std::uint64_t, Text extensions, Error& error) {
    _chunkExtensions += extensions.size();
    if (_chunkExtensions > MAX_CHUNK_EXTENSIONS)
        error = http::error::bad_chunk_extension;
}

RequestReader::Inflation RequestReader::Inflate() {
    // One byte more than a request may hold tells a body that inflates too far.
    constexpr std::size_t LIMIT = MAX_REQUEST_SIZE + 1;
    Inflater inflater;
    std::string_view input = _body;
    std::string out;
    while (!inflater.IsDone()) {
        if (out.size() >= LIMIT)
            return Inflation::TooLarge;
        const std::size_t target = std::min(LIMIT, std::max(FIRST_INFLATION, 2 * out.size()));
        if (!Reserve(out, target, LIMIT, _body.capacity()))
            return Inflation::OverBudget;
        if (!inflater.Inflate(input, out, target))
            return Inflation::Malformed;
        // Cut short.
        if (input.empty() && !inflater.IsDone() && out.size() < target)
            return Inflation::Malformed;
    }
    _body = std::move(out);
    _isCompressed = false;
    _grant.Resize(_body.capacity());
    return Inflation::Whole;
}

bool RequestReader::Reserve(std::string& text, std::size_t size, std::size_t most, std::size_t besides) {
    if (size <= text.capacity())
        return true;
    const std::size_t capacity = std::max(size, std::min(most, 2 * text.capacity()));
    if (!_grant.Resize(besides + capacity))
        return false;
    // A string left to grow itself would double past what was granted.
    std::string grown;
    grown.reserve(capacity);
    grown.append(text);
    text.swap(grown);
    return true;
}

} // namespace vantrel::server
