#pragma once

#include "framework/repository/EntityCollection.h"

#include <functional>

namespace vantrel {

enum class ZDataLocation {
    Resource,  ///< The built-in template.
    Persistent ///< The player's saved copy, in the preferences.
};

/// Turns collections into JSON documents and back.
class JsonDataProvider {
public:
    /// Rewrites a document of an older shape before it is read. Writing does not use it.
    using Converter = std::function<Json(Json)>;

    JsonDataProvider() = default;
    explicit JsonDataProvider(Converter converter) : _converter(std::move(converter)) {}

    /// A missing saved copy gives nothing, a missing template an empty collection. An unreadable one throws.
    template <class T>
    Shared<T> Load(const std::string& path, ZDataLocation location) const {
        const std::string text = LoadText(path, location);
        if (text.empty())
            return location == ZDataLocation::Resource ? Share<T>() : nullptr;
        return Parse<T>(text);
    }

    template <class T>
    Shared<T> Parse(std::string_view text) const {
        const Json document = ParseDocument(text);
        Shared<T> collection = Share(FromJson<T>(document));
        collection->Version = document["Version"].AsString();
        return collection;
    }

    /// False when the saved copy was the same.
    template <class T>
    static bool Save(const std::string& path, const std::string& fileName, const T& collection) {
        return SaveText(path + fileName, ToDocument(collection).DumpIndented());
    }

    template <class T>
    static Json ToDocument(const T& collection) {
        Json document = ToJson(collection);
        document.Set("Version", collection.Version.empty() ? Json() : Json(collection.Version));
        return document;
    }

    /// Empty when there is none.
    static std::string LoadText(const std::string& path, ZDataLocation location);

private:
    Json ParseDocument(std::string_view text) const;
    static bool SaveText(const std::string& key, std::string text);

    Converter _converter;
};

namespace JsonValidator {

/// Whether the text is one JSON object or array.
bool IsValidJson(std::string_view strInput);

} // namespace JsonValidator
} // namespace vantrel
