#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct z_stream_s;

namespace vantrel::server {

/// Undoes the gzip or deflate coding of a body piece by piece, and no further than its caller wants: a few kilobytes
/// may inflate to gigabytes.
class Inflater {
public:
    Inflater();
    ~Inflater();
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    /// Appends to `out` what `input` inflates to, until `out` holds `limit` bytes, and drops from `input` what it took.
    /// False when the input is not such a stream, or goes on past its end.
    bool Inflate(std::string_view& input, std::string& out, std::size_t limit);

    /// Whether the stream has come to its end.
    bool IsDone() const { return _isDone; }

private:
    std::unique_ptr<z_stream_s> _stream;
    bool _isDone = false;
};

} // namespace vantrel::server
