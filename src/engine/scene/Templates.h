#pragma once

#include "engine/scene/Element.h"
#include "engine/scene/Node.h"

#include <map>
#include <optional>

namespace vantrel {

/// The XML files below the assets' "scenes" folder, each known by its file name alone. See docs/templates.md.
class Templates {
public:
    static Templates& Instance();

    Templates();

    /// Adds a template, or a <styles> sheet, that has no file.
    void Add(const std::string& name, std::string xml);
    bool Has(std::string_view name) const { return _sources.contains(name); }
    std::vector<std::string> Names() const;
    /// Where a listed template lies, from the assets' folder.
    const std::string& PathOf(const std::string& name) const { return _sources.at(name).Path; }

    /// The template with its includes and styles worked in. Throws with the file and line of a mistake.
    const Element& Get(std::string_view name);

    /// "#RRGGBB", "#RRGGBBAA" or a style sheet's colour, which an opacity may follow: "ink 0.5".
    std::optional<Color> ParseColor(std::string_view text) const;

private:
    struct Source {
        std::string Path;
        std::optional<std::string> Text;
        std::optional<Element> Expanded; ///< Includes worked in; styles not yet, since a user may choose another.
        std::optional<Element> Finished;
        bool IsExpanding = false;
    };

    void AddStyles(const Element& sheet);
    const Element& Expanded(std::string_view name);
    void Expand(Element& element);
    Element Include(Element use);
    void Finish(Element& element) const;

    std::map<std::string, Source, std::less<>> _sources;
    std::map<std::string, Element, std::less<>> _styles;
    std::map<std::string, Color, std::less<>> _colors;
};

/// Builds a template's nodes below a parent. A mistake in it throws and leaves nothing behind.
Node& Instantiate(const Element& source, Node& parent);
Node& Instantiate(std::string_view name, Node& parent);

/// The same, giving a component of the new top node.
template <class T>
T& Instantiate(std::string_view name, Node& parent) {
    Node& node = Instantiate(name, parent);
    T* component = node.GetComponent<T>();
    if (!component) {
        node.Destroy();
        throw Error(fmt::format("The template {} has no {}", name, TypeName(typeid(T))));
    }
    return *component;
}

} // namespace vantrel
