/*
 * Parses, converts and writes JSON values. A parse sends the library's events to a handler:
 * Builder stacks a container for each open list or object and hands it to its parent when it ends,
 * while MistakeFinder applies the same depth rule and builds nothing. A handler stops the parse by
 * returning false and leaves the reason in Mistake, which Parse throws and FindMistake returns.
 * Writing recurses through Write and WriteList, where the depth also chooses between compact and
 * indented text. The As methods convert between kinds where they can and end in ThrowNot where
 * they cannot.
 */
#include "engine/core/Json.h"

#include "engine/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

using Parsed = nlohmann::ordered_json;

// The most lists and objects that may be open around a value. A 65th may still open inside 64
// others, but only to stay empty: a value in it has 65 around it and is refused.
constexpr int MAX_DEPTH = 64;
// Takes the place of a depth and is handed down unchanged, so that no level breaks lines.
constexpr int COMPACT = -1;

std::string Describe(const Parsed::exception& error) {
    // Drops the bracketed error code that the library puts before its message. Without a bracket,
    // npos + 1 wraps to 0 and the whole message stays.
    const std::string_view message = error.what();
    return std::string(Trim(message.substr(message.find(']') + 1)));
}

/// Follows a parse without keeping anything, and stops it at a mistake or where Convert would find it too deep.
class MistakeFinder final : public nlohmann::json_sax<Parsed> {
public:
    std::optional<std::string> Mistake;

    bool null() override { return IsShallowEnough(); }
    bool boolean(bool) override { return IsShallowEnough(); }
    bool number_integer(number_integer_t) override { return IsShallowEnough(); }
    bool number_unsigned(number_unsigned_t) override { return IsShallowEnough(); }
    bool number_float(number_float_t, const string_t&) override { return IsShallowEnough(); }
    bool string(string_t&) override { return IsShallowEnough(); }
    bool binary(binary_t&) override { return IsShallowEnough(); }
    bool start_object(std::size_t) override { return Open(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        Mistake = Describe(error);
        return false;
    }

private:
    /// A value inside as many lists and objects as are open.
    bool IsShallowEnough() {
        if (_depth <= MAX_DEPTH)
            return true;
        Mistake = "JSON is nested too deeply";
        return false;
    }

    bool Open() {
        const bool isShallowEnough = IsShallowEnough();
        ++_depth;
        return isShallowEnough;
    }

    bool Close() {
        --_depth;
        return true;
    }

    int _depth = 0;
};

/// Builds the value as the parse goes, without a tree of the parser's own in between.
class Builder final : public nlohmann::json_sax<Parsed> {
public:
    std::optional<std::string> Mistake;

    // Moves the result out, so it can be taken once, after the parse.
    Json Take() { return std::move(_top); }

    bool null() override { return Add(Json()); }
    bool boolean(bool value) override { return Add(Json(value)); }
    bool number_integer(number_integer_t value) override { return Add(Json(std::int64_t{value})); }
    bool number_unsigned(number_unsigned_t value) override {
        // Whole numbers without a minus sign arrive here. From 9223372036854775808 on they do not
        // fit the signed type and become doubles, which may round their last digits.
        return value > INT64_MAX ? Add(Json(static_cast<double>(value))) : Add(Json(static_cast<std::int64_t>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(Json(value)); }
    bool string(string_t& value) override { return Add(Json(std::move(value))); }
    bool binary(binary_t&) override { return Add(Json()); }
    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& name) override {
        _open.back().Key = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        Mistake = Describe(error);
        return false;
    }

private:
    // A list or object still being read. Only Items or Members fills, by its kind; Key is the name
    // whose value comes next, and waits here while nested containers with keys of their own are
    // read.
    struct Container {
        bool IsObject = false;
        Json::Members Members;
        Json::Items Items;
        std::string Key;
    };

    bool IsShallowEnough() {
        if (_open.size() <= MAX_DEPTH)
            return true;
        Mistake = "JSON is nested too deeply";
        return false;
    }

    // Takes every finished value, plain or container, into the innermost open container, or as the
    // result when none is open.
    bool Add(Json value) {
        if (!IsShallowEnough())
            return false;
        if (_open.empty()) {
            _top = std::move(value);
            return true;
        }
        Container& container = _open.back();
        if (!container.IsObject) {
            container.Items.push_back(std::move(value));
            return true;
        }
        // A name given twice keeps its first place and takes its last value.
        const auto same = std::ranges::find(container.Members, container.Key, &std::pair<std::string, Json>::first);
        if (same != container.Members.end())
            same->second = std::move(value);
        else
            container.Members.emplace_back(std::move(container.Key), std::move(value));
        return true;
    }

    bool Open(bool isObject) {
        if (!IsShallowEnough())
            return false;
        _open.push_back({.IsObject = isObject});
        return true;
    }

    bool Close() {
        // Taken off the stack before Add, so that it lands in its parent rather than in itself,
        // and is checked at the same depth as when it opened.
        Container container = std::move(_open.back());
        _open.pop_back();
        return Add(container.IsObject ? Json::Object(std::move(container.Members))
                                      : Json::Array(std::move(container.Items)));
    }

    std::vector<Container> _open;
    Json _top;
};

void WriteString(std::string& out, const std::string& text) {
    // Printable ASCII without quotes and backslashes needs no escapes and is copied as it is. Any
    // other text goes through the library, which replaces invalid UTF-8 instead of throwing.
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(text, isPlain))
        out.append(1, '"').append(text).append(1, '"');
    else
        out += Parsed(text).dump(-1, ' ', false, Parsed::error_handler_t::replace);
}

void WriteDouble(std::string& out, double value) {
    // JSON has no number for infinity or NaN, so they are written as texts.
    if (!std::isfinite(value)) {
        WriteString(out, FormatFixed(value, 0));
        return;
    }
    const size_t start = out.size();
    fmt::format_to(std::back_inserter(out), "{}", value);
    // Keeps a double from being read back as a whole number: "3" becomes "3.0", while "1e+20"
    // stays. The search begins at this number, as earlier output may hold points of its own.
    if (out.find_first_of(".e", start) == std::string::npos)
        out += ".0";
}

// Writes the brackets at `depth` and the entries one level deeper, by two spaces a level: at depth
// 0 the entries are indented by 2 and the closing bracket by none.
template <class List, class WriteEntry>
void WriteList(std::string& out, const List& list, std::string_view brackets, int depth, WriteEntry writeEntry) {
    const auto breakLine = [&](int indent) {
        if (depth != COMPACT)
            out.append(1, '\n').append(2 * static_cast<size_t>(indent), ' ');
    };
    out += brackets[0];
    for (const auto& entry : list) {
        // The first entry is known by its address, so the list must be contiguous and the loop
        // must go by reference.
        if (&entry != list.data())
            out += ',';
        breakLine(depth + 1);
        writeEntry(entry, depth == COMPACT ? COMPACT : depth + 1);
    }
    // An empty list stays together as [] or {}, even when indented.
    if (!list.empty())
        breakLine(depth);
    out += brackets[1];
}

} // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
// Goes through the float's shortest text, so that 0.1f is kept as 0.1 and not as the
// 0.10000000149011612 that plain widening gives.
Json::Json(float value) : _value(ParseDouble(fmt::to_string(value)).value_or(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json Json::Array(Items items) {
    Json json;
    json._value = std::move(items);
    return json;
}

Json Json::Object(Members members) {
    Json json;
    json._value = std::move(members);
    return json;
}

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The returned flag adds nothing: each handler method that returns false has set Mistake
    // first.
    Parsed::sax_parse(text, &builder);
    if (builder.Mistake)
        throw JsonError(*builder.Mistake);
    return builder.Take();
}

std::optional<std::string> Json::FindMistake(std::string_view text) {
    MistakeFinder finder;
    Parsed::sax_parse(text, &finder);
    return finder.Mistake;
}

std::string Json::Dump() const {
    std::string out;
    Write(out, COMPACT);
    return out;
}

std::string Json::DumpIndented() const {
    std::string out;
    Write(out, 0);
    return out;
}

void Json::Write(std::string& out, int depth) const {
    if (IsNull())
        out += "null";
    else if (IsBool())
        out += AsBool() ? "true" : "false";
    else if (IsInteger())
        out += fmt::format_int(AsInt64()).c_str();
    else if (IsNumber())
        WriteDouble(out, AsDouble());
    else if (IsString())
        WriteString(out, std::get<std::string>(_value));
    else if (IsArray())
        WriteList(out, AsArray(), "[]", depth, [&](const Json& item, int inner) { item.Write(out, inner); });
    else
        WriteList(out, AsObject(), "{}", depth, [&](const auto& member, int inner) {
            WriteString(out, member.first);
            out += depth == COMPACT ? ":" : ": ";
            member.second.Write(out, inner);
        });
}

// A whole number is true unless it is 0, and "true" and "false" count in any case. Other texts
// throw, "1" among them.
bool Json::AsBool() const {
    if (const bool* flag = std::get_if<bool>(&_value))
        return *flag;
    if (IsInteger())
        return AsInt64() != 0;
    if (IsString() && (EqualsIgnoreCase(AsString(), "true") || EqualsIgnoreCase(AsString(), "false")))
        return EqualsIgnoreCase(AsString(), "true");
    ThrowNot("true or false");
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    // 3000000000 passes AsInt64 but throws here rather than wrap to a negative number.
    if (!std::in_range<int>(value))
        ThrowNot("a 32-bit number");
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
    if (const auto* integer = std::get_if<std::int64_t>(&_value))
        return *integer;
    // Casting a double outside the 64-bit range is undefined, hence the bound. 5.0 gives 5, while
    // 5.5 falls through and throws; NaN fails the comparison with itself, and infinity fails the
    // bound.
    if (const auto* real = std::get_if<double>(&_value); real && *real == std::trunc(*real) && std::abs(*real) < 0x1p63)
        return static_cast<std::int64_t>(*real);
    if (const auto parsed = IsString() ? ParseInt64(AsString()) : std::nullopt)
        return *parsed;
    ThrowNot("a whole number");
}

double Json::AsDouble() const {
    if (const auto* real = std::get_if<double>(&_value))
        return *real;
    if (IsInteger())
        return static_cast<double>(AsInt64());
    if (const auto parsed = IsString() ? ParseDouble(AsString()) : std::nullopt)
        return *parsed;
    ThrowNot("a number");
}

// Null gives an empty text, and other plain values their JSON form: the whole number 3 gives "3",
// the double 3 gives "3.0".
std::string Json::AsString() const {
    if (const auto* text = std::get_if<std::string>(&_value))
        return *text;
    if (IsArray() || IsObject())
        ThrowNot("a text");
    return IsNull() ? "" : Dump();
}

// The reference points into this value, so it must not outlive it or be kept across a change.
const Json::Items& Json::AsArray() const {
    if (!IsArray())
        ThrowNot("a list");
    return std::get<Items>(_value);
}

const Json::Members& Json::AsObject() const {
    if (!IsObject())
        ThrowNot("an object");
    return std::get<Members>(_value);
}

// An exact name wins over one that differs in case, wherever they stand, which takes two passes:
// with "ID" before "id", looking for "id" finds the second.
const Json* Json::Find(std::string_view key) const {
    if (!IsObject())
        return nullptr;
    for (const auto& [name, value] : AsObject())
        if (name == key)
            return &value;
    for (const auto& [name, value] : AsObject())
        if (EqualsIgnoreCase(name, key))
            return &value;
    return nullptr;
}

// A missing member reads as null, and so does any member of a value that is no object, so lookups
// can be chained: ["a"]["b"] is null where there is no "a".
const Json& Json::operator[](std::string_view key) const {
    static const Json missing;
    const Json* member = Find(key);
    return member ? *member : missing;
}

// Names match exactly here, unlike in Find: setting "id" beside "ID" adds a second member. A
// replaced member keeps its place. The returned reference may dangle once another member is added.
Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject())
        ThrowNot("an object");
    Members& members = std::get<Members>(_value);
    for (auto& [name, old] : members)
        if (name == key)
            return old = std::move(value);
    return members.emplace_back(key, std::move(value)).second;
}

void Json::Push(Json item) {
    if (!IsArray())
        ThrowNot("a list");
    std::get<Items>(_value).push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // Kinds and order count: the whole number 1 differs from the double 1.0, and so do two objects
    // with the same members in another order.
    return _value == other._value;
}

void Json::ThrowNot(std::string_view wanted) const {
    // Lists, objects and texts are named by kind only, which keeps their contents out of the
    // message; other values are shown, as in "expected a whole number, found 5.5".
    const std::string found = IsArray() ? "a list" : IsObject() ? "an object" : IsString() ? "a text" : Dump();
    throw JsonError(fmt::format("expected {}, found {}", wanted, found));
}

} // namespace vantrel
