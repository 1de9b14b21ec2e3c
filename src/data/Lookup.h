#pragma once

#include "engine/core/Shared.h"

#include <fmt/format.h>

namespace vantrel {

/// The first data object with that `Id`; empty when there is none.
template <class T, class Key>
Shared<T> FindById(const SharedList<T>& list, const Key& id) {
    return FirstWhere(list, [&id](const T& dbo) { return dbo.Id == id; });
}

/// The same for one without which its document is damaged. Throws when there is none.
template <class T, class Key>
Shared<T> RequireById(const SharedList<T>& list, const Key& id) {
    if (Shared<T> dbo = FindById(list, id))
        return dbo;
    throw Error(fmt::format("{} {} is missing", TypeName(typeid(T)), id));
}

} // namespace vantrel
