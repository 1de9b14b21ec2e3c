/*
 * Holds the single instantiation that the header declares extern.
 */
#include "data/title/GameConfigRepository.h"

namespace vantrel {

template class ZRepository<GameConfigCollection>;

} // namespace vantrel
