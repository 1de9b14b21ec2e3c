/*
 * Reads typed members out of one JSON object and answers a bad one with an InvalidParams error
 * that names its key. The getters look a key up through Member, which relies on Find, and then
 * check limits of their own. The optional ones ask Has first, so a missing or null member gives a
 * default while a wrong type is still refused. Nested views point into the same JSON and copy
 * nothing.
 */
#include "server/core/Payload.h"

#include "server/core/CallError.h"
#include "server/core/Time.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>
#include <cstdint>

namespace vantrel::server {
namespace {

[[noreturn]] void Refuse(const std::string& key, std::string_view expected) {
    throw CallError(ErrorCode::InvalidParams, fmt::format("{} must be {}", key, expected));
}

} // namespace

Payload::Payload(const Json& object) : _object(&object) {
    Require(object.is_object(), "A JSON object was expected");
}

std::string Payload::Text(const std::string& key, std::size_t maxLength) const {
    std::string text = TextOrEmpty(key, maxLength);
    if (text.empty())
        Refuse(key, "given");
    return text;
}

std::string Payload::TextOrEmpty(const std::string& key, std::size_t maxLength) const {
    if (!Has(key))
        return {};
    std::string text = Member(key, &Json::is_string, "a text");
    if (text.size() > maxLength)
        Refuse(key, fmt::format("at most {} bytes long", maxLength));
    return text;
}

std::int64_t Payload::Int(const std::string& key, std::int64_t min, std::int64_t max) const {
    const Json& member = Member(key, &Json::is_number_integer, "a whole number");
    // Compared as the whole numbers that they are: as doubles, 2^63 and the numbers just above it would round down to
    // the largest signed one and pass, and then wrap. A number that the signed type can't hold is above any `max`.
    bool isInRange = false;
    if (member.is_number_unsigned()) {
        const auto number = member.get<std::uint64_t>();
        // The signs are checked before the casts, since a negative bound would turn into a huge
        // unsigned number: with a min of -5, a 3 would be compared with 2^64 - 5 and refused.
        isInRange = max >= 0 && number <= static_cast<std::uint64_t>(max) &&
                    (min <= 0 || number >= static_cast<std::uint64_t>(min));
    } else {
        const auto number = member.get<std::int64_t>();
        isInRange = number >= min && number <= max;
    }
    if (!isInRange)
        Refuse(key, fmt::format("from {} to {}", min, max));
    return member.get<std::int64_t>();
}

std::int64_t Payload::Time(const std::string& key) const {
    const double time = Member(key, &Json::is_number, "a number");
    // Checked before rounding, because llround has no defined result for a number beyond its
    // range.
    if (std::abs(time) > 10'000.0 * 366 * DAY)
        Refuse(key, "a time in milliseconds");
    return std::llround(time);
}

bool Payload::Flag(const std::string& key) const {
    return Has(key) && Member(key, &Json::is_boolean, "true or false").get<bool>();
}

Payload Payload::Object(const std::string& key) const {
    return Payload(Member(key, &Json::is_object, "an object"));
}

Payload Payload::ObjectOrEmpty(const std::string& key) const {
    // Static because the returned view keeps only a pointer, which would dangle if this were a
    // local.
    static const Json empty = Json::object();
    return Has(key) ? Object(key) : Payload(empty);
}

std::vector<Payload> Payload::Objects(const std::string& key) const {
    const Json& list = Member(key, &Json::is_array, "a list");
    // Each element passes through the constructor, so a single one that is not an object refuses
    // the whole list.
    return {list.begin(), list.end()};
}

std::vector<std::string> Payload::Texts(const std::string& key) const {
    std::vector<std::string> texts;
    for (const Json& entry : Member(key, &Json::is_array, "a list")) {
        if (!entry.is_string())
            Refuse(key, "a list of texts");
        texts.push_back(entry);
    }
    return texts;
}

const Json* Payload::Find(std::string key) const {
    auto member = _object->find(key);
    if (member == _object->end()) {
        // The exact spelling wins: "boosterId" is tried only when "BoosterId" is absent, not when
        // it is null.
        key.front() = static_cast<char>(std::tolower(key.front()));
        member = _object->find(key);
    }
    return member == _object->end() || member->is_null() ? nullptr : &*member;
}

const Json& Payload::Member(const std::string& key, bool (Json::*hasType)() const noexcept, const char* type) const {
    const Json* member = Find(key);
    if (!member || !(member->*hasType)())
        Refuse(key, type);
    return *member;
}

} // namespace vantrel::server
