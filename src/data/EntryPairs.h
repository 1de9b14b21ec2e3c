#pragma once

#include "engine/core/Shared.h"

#include <fmt/format.h>

// For a repository's merge. What these throw has the saved document set aside as damaged.
namespace vantrel {

/// What tells an entry from the others of its list: its own id, or else its sector's.
template <class T>
const std::string& EntryKey(const T& entry) {
    if constexpr (requires { entry.Id; })
        return entry.Id;
    else
        return entry.SectorId;
}

template <class T>
struct EntryPair {
    const T& BuiltIn;
    T& Saved;
};

/// Each of a template's entries with the saved one of the same key, which must be there.
template <class T>
std::vector<EntryPair<T>> PairEntries(const SharedList<T>& builtIn, const SharedList<T>& saved) {
    std::vector<EntryPair<T>> pairs;
    for (const Shared<T>& entry : builtIn) {
        const Shared<T> match = FirstWhere(saved, [&](const T& other) { return EntryKey(other) == EntryKey(*entry); });
        if (!match)
            throw Error(fmt::format("The entry \"{}\" is missing", EntryKey(*entry)));
        pairs.push_back({*entry, *match});
    }
    return pairs;
}

/// The same check, where the template has nothing to hand on.
template <class T>
void RequireEntries(const SharedList<T>& builtIn, const SharedList<T>& saved) {
    PairEntries(builtIn, saved);
}

} // namespace vantrel
