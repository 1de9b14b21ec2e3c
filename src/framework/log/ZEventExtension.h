#pragma once

#include "engine/core/Event.h"

#include <typeinfo>

/// Raises an event that somebody ought to hear: with no listener, the console gets a warning.
namespace vantrel::ZEventExtension {

void WarnUnheard(const std::type_info& sender);

template <class Sender, class Arguments>
void Raise(const Event<Arguments>& handler, const Sender* sender, const std::type_identity_t<Arguments>& args) {
    if (handler.HasHandlers())
        handler(args);
    else
        WarnUnheard(typeid(*sender));
}

template <class Sender>
void Raise(const Event<>& handler, const Sender* sender) {
    if (handler.HasHandlers())
        handler();
    else
        WarnUnheard(typeid(*sender));
}

} // namespace vantrel::ZEventExtension
