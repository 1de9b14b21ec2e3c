/*
 * Instantiates ZRepository for PrestigeCollection, which the header only declares as extern.
 */
#include "data/line/PrestigeRepository.h"

namespace vantrel {

template class ZRepository<PrestigeCollection>;

} // namespace vantrel
