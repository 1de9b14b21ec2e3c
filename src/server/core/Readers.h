#pragma once

#include "server/core/Database.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace vantrel::server {

/// Connections that only read, beside the one that commits, so that a read waits for no commit nor for another read.
/// One is opened whenever all are in use, so there are never more than the callers that read at once.
class Readers {
public:
    explicit Readers(std::filesystem::path file) : _file(std::move(file)) {}

    /// Runs `read` on a connection that no other thread uses meanwhile, and returns what it returns.
    template <class Read>
    auto With(Read&& read) {
        const Lease lease(*this);
        return read(*lease.Db);
    }

private:
    struct Lease {
        explicit Lease(Readers& readers) : Owner(readers), Db(readers.Take()) {}
        ~Lease() { Owner.Give(std::move(Db)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        Readers& Owner;
        std::unique_ptr<Database> Db;
    };

    std::unique_ptr<Database> Take();
    void Give(std::unique_ptr<Database> db);

    const std::filesystem::path _file;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Database>> _idle;
};

} // namespace vantrel::server
