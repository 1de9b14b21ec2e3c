/*
 * Answers whether the offline cash manager is active or durable, and replaces the stored record.
 * Updating keeps the player's data and makes sure that a record exists.
 */
#include "data/player/OfflineCashManagerRepository.h"

namespace vantrel {

template class ZRepository<OfflineCashManagerCollection>;

bool OfflineCashManagerRepository::IsOfflineCashManagerActive() const {
    const Shared<OfflineCashManagerDbo> dbo = GetOfflineCashManagerDbo();
    return dbo && dbo->IsActive;
}

bool OfflineCashManagerRepository::IsOfflineCashManagerDurable() const {
    // The order matters: the collection is tested first, and the record is dereferenced only once
    // the active check has found it.
    return _dboCollection && IsOfflineCashManagerActive() && GetOfflineCashManagerDbo()->IsDurable();
}

void OfflineCashManagerRepository::UpdateOfflineCashManagerDbo(const Shared<OfflineCashManagerDbo>& dbo) {
    DboCollection().OfflineCashManagerDbo = dbo;
}

auto OfflineCashManagerRepository::OnUpdateData(const Collection& local, const Collection& user) -> Collection {
    // Only the version comes from the local data.
    user->Version = local->Version;
    if (!user->OfflineCashManagerDbo)
        user->OfflineCashManagerDbo = Share<OfflineCashManagerDbo>();
    return user;
}

} // namespace vantrel
