#pragma once

#include "engine/core/Error.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vantrel {

/// Text that is not JSON, or JSON of another shape than was asked for.
class JsonError : public Error {
public:
    using Error::Error;
};

/// A JSON value. Objects keep their members in order. Records are read and written through JsonFields.h.
class Json {
public:
    using Items = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(bool value);
    Json(int value) : Json(std::int64_t{value}) {}
    Json(std::int64_t value);
    /// Kept as the shortest decimal that reads back to the same float: 0.1f is written "0.1".
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json Array(Items items = {});
    static Json Object(Members members = {});
    static Json Parse(std::string_view text);
    /// Why Parse would refuse the text, or nothing where it would take it. Several times quicker than parsing, since it
    /// builds nothing.
    static std::optional<std::string> FindMistake(std::string_view text);

    /// Without any white space, or indented by two blanks. Whole doubles keep their ".0".
    std::string Dump() const;
    std::string DumpIndented() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Items>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }

    /// Numbers and flags may come as text, and text as a number, a flag or null (empty). Anything else throws.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    std::string AsString() const;
    const Items& AsArray() const;
    const Members& AsObject() const;

    /// The member of that name, or failing that of that name in other letter case; null when there is none.
    const Json* Find(std::string_view key) const;
    /// The same as a value: a missing member reads as JSON null.
    const Json& operator[](std::string_view key) const;

    /// Adds or replaces a member of an object, and returns it.
    Json& Set(std::string_view key, Json value);
    void Push(Json item);

    bool operator==(const Json& other) const;

private:
    void Write(std::string& out, int depth) const;
    [[noreturn]] void ThrowNot(std::string_view wanted) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> _value;
};

} // namespace vantrel
