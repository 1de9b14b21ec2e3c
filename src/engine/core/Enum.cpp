/*
 * Builds a table of names and numbers from an enum's member list and looks it up both ways. Where
 * members share a value or name, the first one declared wins.
 */
#include "engine/core/Enum.h"

#include "engine/core/Text.h"

namespace vantrel {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& member : Split(declaration, ',')) {
        const std::vector<std::string> sides = Split(member, '=');
        if (sides.size() > 1)
            // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a value that is not a number fails loudly
            next = ParseInt(sides[1]).value();
        // Counting goes on from a given value: "A,B=5,C" yields 0, 5 and 6.
        _members.push_back({std::string(Trim(sides[0])), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Member& member : _members)
        if (member.Value == value)
            return member.Name;
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name, bool ignoreCase) const {
    for (const Member& member : _members)
        if (ignoreCase ? EqualsIgnoreCase(member.Name, name) : member.Name == name)
            return member.Value;
    // Reads back the number that NameOf writes for a value without a member.
    return ParseInt(name);
}

} // namespace vantrel
