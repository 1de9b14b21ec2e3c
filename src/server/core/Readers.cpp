#include "server/core/Readers.h"

namespace vantrel::server {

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
    const std::scoped_lock lock(_mutex);
    _idle.push_back(std::move(db));
}

} // namespace vantrel::server
