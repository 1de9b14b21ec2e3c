/*
 * Holds the explicit instantiation of ZRepository that the header declares extern.
 */
#include "data/player/CurrencyRepository.h"

namespace vantrel {

template class ZRepository<CurrencyCollection>;

} // namespace vantrel
