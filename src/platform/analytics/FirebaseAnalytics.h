#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <functional>

namespace vantrel {

NAMED_ENUM(FirebaseDependencyStatus, Available, Unavailable);

/// An event's parameters, in order. The service knows three kinds of value.
class FirebaseParameters {
public:
    void Add(std::string name, const std::string& value) { _members.emplace_back(std::move(name), value); }
    void Add(std::string name, int value) { _members.emplace_back(std::move(name), value); }
    void Add(std::string name, double value) { _members.emplace_back(std::move(name), value); }

    Json ToJson() const { return Json::Object(_members); }

private:
    Json::Members _members;
};

/// The service for the game's own events. This stand-in writes them to the journal.
class FirebaseAnalytics final : public Object {
public:
    /// What the dependency check will find.
    FirebaseDependencyStatus Dependencies = FirebaseDependencyStatus::Available;

    /// True from a successful dependency check until the release.
    bool HasDefaultApp() const { return _hasDefaultApp; }
    void ReleaseDefaultApp() { _hasDefaultApp = false; }
    /// Answers on the next frame.
    void CheckDependencies(std::function<void(FirebaseDependencyStatus)> onChecked);

    void SetCollectionEnabled(bool enabled) { _isCollecting = enabled; }
    void SetUserId(const std::string& id) { _user.Set("id", id); }
    void SetSignUpMethod(const std::string& method) { _user.Set("sign_up_method", method); }
    void LogEvent(const std::string& name, const FirebaseParameters& parameters) const;

private:
    Json _user = Json::Object();
    bool _hasDefaultApp = false;
    bool _isCollecting = true;
};

} // namespace vantrel
