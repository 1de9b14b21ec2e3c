#include "server/core/Readers.h"

namespace vantrel::server {
namespace {

/// Connections kept for the next reads; one beyond them is closed when its read is done. Each holds a cache of its
/// own, which a crowd of readers would otherwise keep for good.
constexpr std::size_t MAX_IDLE = 8;

} // namespace

std::unique_ptr<Database> Readers::Take() {
    {
        const std::scoped_lock lock(_mutex);
        if (!_idle.empty()) {
            std::unique_ptr<Database> db = std::move(_idle.back());
            _idle.pop_back();
            return db;
        }
    }
    return std::make_unique<Database>(_file, Database::Access::Read);
}

void Readers::Give(std::unique_ptr<Database> db) {
    {
        const std::scoped_lock lock(_mutex);
        if (_idle.size() < MAX_IDLE) {
            _idle.push_back(std::move(db));
            return;
        }
    }
    db.reset(); // Closed outside the lock, which every read takes.
}

} // namespace vantrel::server
