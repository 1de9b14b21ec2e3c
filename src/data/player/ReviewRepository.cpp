/*
 * Holds the explicit instantiation of ZRepository that the header declares extern.
 */
#include "data/player/ReviewRepository.h"

namespace vantrel {

template class ZRepository<ReviewCollection>;

} // namespace vantrel
