/*
 * Looks up a template element's attributes and data children, and converts attribute text to typed
 * values. Find and Data mark what they return as read, and the check at the end of instantiation
 * relies on those marks. A Read that cannot convert its text throws through Fail, which names the
 * place and the attribute.
 */
#include "engine/scene/Element.h"

#include "engine/core/Error.h"
#include "engine/core/Text.h"
#include "engine/scene/Templates.h"

namespace vantrel {

void Element::Attribute::Fail(std::string_view problem) const {
    throw Error(fmt::format("{}: {}=\"{}\": {}", Where, Name, Value, problem));
}

void Element::Fail(std::string_view problem) const {
    throw Error(fmt::format("{}: {}", Where, problem));
}

const Element::Attribute* Element::Find(std::string_view name) const {
    for (const Attribute& attribute : Attributes) {
        if (attribute.Name == name) {
            // The mark is set on lookup and not on conversion, so a mere Has counts as reading
            // too.
            attribute.IsRead = true;
            return &attribute;
        }
    }
    return nullptr;
}

std::vector<const Element*> Element::Data(std::string_view tag) const {
    std::vector<const Element*> found;
    for (const Element& child : Children) {
        if (child.Tag == tag) {
            // Marks the child alone. Its attributes and its own children have to be read
            // separately.
            child.IsRead = true;
            found.push_back(&child);
        }
    }
    return found;
}

void Element::Read(const Attribute& attribute, bool& value) {
    if (attribute.Value != "true" && attribute.Value != "false")
        attribute.Fail("expected true or false");
    value = attribute.Value == "true";
}

void Element::Read(const Attribute& attribute, int& value) {
    const std::optional<int> parsed = ParseInt(attribute.Value);
    if (!parsed)
        attribute.Fail("expected a whole number");
    value = *parsed;
}

void Element::Read(const Attribute& attribute, float& value) {
    const std::optional<double> parsed = ParseDouble(attribute.Value);
    if (!parsed)
        attribute.Fail("expected a number");
    value = static_cast<float>(*parsed);
}

void Element::Read(const Attribute& attribute, std::string& value) {
    // An attribute writes a line break as a backslash and an n; here the two characters become
    // one.
    value = ReplaceAll(attribute.Value, "\\n", "\n");
}

void Element::Read(const Attribute& attribute, Vec2& value) {
    std::vector<float> numbers;
    Read(attribute, numbers);
    if (numbers.empty() || numbers.size() > 2)
        attribute.Fail("expected two numbers, or one for both");
    // With a single number, front and back are the same entry: "3" gives {3, 3} and "3 4" gives
    // {3, 4}.
    value = {numbers.front(), numbers.back()};
}

void Element::Read(const Attribute& attribute, Color& value) {
    const std::optional<Color> color = Templates::Instance().ParseColor(attribute.Value);
    if (!color)
        attribute.Fail("expected #RRGGBB, #RRGGBBAA or a colour's name, and perhaps an opacity");
    value = *color;
}

void Element::Read(const Attribute& attribute, std::vector<float>& value) {
    // The old contents go even if a later word fails, and the words before that one are then
    // already stored.
    value.clear();
    for (const std::string& word : Words(attribute.Value)) {
        const std::optional<double> number = ParseDouble(word);
        if (!number)
            attribute.Fail("expected numbers");
        value.push_back(static_cast<float>(*number));
    }
}

void Element::Read(const Attribute& attribute, std::vector<std::string>& value) {
    value = Words(attribute.Value);
}

// Without its hyphens the text is looked up among the enum's names. Fail never returns, so the end
// of the function needs no value.
int Element::ReadEnum(const Attribute& attribute, const EnumTable& table) {
    // "top-left" names TopLeft.
    if (const std::optional<int> value = table.ValueOf(ReplaceAll(attribute.Value, "-", ""), true))
        return *value;
    std::vector<std::string> choices;
    for (const EnumTable::Member& member : table.Members())
        choices.push_back(member.Name);
    attribute.Fail("expected one of " + Join(choices, ", "));
}

} // namespace vantrel
