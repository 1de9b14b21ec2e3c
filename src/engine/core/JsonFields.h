#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Shared.h"

#include <map>
#include <optional>

/// Members that are stored under their own names: `json(FIELDS(Id, Name, Price));`.
#define FIELDS(...) ::vantrel::FieldNames{#__VA_ARGS__}, __VA_ARGS__

namespace vantrel {

struct FieldNames {
    std::string_view List;

    std::string_view TakeFirst();
};

enum class EnumStyle { Number, Name };

/// Walks a record's one field list, to read it or to write it:
///
///     void Fields(auto& json) {
///         json(FIELDS(Id, Price))("Stored Key", Member).ByName("State", State);
///     }
///
/// A field is a flag, number, text, date, NAMED_ENUM, Json or record, or a vector, a map by text or number, an optional
/// or a Shared of one. An empty optional or Shared is null. A missing key leaves its field alone; unknown keys are
/// ignored. A polymorphic base has `virtual void Fields(JsonFields&)` and `static Shared<Base> Create(const Json&)`,
/// which makes an empty record of the right kind.
class JsonFields {
public:
    /// Reads from an object, or writes into one.
    explicit JsonFields(const Json& source);
    JsonFields(Json::Members& target, EnumStyle enums) : _target(&target), _enums(enums) {}

    bool IsReading() const { return _source != nullptr; }

    template <class T>
    JsonFields& operator()(std::string_view key, T& field) {
        return Visit(key, field, _enums);
    }

    template <class... T>
    JsonFields& operator()(FieldNames names, T&... fields) {
        (Visit(names.TakeFirst(), fields, _enums), ...);
        return *this;
    }

    /// An enumeration that is written by its member's name. Either form is always read.
    template <class T>
    JsonFields& ByName(std::string_view key, T& field) {
        return Visit(key, field, EnumStyle::Name);
    }

private:
    template <class T>
    JsonFields& Visit(std::string_view key, T& field, EnumStyle enums);

    const Json* _source = nullptr;
    Json::Members* _target = nullptr;
    EnumStyle _enums = EnumStyle::Number;
};

namespace detail {

template <class T, template <class...> class Template>
constexpr bool IS_A = false;
template <template <class...> class Template, class... Arguments>
constexpr bool IS_A<Template<Arguments...>, Template> = true;

/// Throws the error again with the key in front, so that its message leads to the value.
[[noreturn]] void ThrowWithin(std::string_view key, const JsonError& error);
DateTime ReadDate(const Json& json);
int ReadEnum(const Json& json, const EnumTable& table);

} // namespace detail

template <class T>
Json ToJson(const T& value, EnumStyle enums = EnumStyle::Number) {
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return enums == EnumStyle::Name ? Json(ToString(value)) : Json(static_cast<int>(value));
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.ToString();
    } else if constexpr (detail::IS_A<T, std::optional> || detail::IS_A<T, Shared>) {
        return value ? ToJson(*value, enums) : Json();
    } else if constexpr (detail::IS_A<T, std::vector>) {
        Json array = Json::Array();
        for (const auto& item : value)
            array.Push(ToJson(item, enums));
        return array;
    } else if constexpr (detail::IS_A<T, std::map>) {
        Json object = Json::Object();
        for (const auto& [key, item] : value)
            object.Set(fmt::to_string(key), ToJson(item, enums));
        return object;
    } else {
        Json::Members members;
        JsonFields writer(members, enums);
        const_cast<T&>(value).Fields(writer); // One list serves both ways; a writer changes nothing.
        return Json::Object(std::move(members));
    }
}

/// Reads into an existing value. Throws a JsonError that names the key at fault.
template <class T>
void ReadJson(const Json& json, T& value);

template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

template <class T>
void ReadJson(const Json& json, T& value) {
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::same_as<T, int>) {
        value = json.AsInt();
    } else if constexpr (std::same_as<T, std::int64_t>) {
        value = json.AsInt64();
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.AsDouble());
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.AsString();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(detail::ReadEnum(json, EnumTable::Of<T>()));
    } else if constexpr (std::same_as<T, DateTime>) {
        value = detail::ReadDate(json);
    } else if (json.IsNull()) {
        value = T{};
    } else if constexpr (detail::IS_A<T, std::optional>) {
        value = FromJson<typename T::value_type>(json);
    } else if constexpr (detail::IS_A<T, Shared>) {
        using Record = std::remove_reference_t<decltype(*value)>;
        if constexpr (requires { T(Record::Create(json)); })
            value = Record::Create(json);
        else
            value = Share<Record>();
        JsonFields reader(json);
        value->Fields(reader);
    } else if constexpr (detail::IS_A<T, std::vector>) {
        value.clear();
        for (const Json& item : json.AsArray())
            value.push_back(FromJson<typename T::value_type>(item));
    } else if constexpr (detail::IS_A<T, std::map>) {
        value.clear();
        for (const auto& [key, item] : json.AsObject())
            ReadJson(item, value[FromJson<typename T::key_type>(Json(key))]);
    } else {
        JsonFields reader(json);
        value.Fields(reader);
    }
}

template <class T>
JsonFields& JsonFields::Visit(std::string_view key, T& field, EnumStyle enums) {
    if (_target) {
        _target->emplace_back(key, ToJson(field, enums));
    } else if (const Json* member = _source->Find(key)) {
        try {
            ReadJson(*member, field);
        } catch (const JsonError& error) {
            detail::ThrowWithin(key, error);
        }
    }
    return *this;
}

} // namespace vantrel
