#include "server/core/Readers.h"

namespace vantrel::server {

std::unique_ptr<Database> Readers::Take() {
    std::unique_lock lock(_mutex);
    _returned.wait(lock, [&] { return !_idle.empty() || _open < LIMIT; });
    if (!_idle.empty()) {
        std::unique_ptr<Database> db = std::move(_idle.back());
        _idle.pop_back();
        return db;
    }
    ++_open;
    lock.unlock();
    try {
        return std::make_unique<Database>(_file, Database::Access::Read);
    } catch (...) {
        lock.lock();
        --_open;
        _returned.notify_one();
        throw;
    }
}

void Readers::Give(std::unique_ptr<Database> db) {
    const std::scoped_lock lock(_mutex);
    _idle.push_back(std::move(db));
    _returned.notify_one();
}

} // namespace vantrel::server
