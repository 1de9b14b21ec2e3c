#pragma once

#include <string>
#include <vector>

namespace vantrel {

namespace RepositoryDataFileName {

/// The folder of every document that belongs to no sector.
constexpr const char* CommonPath = "Data/Common/";

} // namespace RepositoryDataFileName

namespace RepositoryHelper {

/// The folders of the sectors' documents, in sector order.
inline std::vector<std::string> GetFilePathList() {
    return {"Data/Sectors/Sector_1/", "Data/Sectors/Sector_2/", "Data/Sectors/Sector_3/"};
}

} // namespace RepositoryHelper

namespace ConfigRepositoryHelper {

inline std::vector<std::string> GetConfigFilePathList() {
    std::vector<std::string> paths = RepositoryHelper::GetFilePathList();
    for (std::string& path : paths)
        path += "Config/";
    return paths;
}

} // namespace ConfigRepositoryHelper

} // namespace vantrel
