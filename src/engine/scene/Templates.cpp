/*
 * Turns XML into element trees from which nodes can be built. The constructor reads style sheets
 * at once but only notes where templates lie; a template is parsed when it is first needed. Get
 * then works in two stages, each cached in the template's Source: Expanded resolves repeats and
 * includes, recursing through Include, and Finish applies styles to a copy. Includes take the
 * expanded stage, so that a user's attributes are in place before styles fill the gaps.
 */
#include "engine/scene/Templates.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"

#include <pugixml.hpp>

#include <charconv>

namespace vantrel {
namespace {

constexpr std::string_view TEMPLATE_ENDING = ".xml";
constexpr std::string_view STYLES_ENDING = ".styles.xml";

/// Turns XML text into elements that know where they stand.
class XmlReader {
public:
    XmlReader(std::string_view path, std::string_view text) : _path(path), _text(text) {}

    Element Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(_text.data(), _text.size());
        // A file that could not be read arrives as empty text, which pugixml rejects for want of a
        // document element, so it fails here as well.
        if (!result)
            throw Error(fmt::format("{}: {}", Where(result.offset), result.description()));
        return Convert(document.document_element());
    }

private:
    Element Convert(pugi::xml_node xml) {
        Element element;
        element.Tag = xml.name();
        element.Where = Where(xml.offset_debug());
        for (const pugi::xml_attribute attribute : xml.attributes())
            element.Attributes.push_back({attribute.name(), attribute.value(), element.Where});
        for (const pugi::xml_node child : xml.children()) {
            if (child.type() == pugi::node_element)
                element.Children.push_back(Convert(child));
            else // Rich text is easier to write in CDATA than in an attribute.
                element.Attributes.push_back({"text", std::string(Trim(child.value())), element.Where});
        }
        return element;
    }

    std::string Where(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", _path, 1 + std::ranges::count(_text.substr(0, offset), '\n'));
    }

    std::string_view _path;
    std::string_view _text;
};

std::optional<Element::Attribute> TakeAttribute(Element& element, std::string_view name) {
    const auto found = std::ranges::find(element.Attributes, name, &Element::Attribute::Name);
    if (found == element.Attributes.end())
        return std::nullopt;
    Element::Attribute attribute = std::move(*found);
    element.Attributes.erase(found);
    return attribute;
}

/// A size that was meant as a length must not be added to the parent's once a user stretches that axis.
void DropStretchedSize(Element& element, std::string_view anchor) {
    const auto size = std::ranges::find(element.Attributes, "size", &Element::Attribute::Name);
    if (size == element.Attributes.end() || !anchor.starts_with("fill") || Words(size->Value).empty())
        return;
    const std::vector<std::string> sides = Words(size->Value);
    const bool keepsWidth = anchor == "fill-left" || anchor == "fill-center" || anchor == "fill-right";
    const bool keepsHeight = !keepsWidth && anchor != "fill";
    // With a size of "300 80", "fill-left" gives "300 0", "fill-top" gives "0 80" and "fill" gives
    // "0 0". A single word serves as both front and back.
    size->Value = fmt::format("{} {}", keepsWidth ? sides.front() : "0", keepsHeight ? sides.back() : "0");
}

void Override(Element& element, Element::Attribute attribute) {
    if (attribute.Name == "anchor")
        DropStretchedSize(element, attribute.Value);
    // Components add up; everything else is replaced.
    if (const auto old = TakeAttribute(element, attribute.Name); old && attribute.Name == "component")
        attribute.Value = old->Value + ' ' + attribute.Value;
    element.Attributes.push_back(std::move(attribute));
}

/// The nearest element at or below `top` that passes the test.
Element* FindNearest(Element& top, const std::function<bool(const Element&)>& test) {
    std::vector<Element*> queue{&top};
    // Breadth first, which is what makes the result the nearest. The queue grows as it is walked,
    // hence the index.
    for (size_t i = 0; i < queue.size(); ++i) {
        if (test(*queue[i]))
            return queue[i];
        for (Element& child : queue[i]->Children)
            queue.push_back(&child);
    }
    return nullptr;
}

/// Applies `Label.text="OK"`, or `Price.Label.text`, to the element that it names.
void OverrideWithin(Element& top, Element::Attribute attribute) {
    std::vector<std::string> names = Split(attribute.Name, '.');
    Element* target = &top;
    for (size_t i = 0; i + 1 < names.size(); ++i) {
        // Each name is sought below the previous match, never at it, so `Price.Label.text` finds
        // Price, then a Label inside it. A name without a dot skips this loop and applies to the
        // top element.
        target = FindNearest(*target, [&](const Element& element) {
            const Element::Attribute* name = element.Find("name");
            return &element != target && name && name->Value == names[i];
        });
        if (!target)
            attribute.Fail("the template has no node named " + names[i]);
    }
    attribute.Name = std::move(names.back());
    Override(*target, std::move(attribute));
}

bool IsSlot(const Element& element) {
    return element.Tag == "slot";
}

/// Puts a user's children where the template has its <slot/>, or else at the end.
void FillSlot(Element& top, std::vector<Element> content) {
    Element* holder =
        FindNearest(top, [](const Element& element) { return std::ranges::any_of(element.Children, IsSlot); });
    std::vector<Element>& siblings = (holder ? *holder : top).Children;
    auto place = std::ranges::find_if(siblings, IsSlot);
    if (holder)
        place = siblings.erase(place);
    // Without a holder there is no slot among the top's children either, so place is already their
    // end. With one, erase has returned the spot where the slot stood. Only this slot is filled;
    // Finish removes the others.
    siblings.insert(place, content.begin(), content.end());
}

void Number(Element& element, int index) {
    for (Element::Attribute& attribute : element.Attributes)
        attribute.Value = ReplaceAll(attribute.Value, "{i}", std::to_string(index));
    for (Element& child : element.Children)
        Number(child, index);
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t rgba = 0;
    // Parsing stops at the first character that is no hex digit, so the whole text must have been
    // consumed.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), rgba, 16).ptr != text.data() + text.size())
        return std::nullopt;
    // Six digits become opaque: "#FF0000" turns into 0xFF0000FF, whose channels are 1, 0, 0 and 1.
    if (text.size() == 7)
        rgba = rgba << 8 | 0xFF;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

Templates& Templates::Instance() {
    return App().Store<Templates>();
}

Templates::Templates() {
    const std::string assets = App().AssetPath("");
    for (const std::string& file : ListFiles(assets + "scenes")) {
        const std::string path = file.substr(assets.size());
        // Tested first, because a style sheet's name ends with ".xml" too.
        if (path.ends_with(STYLES_ENDING)) {
            AddStyles(XmlReader(path, ReadFile(file).value_or("")).Read());
        } else if (path.ends_with(TEMPLATE_ENDING)) {
            // For "scenes/ui/Shop.xml" the start is 10 and the name "Shop". Without a slash, npos
            // + 1 wraps round to 0.
            const size_t start = path.rfind('/') + 1;
            const std::string name = path.substr(start, path.size() - start - TEMPLATE_ENDING.size());
            if (const auto [entry, isNew] = _sources.emplace(name, Source{path}); !isNew)
                throw Error(fmt::format("{} and {} have the same name", entry->second.Path, path));
        }
    }
}

void Templates::Add(const std::string& name, std::string xml) {
    // A sheet is parsed now, a template only when it is first used, so mistakes in its XML show up
    // then.
    if (Trim(xml).starts_with("<styles"))
        AddStyles(XmlReader(name, xml).Read());
    else if (!_sources.emplace(name, Source{name + ".xml", std::move(xml)}).second)
        throw Error("There is a template named " + name + " already");
}

std::vector<std::string> Templates::Names() const {
    std::vector<std::string> names;
    names.reserve(_sources.size());
    for (const auto& [name, source] : _sources)
        names.push_back(name);
    return names;
}

void Templates::AddStyles(const Element& sheet) {
    for (Element entry : sheet.Children) {
        const auto name = entry.Get<std::string>("name");
        if (entry.Tag == "color") {
            // Looks among the colours added so far, so a colour may be defined by an earlier one,
            // as in "ink 0.5".
            const std::optional<Color> color = ParseColor(entry.Get<std::string>("value"));
            if (!color || !_colors.emplace(name, *color).second)
                entry.Fail("the colour " + name + " is malformed, or there is one of that name already");
        } else {
            // Left in, the style's own name would be handed to elements that have none.
            TakeAttribute(entry, "name");
            if (entry.Tag != "style" || !_styles.emplace(name, entry).second)
                entry.Fail("expected a <color> or a <style> with a new name");
        }
    }
}

std::optional<Color> Templates::ParseColor(std::string_view text) const {
    const std::vector<std::string> words = Words(text);
    if (words.empty() || words.size() > 2)
        return std::nullopt;
    const auto named = _colors.find(words[0]);
    const std::optional<Color> color = named != _colors.end() ? named->second : ParseHexColor(words[0]);
    const std::optional<double> opacity = words.size() == 2 ? ParseDouble(words[1]) : 1.0;
    if (!color || !opacity)
        return std::nullopt;
    // The opacity scales the colour's own alpha: "#00000080 0.5" ends up at about 0.25.
    return color->WithAlpha(color->A * static_cast<float>(*opacity));
}

const Element& Templates::Get(std::string_view name) {
    const Element& expanded = Expanded(name);
    std::optional<Element>& finished = _sources.find(name)->second.Finished;
    if (!finished) {
        // Works on a copy, because includes still need the unstyled tree. If Finish throws,
        // nothing is cached and the next call tries again.
        Element element = expanded;
        Finish(element);
        finished = std::move(element);
    }
    return *finished;
}

const Element& Templates::Expanded(std::string_view name) {
    const auto entry = _sources.find(name);
    if (entry == _sources.end())
        throw Error(fmt::format("There is no template named {}", name));
    Source& source = entry->second;
    if (source.Expanded)
        return *source.Expanded;

    const std::string text = source.Text ? *source.Text : ReadFile(App().AssetPath(source.Path)).value_or("");
    Element element = XmlReader(source.Path, text).Read();
    // The template's name is only a default: a name given by a `<use>` replaces it in Include.
    if (!element.Has("name"))
        element.Attributes.push_back({"name", entry->first, element.Where});
    // Marks the template while its includes are resolved. If A uses B and B uses A, Include meets
    // A with the flag up and fails instead of recursing for ever.
    source.IsExpanding = true;
    try {
        Expand(element);
    } catch (const Error&) {
        // With the flag left up, a later include of this template would be reported as including
        // itself, which hides the real mistake.
        source.IsExpanding = false;
        throw;
    }
    source.IsExpanding = false;
    return source.Expanded.emplace(std::move(element));
}

void Templates::Expand(Element& element) {
    // The children are taken out and rebuilt one by one, since a repeat may turn one into several,
    // or into none when it is 0.
    for (Element& child : std::exchange(element.Children, {})) {
        int count = 1;
        child.Value("repeat", count);
        const bool isRepeated = TakeAttribute(child, "repeat").has_value();
        for (int i = 0; i < count; ++i) {
            Element& copy = element.Children.emplace_back(child);
            // Comes before Expand, so that an include receives the finished numbers: a repeat of 3
            // yields 0, 1 and 2. It reaches all descendants, so in nested repeats the outer index
            // claims each {i} first.
            if (isRepeated)
                Number(copy, i);
            Expand(copy);
        }
    }
    // The children are expanded by now, so what goes into the slot is already resolved.
    if (element.Tag == "use")
        element = Include(std::move(element));
}

Element Templates::Include(Element use) {
    const auto name = use.Get<std::string>("template");
    const auto entry = _sources.find(name);
    if (entry == _sources.end() || entry->second.IsExpanding)
        use.Find("template")->Fail(entry == _sources.end() ? "there is no such template" : "it includes itself");
    // What remains on the `<use>` is applied as overrides, and this one is not meant for the
    // template.
    TakeAttribute(use, "template");

    Element included = Expanded(name);
    included.Where = use.Where;
    // Anchors go first, so that they leave the user's own sizes alone.
    std::ranges::stable_partition(use.Attributes, [](const auto& own) { return own.Name.ends_with("anchor"); });
    for (Element::Attribute& attribute : use.Attributes)
        OverrideWithin(included, std::move(attribute));
    // Follows the overrides, so that their names are looked up among the template's nodes and not
    // in the user's content.
    FillSlot(included, std::move(use.Children));
    return included;
}

void Templates::Finish(Element& element) const {
    // An element's own attributes beat its styles, a later style an earlier one, and a style those it builds on.
    const Element::Attribute list = TakeAttribute(element, "style").value_or(Element::Attribute{});
    // A stack, taken from the back. Attributes are only added where missing, so whoever comes
    // first wins. For "a b", where b builds on c, the order is b, c, a, since c is pushed on top
    // of a.
    std::vector<std::string> pending = Words(list.Value);
    for (size_t applied = 0; !pending.empty(); ++applied) {
        const auto style = _styles.find(pending.back());
        // Styles that build on each other would never empty the stack, so the number applied is
        // capped: with 3 styles, the fourteenth step fails.
        if (style == _styles.end() || applied > 4 * _styles.size())
            list.Fail("the style " + pending.back() + " does not exist, or builds on itself");
        pending.pop_back();
        for (const Element::Attribute& attribute : style->second.Attributes) {
            if (attribute.Name == "style")
                std::ranges::move(Words(attribute.Value), std::back_inserter(pending));
            else if (std::ranges::count(element.Attributes, attribute.Name, &Element::Attribute::Name) == 0)
                element.Attributes.push_back(attribute);
        }
        // Unlike attributes, a style's children add up. They join before the recursion below, so
        // their own styles are applied too.
        element.Children.insert(element.Children.end(), style->second.Children.begin(), style->second.Children.end());
    }

    std::erase_if(element.Children, IsSlot);
    for (Element& child : element.Children)
        Finish(child);
}

} // namespace vantrel
