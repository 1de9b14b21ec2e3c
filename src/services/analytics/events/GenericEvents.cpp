/*
 * Defines the conversion of each typed record to a bus event by including the event table with
 * macros that turn its rows into code. Fields without a value are left out of the event.
 */
#include "services/analytics/events/GenericEvents.h"

namespace vantrel {
namespace {

template <class T>
void Add(ZAnalyticEvent& event, const char* name, const std::optional<T>& value) {
    if (!value)
        return;
    // An enum goes in as its name, because the parameter's variant holds only text and numbers.
    if constexpr (NamedEnum<T>)
        event.Parameters.push_back({name, ToString(*value)});
    else
        event.Parameters.push_back({name, *value});
}

} // namespace

// Expands inside the operator's body below, so it relies on the local there being called event.
#define PARAM(Type, Field, name) Add(event, name, Field);
#define EVENT(Class, name, ...)                                                                                        \
    Class::operator ZAnalyticEvent() const {                                                                           \
        ZAnalyticEvent event{.Name = name, .NameParam = NameParam};                                                    \
        __VA_ARGS__                                                                                                    \
        return event;                                                                                                  \
    }
#include "services/analytics/events/GenericEvents.inc"

} // namespace vantrel
