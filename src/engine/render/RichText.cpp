/*
 * Turns marked-up UTF-8 into one record per character or icon, with the size, rise, colour and
 * boldness in force at that point. The text is consumed from the front: TakeTag is tried first,
 * and what it declines goes to TakeCharacter, so an unknown tag comes out as plain characters.
 * Colour, size, rise and boldness have separate stacks, so their tags may overlap without nesting.
 */
#include "engine/render/RichText.h"

#include "engine/assets/AssetGroups.h"
#include "engine/core/Text.h"
#include "engine/scene/Templates.h"

#include <bit>

namespace vantrel {
namespace {

NAMED_ENUM(TagName, Color, Size, VOffset, Sprite, B);

struct Tag {
    TagName Name;
    bool IsClosing;
    std::string_view Value;
};

/// Takes the tag that the text starts with, if it starts with one.
std::optional<Tag> TakeTag(std::string_view& text) {
    const size_t end = text.starts_with('<') ? text.find_first_of("<>", 1) : std::string_view::npos;
    if (end == std::string_view::npos || text[end] != '>')
        return std::nullopt;
    const bool isClosing = text[1] == '/';
    const std::string_view inside = text.substr(0, end).substr(isClosing ? 2 : 1);
    const std::string_view word = inside.substr(0, inside.find_first_of("= "));
    const std::optional<TagName> name = ParseInt(word) ? std::nullopt : ParseEnum<TagName>(word, true);
    if (!name)
        return std::nullopt;

    // For `size="75%"` the word is `size`, and skipping one more character leaves the value, which
    // then loses its quotes. The min keeps substr in range when a tag has no value.
    std::string_view value = Trim(inside.substr(std::min(word.size() + 1, inside.size())));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    text.remove_prefix(end + 1);
    return Tag{*name, isClosing, value};
}

/// Takes one character of UTF-8. A byte that starts none reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
    const auto byte = [&](int index) { return static_cast<unsigned char>(text[index]); };
    const int length = std::countl_one(byte(0));
    // The number of leading one bits is the sequence's length, and the mask strips them: C3 A9 has
    // length 2, so 3 << 6 | 0x29 gives E9.
    char32_t code = byte(0) & (0x7F >> length);
    int taken = 1;
    // Stops at a byte that does not continue the sequence, so a cut one gives a single question
    // mark and the character after it survives.
    for (; taken < length && taken < std::ssize(text) && std::countl_one(byte(taken)) == 1; ++taken)
        code = code << 6 | (byte(taken) & 0x3F);
    text.remove_prefix(taken);
    return length == 0 || (length > 1 && length <= 4 && taken == length) ? code : U'?';
}

/// "30" in design units, or "75%" or "-0.15em" of the font's size.
std::optional<float> ParseLength(std::string_view text, float fontSize) {
    const float unit = text.ends_with('%') ? fontSize / 100 : text.ends_with("em") ? fontSize : 1;
    const std::optional<double> number = ParseDouble(text.substr(0, text.find_first_of("%e")));
    // The negated comparison refuses a NaN as well.
    if (!number || !(std::abs(*number * unit) <= 1000))
        return std::nullopt;
    return static_cast<float>(*number) * unit;
}

std::optional<Color> ParseTagColor(std::string_view text) {
    if (const std::optional<Color> color = Templates::Instance().ParseColor(text))
        return color;
    if (text == "black")
        return TextStyle::INK;
    return text == "white" ? std::optional(Color{}) : std::nullopt;
}

/// The values of the tags of one name that are open, over the value that holds outside them.
template <class T>
class OpenTags {
public:
    explicit OpenTags(T outside) : _values{outside} {}

    // The outside value at the bottom is never popped, so there is a value to read even after
    // stray closing tags.
    T Value() const { return _values.back(); }

    /// A tag whose value made no sense changes nothing, but still pairs with its end.
    void Follow(const Tag& tag, const std::optional<T>& value) {
        if (!tag.IsClosing)
            _values.push_back(value.value_or(Value()));
        else if (_values.size() > 1)
            _values.pop_back();
    }

private:
    std::vector<T> _values;
};

// No value means the style's first sprite, a number is an index into its sprites, and other text
// is a name to look up. An index out of range gives an empty sprite, which ParseRichText drops.
Sprite FindIcon(std::string_view value, const TextStyle& style) {
    const std::optional<int> index = value.empty() ? 0 : ParseInt(value);
    if (!index)
        return AssetGroups::Instance().Find(value);
    return *index >= 0 && *index < std::ssize(style.Sprites) ? style.Sprites[*index] : Sprite();
}

} // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, const TextStyle& style) {
    OpenTags<std::optional<Color>> color(std::nullopt);
    OpenTags<float> size(style.FontSize);
    OpenTags<float> rise(0);
    OpenTags<bool> bold(false);

    std::vector<RichCharacter> characters;
    // Sizes of at least 1 let BreakLines take a line size of 0 to mean that the line holds nothing
    // but blanks.
    const auto add = [&](char32_t code, Sprite icon) {
        characters.push_back(
            {code, std::move(icon), std::max(size.Value(), 1.0f), rise.Value(), color.Value(), bold.Value()});
    };
    while (!text.empty()) {
        const std::optional<Tag> tag = style.ReadsTags ? TakeTag(text) : std::nullopt;
        if (!tag) {
            if (const char32_t code = TakeCharacter(text); code >= ' ' || code == '\n' || code == '\t')
                add(code == '\t' ? U' ' : code, {});
            continue;
        }
        switch (tag->Name) {
        case TagName::Color: {
            const std::optional<Color> named = ParseTagColor(tag->Value);
            // A colour that made no sense is replaced by the open one here, because Follow would
            // take an empty inner optional for a real value.
            color.Follow(*tag, std::make_optional(named ? named : color.Value()));
            break;
        }
        // Percentages refer to the style's size, so nested ones do not multiply; an offset refers
        // to the size open where its tag stands.
        case TagName::Size: size.Follow(*tag, ParseLength(tag->Value, style.FontSize)); break;
        case TagName::VOffset: rise.Follow(*tag, ParseLength(tag->Value, size.Value())); break;
        case TagName::B: bold.Follow(*tag, true); break;
        case TagName::Sprite:
            if (Sprite icon = tag->IsClosing ? Sprite() : FindIcon(tag->Value, style))
                add(0, std::move(icon));
            break;
        }
    }
    return characters;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (TakeTag(text))
            continue;
        // Copying single bytes is enough, since no byte of a longer UTF-8 sequence equals '<'.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

} // namespace vantrel
