#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members' names are known at run time, to JSON, templates and `fmt::format`:
/// `NAMED_ENUM(SectorState, UnLocked = 1, Available, Processing);`. Values are whole-number literals.
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name;                                                                                                   \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) {                                                \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    enum class Name { __VA_ARGS__ }

namespace vantrel {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumDeclaration(value);
};

/// The members of one enumeration, in declaration order.
class EnumTable {
public:
    struct Member {
        std::string Name;
        int Value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Member>& Members() const { return _members; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, bool ignoreCase) const;

private:
    std::vector<Member> _members;
};

/// The member's name; the number's digits for a value that has none.
template <NamedEnum E>
std::string ToString(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

/// The member of that name or number; nothing for any other text.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = EnumTable::Of<E>().ValueOf(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTable::Of<E>().Members())
        values.push_back(static_cast<E>(member.Value));
    return values;
}

} // namespace vantrel

template <vantrel::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(vantrel::ToString(value), context);
    }
};
