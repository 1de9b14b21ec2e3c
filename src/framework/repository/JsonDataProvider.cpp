#include "framework/repository/JsonDataProvider.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/prefs/Preferences.h"

namespace vantrel {

std::string JsonDataProvider::LoadText(const std::string& path, ZDataLocation location) {
    if (location == ZDataLocation::Persistent)
        return Prefs().GetString(path);
    return ReadFile(App().AssetPath(path + ".json")).value_or("");
}

Json JsonDataProvider::ParseDocument(std::string_view text) const {
    Json document = Json::Parse(text);
    if (!document.IsObject())
        throw JsonError("a document must be an object");
    return _converter ? _converter(std::move(document)) : document;
}

void JsonDataProvider::SaveText(const std::string& key, std::string text) {
    Prefs().SetString(key, std::move(text));
}

bool JsonValidator::IsValidJson(std::string_view strInput) {
    const std::string_view text = Trim(strInput);
    if (!(text.starts_with('{') && text.ends_with('}')) && !(text.starts_with('[') && text.ends_with(']')))
        return false;
    try {
        Json::Parse(text);
        return true;
    } catch (const JsonError& error) {
        Console::Log(error.what());
        return false;
    }
}

} // namespace vantrel
