/*
 * Holds the explicit instantiation of ZRepository that the header declares extern.
 */
#include "data/player/PlayerRepository.h"

namespace vantrel {

template class ZRepository<PlayerCollection>;

} // namespace vantrel
