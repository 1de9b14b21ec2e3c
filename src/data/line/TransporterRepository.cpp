/*
 * Hands the built-in and the saved transporters to RequireEntries on a merge, copying no field
 * itself.
 */
#include "data/line/TransporterRepository.h"

namespace vantrel {

template class ZRepository<TransporterCollection>;

void TransporterRepository::OnMergeData(const Collection& local, const Collection& user) {
    RequireEntries(local->TransporterDboList, user->TransporterDboList);
}

} // namespace vantrel
