/*
 * Keeps the record of the offline cash manager in a collection of its own. Reads go through the
 * getter, and both changing and clearing go through UpdateOfflineCashManagerDbo.
 */
#pragma once

#include "data/CommonRepository.h"
#include "data/EntitlementDbo.h"

namespace vantrel {

struct OfflineCashManagerCollection : EntityCollection {
    // The type is qualified because the member has the same name and hides it inside the struct.
    Shared<vantrel::OfflineCashManagerDbo> OfflineCashManagerDbo;

    void Fields(auto& json) { json(FIELDS(OfflineCashManagerDbo)); }
};

extern template class ZRepository<OfflineCashManagerCollection>;

/// The player's hire of the manager who keeps the factories earning for longer offline.
class OfflineCashManagerRepository final : public CommonRepository<OfflineCashManagerCollection> {
public:
    /// May be empty.
    Shared<OfflineCashManagerDbo> GetOfflineCashManagerDbo() const { return DboCollection().OfflineCashManagerDbo; }
    bool IsOfflineCashManagerActive() const;
    bool IsOfflineCashManagerDurable() const;

    void UpdateOfflineCashManagerDbo(const Shared<OfflineCashManagerDbo>& dbo);
    // Stores a new default record, not an empty pointer, so the getter still returns an object
    // afterwards.
    void ClearOfflineCashManagerDbo() { UpdateOfflineCashManagerDbo(Share<OfflineCashManagerDbo>()); }

private:
    Collection OnUpdateData(const Collection& local, const Collection& user) override;
};

} // namespace vantrel
