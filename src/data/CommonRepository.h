#pragma once

#include "data/RepositoryHelper.h"
#include "framework/repository/ZRepository.h"

namespace vantrel {

/// A repository whose one document lies in the common folder.
template <class TDboCollection>
class CommonRepository : public ZRepositorySingle<TDboCollection> {
public:
    using ZRepositorySingle<TDboCollection>::ZRepositorySingle;

private:
    std::string OnGetPath() const final { return RepositoryDataFileName::CommonPath; }
};

} // namespace vantrel
