/*
 * Fetches a document's text from the preferences or a built-in file, and turns text into checked
 * JSON for the header's Load and Parse. JsonValidator stands apart: it answers yes or no for a
 * text and logs the mistake it finds.
 */
#include "framework/repository/JsonDataProvider.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/prefs/Preferences.h"

#include <algorithm>

namespace vantrel {
namespace {

/// Whether any list within it has null for an entry.
bool HasGaps(const Json& json) {
    if (json.IsArray())
        return std::ranges::any_of(json.AsArray(), [](const Json& item) { return item.IsNull() || HasGaps(item); });
    // A member may be null, a list entry may not: {"a": null} passes, {"a": [1, null]} does not.
    return json.IsObject() && std::ranges::any_of(json.AsObject(), HasGaps, &Json::Members::value_type::second);
}

/// Refuses what no save writes. Most of it would otherwise pass for an older version, and be dropped without a word.
void RequireDocument(const Json& document) {
    if (!document.IsObject())
        throw JsonError("a document must be an object");
    if (const Json* version = document.Find("Version"); !version || !(version->IsString() || version->IsNull()))
        throw JsonError("Version is missing");
    // Version is known to be there by now, so a size of 1 means that no other field is.
    if (document.AsObject().size() == 1)
        throw JsonError("it holds nothing but its version");
    if (HasGaps(document))
        throw JsonError("a list holds an empty entry");
}

} // namespace

std::string JsonDataProvider::LoadText(const std::string& path, ZDataLocation location) {
    if (location == ZDataLocation::Persistent)
        return Prefs().GetString(path);
    // A file that cannot be read counts as empty text, which Load turns into an empty collection.
    return ReadFile(App().AssetPath(path + ".json")).value_or("");
}

Json JsonDataProvider::ParseDocument(std::string_view text) const {
    Json document = Json::Parse(text);
    RequireDocument(document);
    // The check comes before the converter, so documents of an older shape must pass it too.
    return _converter ? _converter(std::move(document)) : document;
}

bool JsonDataProvider::SaveText(const std::string& key, std::string text) {
    return Prefs().SetString(key, std::move(text));
}

bool JsonValidator::IsValidJson(std::string_view strInput) {
    const std::string_view text = Trim(strInput);
    // A bare number or string fails here, without a message in the log.
    if (!(text.starts_with('{') && text.ends_with('}')) && !(text.starts_with('[') && text.ends_with(']')))
        return false;
    const std::optional<std::string> mistake = Json::FindMistake(text);
    if (mistake)
        Console::Log(*mistake);
    return !mistake;
}

} // namespace vantrel
