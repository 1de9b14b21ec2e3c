#pragma once

#include "data/CommonRepository.h"
#include "data/Lookup.h"
#include "data/abtesting/ABTestingDbo.h"

namespace vantrel {

struct ABTestingCollection : EntityCollection {
    SharedList<ABTestingDbo> ABTestingDboList;

    SharedList<ABTestingDbo> RemoteABTestingDboList;

    void Fields(auto& json) { json(FIELDS(ABTestingDboList)); }
};

extern template class ZRepository<ABTestingCollection>;

/// The player's variants. The A/B testing service owns it, not the repository manager. Every load saves it, and a new
/// version starts from the template.
class ABTestingRepository final : public CommonRepository<ABTestingCollection> {
public:
    /// Both are empty when there is no such record, or when it is of another kind.
    template <class T>
    Shared<T> GetABTestingDbo(std::string_view id) const {
        return FindById(DboCollection().ABTestingDboList, id).template As<T>();
    }

    template <class T>
    Shared<T> GetRemoteABTestingDbo(std::string_view id) const {
        return FindById(DboCollection().RemoteABTestingDboList, id).template As<T>();
    }

private:
    void OnMergeData(const Collection& local, const Collection& user) override;
    void OnInjectData(const Collection& collection) override;

    /// Five tests take the remote values with or without a network; the other eight need one.
    void TakeOfflineValues();
    void TakeOnlineValues();
    /// The test's record, already given the variant, when it or the remote values ask for an update; else empty.
    template <class T>
    Shared<T> StartUpdate(std::string_view id, ABTestingVariant variant, bool isForced = false);
};

} // namespace vantrel
