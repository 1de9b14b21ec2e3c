#include "engine/core/Guid.h"

#include <fmt/format.h>

#include <random>

namespace vantrel {

std::string NewGuid() {
    std::random_device entropy;
    const auto word = [&entropy] { return entropy() & 0xFFFFU; };
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", entropy(), word(), word() >> 4U,
                       0x8000U | word() >> 2U, word(), entropy());
}

} // namespace vantrel
