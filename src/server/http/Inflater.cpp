#include "server/http/Inflater.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace vantrel::server {
namespace {

/// zlib's window of 32 KiB, read with a gzip header or a zlib one, whichever it has.
constexpr int GZIP_OR_ZLIB = 15 + 32;

} // namespace

Inflater::Inflater() : _stream(std::make_unique<z_stream>()) {
    if (inflateInit2(_stream.get(), GZIP_OR_ZLIB) != Z_OK)
        throw std::bad_alloc();
}

Inflater::~Inflater() {
    inflateEnd(_stream.get());
}

bool Inflater::Inflate(std::string_view& input, std::string& out, std::size_t limit) {
    if (_isDone)
        return input.empty();
    std::array<char, 16 << 10> buffer{};
    _stream->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    _stream->avail_in = static_cast<uInt>(input.size());
    const auto taken = [&] { input.remove_prefix(input.size() - _stream->avail_in); };
    // Until the input is taken and the last call had room to spare: zlib may take all the input and still hold output.
    while (out.size() < limit) {
        _stream->next_out = reinterpret_cast<Bytef*>(buffer.data());
        _stream->avail_out = static_cast<uInt>(std::min(buffer.size(), limit - out.size()));
        const int status = inflate(_stream.get(), Z_NO_FLUSH);
        out.append(buffer.data(), reinterpret_cast<char*>(_stream->next_out) - buffer.data());
        if (status == Z_STREAM_END) {
            _isDone = true;
            taken();
            return input.empty();
        }
        if (status == Z_BUF_ERROR && _stream->avail_in == 0)
            break;
        if (status != Z_OK)
            return false;
        if (_stream->avail_in == 0 && _stream->avail_out > 0)
            break;
    }
    taken();
    return true;
}

} // namespace vantrel::server
