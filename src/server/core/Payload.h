#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vantrel::server {

using Json = nlohmann::json;

/// A checked view of a JSON object that a player sent; the object must outlive it. A member that is missing, of the
/// wrong type or out of range refuses the call. Keys may begin in lower case, and a null member counts as missing.
class Payload {
public:
    static constexpr std::size_t MAX_ID_LENGTH = 128;

    explicit Payload(const Json& object);

    bool Has(const std::string& key) const { return Find(key) != nullptr; }

    /// A text that is not empty.
    std::string Text(const std::string& key, std::size_t maxLength = MAX_ID_LENGTH) const;
    /// A text that may be empty or missing.
    std::string TextOrEmpty(const std::string& key, std::size_t maxLength = MAX_ID_LENGTH) const;
    std::int64_t Int(const std::string& key, std::int64_t min = 0,
                     std::int64_t max = std::numeric_limits<std::int32_t>::max()) const;
    /// Milliseconds, whole or not, within ten thousand years either way.
    std::int64_t Time(const std::string& key) const;
    /// False when missing.
    bool Flag(const std::string& key) const;

    Payload Object(const std::string& key) const;
    Payload ObjectOrEmpty(const std::string& key) const;
    std::vector<Payload> Objects(const std::string& key) const;
    std::vector<std::string> Texts(const std::string& key) const;

    const Json& Raw() const { return *_object; }

private:
    const Json* Find(std::string key) const;
    const Json& Member(const std::string& key, bool (Json::*hasType)() const noexcept, const char* type) const;

    const Json* _object;
};

} // namespace vantrel::server
