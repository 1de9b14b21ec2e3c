/*
 * Makes random version 4 ids and checks the form of a text, without asking for a particular
 * version.
 */
#include "engine/core/Guid.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace vantrel {

std::string NewGuid() {
    std::random_device entropy;
    const auto word = [&entropy] { return entropy() & 0xFFFFU; };
    // Shifting 16 bits right by 2 leaves 14, so with 0x8000 the fourth group starts with 8, 9, a
    // or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", entropy(), word(), word() >> 4U,
                       0x8000U | word() >> 2U, word(), entropy());
}

bool IsGuid(std::string_view text) {
    constexpr std::string_view FORM = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    return text.size() == FORM.size() && std::ranges::equal(text, FORM, [](char c, char form) {
               return form == '-' ? c == '-' : (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

} // namespace vantrel
