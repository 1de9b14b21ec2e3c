#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

/// A file's bytes; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces a file, making its folders as needed. Throws when that fails, and the old file then stays.
void WriteFile(const std::string& path, std::string_view bytes);

/// The paths of all files below a folder, sorted; none when there is no such folder.
std::vector<std::string> ListFiles(const std::string& folder);

/// The built assets that belong to this program: beside it, or in "share/vantrel" once installed.
std::string FindAssetsFolder();

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

} // namespace vantrel
