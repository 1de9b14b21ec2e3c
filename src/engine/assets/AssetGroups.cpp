/*
 * Loads groups of sprites from folders that each hold an atlas.json and its pages, and finds
 * sprites in them by name. Load counts its callers and reads a group only on the first call, and
 * Release drops it on the last. Reading checks every page file and sprite entry at once, but
 * decodes a page's pixels only on first use. The loaded groups stay in the order of loading, which
 * the search by name depends on.
 */
#include "engine/assets/AssetGroups.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Text.h"
#include "engine/scene/Element.h"

#include <zlib.h>

#include <filesystem>

namespace vantrel {
namespace {

struct PageEntry {
    std::string File;
    int Width = 0;
    int Height = 0;

    void Fields(auto& json) { json("file", File)("width", Width)("height", Height); }
};

struct SpriteEntry {
    // An atlas entry that names no page keeps -1, which LiesOn refuses.
    int Page = -1;
    PixelRect Area;
    std::vector<int> Border;
    int Turns = 1; ///< 4 for one that looks alike turned by a quarter, 0 for one that looks alike turned at all.

    void Fields(auto& json) {
        json("page", Page)("x", Area.X)("y", Area.Y)("width", Area.Width)("height", Area.Height)("border", Border)(
            "turns", Turns);
    }

    bool LiesOn(const std::vector<PageEntry>& pages) const {
        // The size is subtracted from the page's instead of added to the position, so that a huge
        // position cannot overflow. On a page 256 wide, an area 64 wide may start at 192 at the
        // latest.
        return Page >= 0 && Page < std::ssize(pages) && !Area.IsEmpty() && Area.X >= 0 && Area.Y >= 0 &&
               Area.X <= pages[Page].Width - Area.Width && Area.Y <= pages[Page].Height - Area.Height;
    }

    bool HasMiddle() const {
        // The count comes first, as the rest needs four numbers. The strict comparison leaves at
        // least one pixel between opposite borders: in a width of 10, 4 and 5 pass but 4 and 6 do
        // not.
        return Border.size() == 4 && std::ranges::min(Border) >= 0 && Border[0] < Area.Width - Border[2] &&
               Border[1] < Area.Height - Border[3];
    }
};

std::uint32_t ReadBigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    // Bytes are taken as unsigned, since a negative char would set all the higher bits.
    for (const unsigned char byte : bytes.substr(0, 4))
        number = number << 8 | byte;
    return number;
}

/// Whether every chunk is there and matches its checksum. That is far quicker than decoding, which waits for the
/// page's first use.
bool IsIntactPng(std::string_view file) {
    constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1A\n";
    constexpr size_t FRAME = 12; // The length and the type before a chunk's data, and the checksum after it.
    if (!file.starts_with(SIGNATURE))
        return false;
    for (file.remove_prefix(SIGNATURE.size()); file.size() >= FRAME;) {
        const size_t length = ReadBigEndian(file);
        // The loop guarantees FRAME bytes, so the subtraction cannot wrap around, however large
        // the length claims to be.
        if (length > file.size() - FRAME)
            return false;
        // The checksum covers the type and the data but not the length. For 13 bytes of data,
        // these are the 17 bytes from offset 4, and the checksum follows at 21.
        const std::string_view chunk = file.substr(4, length + 4);
        if (crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size()) !=
            ReadBigEndian(file.substr(length + 8)))
            return false;
        if (chunk.starts_with("IEND"))
            return true;
        file.remove_prefix(length + FRAME);
    }
    // The data ran out before the closing chunk, so the file was cut short.
    return false;
}

Shared<SpritePage> OpenPage(const std::string& folder, const PageEntry& entry) {
    const std::string path = folder + "/" + entry.File;
    if (!std::filesystem::is_regular_file(path))
        throw Error(entry.File + " is missing");
    if (!IsIntactPng(ReadFile(path).value_or("")))
        throw Error(entry.File + " is not an intact picture");
    // The function keeps its own copies of the path and entry, as it runs long after this call,
    // when the page is first used.
    return Share(SpritePage([path, entry] {
        Bitmap pixels = Bitmap::LoadPng(path);
        // The sprites' areas were checked against the size in the atlas, so a picture of another
        // size would make them wrong.
        if (pixels.Width != entry.Width || pixels.Height != entry.Height)
            throw Error(fmt::format("The picture {} is not of the size that its atlas gives", path));
        return pixels;
    }));
}

} // namespace

AssetGroups& AssetGroups::Instance() {
    return App().Store<AssetGroups>();
}

AssetGroups::AssetGroups() : AssetGroups(App().AssetPath("groups")) {}

AssetGroups::AssetGroups(std::string folder) : _folder(std::move(folder)) {
    // Loaded first, the built-in group is the last one searched, so other groups can replace its
    // sprites by name.
    Load(BUILT_IN);
}

bool AssetGroups::Exists(std::string_view group) const {
    // A name with a slash is refused, in keeping with Named, which takes a slash as the end of a
    // group's name.
    return !Contains(group, "/") && std::filesystem::exists(fmt::format("{}/{}/atlas.json", _folder, group));
}

void AssetGroups::Load(std::string_view group) {
    // A group that is loaded again keeps its place in the search order. A new one is read before
    // it is added, so a failure leaves the list as it was.
    if (const auto loaded = std::ranges::find(_loaded, group, &Group::Name); loaded != _loaded.end())
        ++loaded->Loads;
    else
        _loaded.push_back(Read(group));
}

void AssetGroups::Release(std::string_view group) {
    const auto loaded = std::ranges::find(_loaded, group, &Group::Name);
    // The built-in group is ruled out before its count is touched, and a group that is not loaded
    // is ignored. Two loads need two releases.
    if (loaded != _loaded.end() && group != BUILT_IN && --loaded->Loads == 0)
        _loaded.erase(loaded);
}

std::vector<Sprite> AssetGroups::Sprites(std::string_view group) const {
    std::vector<Sprite> sprites;
    for (const auto& [name, sprite] : LoadedGroup(group).Sprites)
        sprites.push_back(sprite);
    return sprites;
}

Sprite AssetGroups::Find(std::string_view name) const {
    // Goes from the newest group to the oldest, so that of two sprites with one name the later
    // loaded group's is found.
    for (auto group = _loaded.rbegin(); group != _loaded.rend(); ++group)
        if (const auto found = group->Sprites.find(name); found != group->Sprites.end())
            return found->second;
    return {};
}

Sprite AssetGroups::Find(std::string_view group, std::string_view name) const {
    const Group* loaded = FindGroup(group);
    if (!loaded)
        return {};
    const auto found = loaded->Sprites.find(name);
    return found != loaded->Sprites.end() ? found->second : Sprite();
}

Sprite AssetGroups::Get(std::string_view name) const {
    if (Sprite sprite = Find(name))
        return sprite;
    std::vector<std::string> groups;
    for (const Group& group : _loaded)
        groups.push_back(group.Name); // NOLINT(performance-inefficient-vector-operation): only for the error
    throw Error(fmt::format("There is no sprite {} in the loaded groups ({})", name, Join(groups, ", ")));
}

Sprite AssetGroups::Get(std::string_view group, std::string_view name) const {
    // LoadedGroup throws first when the group itself is not loaded, so that the error below only
    // ever means a missing sprite.
    if (Sprite sprite = Find(LoadedGroup(group).Name, name))
        return sprite;
    throw Error(fmt::format("There is no sprite {} in the group {}", name, group));
}

std::vector<Sprite> AssetGroups::Named(const Element& element, std::string_view attribute) const {
    std::vector<std::string> names;
    element.Value(attribute, names);
    std::vector<Sprite> sprites;
    try {
        for (const std::string& name : names) {
            // "hud/star" looks for "star" in the group "hud" alone, while "star" searches all
            // loaded groups. Only the first slash divides.
            const size_t slash = name.find('/');
            sprites.push_back(slash == std::string::npos ? Get(name)
                                                         : Get(name.substr(0, slash), name.substr(slash + 1)));
        }
    } catch (const Error& error) {
        // Reports the error at the attribute. It is there, since a lookup fails only for a name
        // that was read from it.
        element.Find(attribute)->Fail(error.what());
    }
    return sprites;
}

AssetGroups::Group AssetGroups::Read(std::string_view name) const {
    // Checked outside the try block, so that an unknown group is not reported as a damaged one.
    if (!Exists(name))
        throw Error(fmt::format("There is no asset group {} in {}", name, _folder));
    const std::string folder = fmt::format("{}/{}", _folder, name);
    try {
        const Json atlas = Json::Parse(ReadFile(folder + "/atlas.json").value_or(""));
        const auto entries = FromJson<std::vector<PageEntry>>(atlas["pages"]);
        SharedList<SpritePage> pages;
        // Pages are opened in the atlas's order, because sprites refer to them by index.
        for (const PageEntry& entry : entries)
            pages.push_back(OpenPage(folder, entry));

        Group group{std::string(name)};
        for (const auto& [spriteName, json] : atlas["sprites"].AsObject()) {
            const auto entry = FromJson<SpriteEntry>(json);
            // Must come before the border and the page are used below, as it proves that there are
            // four border numbers and that the page index is in range.
            if (!entry.LiesOn(entries) || !entry.HasMiddle())
                throw Error(spriteName + " has an impossible place or border");
            if (entry.Turns != 1 && entry.Turns != 4 && entry.Turns != 0)
                throw Error(
                    fmt::format("{} has {} turns, where a sprite has 1, 4 or 0 for any", spriteName, entry.Turns));
            const SpriteBorder border{entry.Border[0], entry.Border[1], entry.Border[2], entry.Border[3]};
            group.Sprites.emplace(spriteName, SpriteData{spriteName, pages[entry.Page], entry.Area, border,
                                                         entry.Turns == 4, entry.Turns == 0});
        }
        return group;
    } catch (const Error& error) {
        throw Error(fmt::format("The asset group in {} is damaged: {}", folder, error.what()));
    }
}

// The pointer leads into the list of loaded groups, so use it before the next Load or Release.
const AssetGroups::Group* AssetGroups::FindGroup(std::string_view group) const {
    const auto loaded = std::ranges::find(_loaded, group, &Group::Name);
    return loaded != _loaded.end() ? &*loaded : nullptr;
}

const AssetGroups::Group& AssetGroups::LoadedGroup(std::string_view group) const {
    const Group* loaded = FindGroup(group);
    if (!loaded)
        throw Error(fmt::format("The asset group {} is not loaded", group));
    return *loaded;
}

// A missing attribute and an empty list both give an empty sprite; more than one name is an error.
Sprite ReadSprite(const Element& element, std::string_view attribute) {
    if (!element.Has(attribute))
        return {};
    const std::vector<Sprite> sprites = AssetGroups::Instance().Named(element, attribute);
    if (sprites.size() > 1)
        element.Find(attribute)->Fail("expected one sprite");
    return sprites.empty() ? Sprite() : sprites.front();
}

} // namespace vantrel
