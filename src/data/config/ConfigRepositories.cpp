#include "data/config/ConfigRepositories.h"

namespace vantrel {

template class ZRepository<BaseStationConfigCollection>;
template class ZRepository<FactoryConfigCollection>;
template class ZRepository<TransporterConfigCollection>;
template class ZRepository<WorkerConfigCollection>;
template class ZRepository<ProductConfigCollection>;
template class ZRepository<SectorConfigCollection>;

} // namespace vantrel
