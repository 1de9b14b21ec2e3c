#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

/// One element of a template, with its includes and styles already worked in.
/// Whatever no component reads is reported as a mistake.
struct Element {
    struct Attribute {
        std::string Name;
        std::string Value;
        std::string Where; ///< "file:line"
        mutable bool IsRead = false;

        [[noreturn]] void Fail(std::string_view problem) const;
    };

    std::string Tag;
    std::string Where;
    std::vector<Attribute> Attributes;
    std::vector<Element> Children;
    mutable bool IsRead = false;

    const Attribute* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    /// Reads an attribute into a flag, number, text, Vec2, Color, NAMED_ENUM or list of numbers or words.
    /// Without the attribute, the value stays as it is.
    template <class T>
    const Element& Value(std::string_view name, T& value) const {
        if (const Attribute* attribute = Find(name))
            Read(*attribute, value);
        return *this;
    }

    /// The same for an attribute that must be there.
    template <class T>
    T Get(std::string_view name) const {
        if (!Has(name))
            Fail(fmt::format("<{}> needs {}", Tag, name));
        T value{};
        Value(name, value);
        return value;
    }

    /// The children with a tag that describes data, such as <clip>, and not a node.
    std::vector<const Element*> Data(std::string_view tag) const;

    /// What a component works out from this element, made once and shared by all instances of the template.
    template <class T, class Make>
    std::shared_ptr<const T> Cached(Make make) const {
        for (const auto& [type, value] : Cache)
            if (*type == typeid(T))
                return std::static_pointer_cast<const T>(value);
        auto made = std::make_shared<const T>(make());
        Cache.emplace_back(&typeid(T), made);
        return made;
    }

    [[noreturn]] void Fail(std::string_view problem) const;

    mutable std::vector<std::pair<const std::type_info*, std::shared_ptr<const void>>> Cache;

private:
    static void Read(const Attribute& attribute, bool& value);
    static void Read(const Attribute& attribute, int& value);
    static void Read(const Attribute& attribute, float& value);
    static void Read(const Attribute& attribute, std::string& value);
    static void Read(const Attribute& attribute, Vec2& value);
    static void Read(const Attribute& attribute, Color& value);
    static void Read(const Attribute& attribute, std::vector<float>& value);
    static void Read(const Attribute& attribute, std::vector<std::string>& value);
    static int ReadEnum(const Attribute& attribute, const EnumTable& table);

    template <NamedEnum E>
    static void Read(const Attribute& attribute, E& value) {
        value = static_cast<E>(ReadEnum(attribute, EnumTable::Of<E>()));
    }
};

} // namespace vantrel
