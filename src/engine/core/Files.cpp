/*
 * Reads, replaces and lists files, finds the assets folder and owns temporary folders. A write
 * goes to a draft beside its target, which is renamed over the target only once it is complete.
 */
#include "engine/core/Files.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vantrel {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    // An error here needs no check: without the folder the draft cannot be opened, and the write
    // throws below.
    fs::create_directories(fs::path(path).parent_path(), error);

    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the
    // rename.
    file.close();
    if (file)
        fs::rename(draft, path, error);
    if (!file || error) {
        fs::remove(draft, error);
        throw Error("Cannot write " + path);
    }
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    // Given an error code, a folder that cannot be opened yields the end iterator, and the loop is
    // skipped.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file())
            paths.push_back(entry.path().string());
    std::ranges::sort(paths);
    return paths;
}

std::string FindAssetsFolder() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& folder : {programs / "assets", programs.parent_path() / "share/vantrel"})
        if (fs::is_directory(folder))
            return folder.string();
    throw Error("Cannot find the game's assets beside " + programs.string());
}

TemporaryFolder::TemporaryFolder() : _path((fs::temp_directory_path() / "vantrel-XXXXXX").string()) {
    // Fills in the six X's in place, so _path then holds the real name.
    if (!mkdtemp(_path.data()))
        throw Error("Cannot make the temporary folder " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace vantrel
