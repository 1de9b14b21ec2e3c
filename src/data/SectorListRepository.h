#pragma once

#include "data/EntryPairs.h"
#include "data/Lookup.h"
#include "data/RepositoryHelper.h"
#include "framework/repository/ZRepository.h"

namespace vantrel {

/// A document per sector, each holding the one list LIST. The game sees the lists joined, in sector order; an entry
/// is saved into the document that it came from.
template <class TCollection, auto LIST>
class SectorListRepository : public ZRepositoryMulti<TCollection> {
protected:
    const auto& Entries() const { return this->DboCollection().*LIST; }

    auto FindBySectorId(std::string_view sectorId) const {
        return FirstWhere(Entries(), [sectorId](const auto& entry) { return entry.SectorId == sectorId; });
    }

private:
    std::vector<std::string> OnGetPathList() const override { return RepositoryHelper::GetFilePathList(); }

    void OnLoadData(const Shared<TCollection>& document) final {
        std::ranges::copy((*document).*LIST, std::back_inserter(this->DboCollection().*LIST));
    }
};

} // namespace vantrel
