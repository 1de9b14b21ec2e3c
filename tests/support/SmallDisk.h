#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace vantrel {

/// A folder on a disk of its own that holds only `mebibytes`, so that a test can fill it. Only root can make one:
/// elsewhere `IsMounted` is false and the test skips.
class SmallDisk {
public:
    explicit SmallDisk(int mebibytes) {
        std::string pattern = std::filesystem::temp_directory_path() / "vantrel-disk-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        Folder = pattern;
        const std::string options = "size=" + std::to_string(mebibytes) + "m,mode=0700";
        IsMounted = geteuid() == 0 && mount("tmpfs", Folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }

    ~SmallDisk() {
        if (IsMounted)
            umount2(Folder.c_str(), MNT_DETACH);
        std::error_code ignored;
        std::filesystem::remove_all(Folder, ignored);
    }

    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// Takes all the room that is left, in a file of its own, until `MakeRoom`.
    void Fill() const {
        std::ofstream filler(Folder / FILLER, std::ios::binary | std::ios::app);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }

    void MakeRoom() const {
        std::error_code ignored;
        std::filesystem::remove(Folder / FILLER, ignored);
    }

    std::uintmax_t Free() const { return std::filesystem::space(Folder).available; }

    std::filesystem::path Folder;
    bool IsMounted = false;

private:
    static constexpr const char* FILLER = "filler";
};

} // namespace vantrel
