#pragma once

#include "engine/assets/Sprite.h"

#include <map>
#include <string_view>

namespace vantrel {

struct Element;

/// The sprites below the assets' "groups" folder, loaded and released a group at a time. See docs/art.md.
class AssetGroups {
public:
    /// The group that is always loaded.
    static constexpr std::string_view BUILT_IN = "BuiltIn";

    static AssetGroups& Instance();

    AssetGroups();
    explicit AssetGroups(std::string folder);

    bool Exists(std::string_view group) const;
    bool IsLoaded(std::string_view group) const { return FindGroup(group) != nullptr; }
    /// Loads are counted, and the last release lets the group go. Throws when it is missing or damaged.
    void Load(std::string_view group);
    void Release(std::string_view group);

    /// All of a loaded group's sprites, by name.
    std::vector<Sprite> Sprites(std::string_view group) const;
    /// Empty when there is none. Without a group, the one loaded last that has the name gives it.
    Sprite Find(std::string_view name) const;
    Sprite Find(std::string_view group, std::string_view name) const;
    /// The same, but these throw.
    Sprite Get(std::string_view name) const;
    Sprite Get(std::string_view group, std::string_view name) const;
    /// The sprites that a template's attribute names. A missing one fails the load with its file and line.
    std::vector<Sprite> Named(const Element& element, std::string_view attribute) const;

private:
    struct Group {
        std::string Name;
        std::map<std::string, Sprite, std::less<>> Sprites;
        int Loads = 1;
    };

    Group Read(std::string_view group) const;
    const Group* FindGroup(std::string_view group) const;
    const Group& LoadedGroup(std::string_view group) const;

    std::string _folder;
    std::vector<Group> _loaded;
};

/// The sprite that a template's attribute names; empty when the attribute is absent or blank.
Sprite ReadSprite(const Element& element, std::string_view attribute);

} // namespace vantrel
