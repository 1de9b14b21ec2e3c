/*
 * Splits a FIELDS list into keys and does the parts of reading a record that need no template.
 */
#include "engine/core/JsonFields.h"

#include "engine/core/Text.h"

namespace vantrel {

std::string_view FieldNames::TakeFirst() {
    const std::string_view name = List.substr(0, List.find(','));
    // The last name has no comma to skip: "Id, Name" leaves " Name", then an empty list.
    List.remove_prefix(std::min(name.size() + 1, List.size()));
    return Trim(name);
}

JsonFields::JsonFields(const Json& source) : _source(&source) {
    source.AsObject(); // Throws for anything else.
}

namespace detail {

// Each enclosing field adds its key in turn, giving a path such as "Reward: Amount: ...".
void ThrowWithin(std::string_view key, const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", key, error.what()));
}

DateTime ReadDate(const Json& json) {
    if (const std::optional<DateTime> date = DateTime::Parse(json.AsString()))
        return *date;
    throw JsonError("expected a date, found " + json.Dump());
}

int ReadEnum(const Json& json, const EnumTable& table) {
    if (const std::optional<int> value = table.ValueOf(json.AsString(), true))
        return *value;
    throw JsonError(json.Dump() + " is not one of its choices");
}

} // namespace detail
} // namespace vantrel
