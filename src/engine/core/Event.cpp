/*
 * Keeps an event's handlers in a shared list that each change replaces with a new one, so that a
 * raise goes on walking the list it took. Adding and removing start from a copy of the handlers
 * whose owners still live, which sheds the dead ones on the way. Dispatch asks again just before
 * each call, since an earlier handler may have ended a later one's owner.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace vantrel {

void EventBase::Append(Handler handler) {
    std::vector<Handler> handlers = LivingHandlers();
    handlers.push_back(std::move(handler));
    _handlers = std::make_shared<std::vector<Handler>>(std::move(handlers));
}

void EventBase::Erase(const Lifetime& owner, const MethodBytes& method) {
    std::vector<Handler> handlers = LivingHandlers();
    const auto latest = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& handler) {
        return handler.Owner == owner && handler.Method == method;
    });
    if (latest == handlers.rend())
        return;
    // A reverse iterator's base lies one past its element, so the base of the next one is the
    // element itself: for the last of three, index 2.
    handlers.erase(std::next(latest).base());
    _handlers = std::make_shared<std::vector<Handler>>(std::move(handlers));
}

void EventBase::RemoveAll(const Object* owner) {
    std::vector<Handler> handlers = LivingHandlers();
    std::erase_if(handlers, [&](const Handler& handler) { return handler.Owner == owner->Life(); });
    _handlers = std::make_shared<std::vector<Handler>>(std::move(handlers));
}

bool EventBase::HasHandlers() const {
    return _handlers && std::ranges::any_of(*_handlers, [](const Handler& handler) { return handler.Owner.IsAlive(); });
}

void EventBase::Dispatch(const void* argument) const {
    // A handler may destroy this event: nothing below touches it again.
    const auto handlers = _handlers;
    if (!handlers)
        return;
    for (const Handler& handler : *handlers)
        if (handler.Owner.IsAlive())
            handler.Call(handler, argument);
}

std::vector<EventBase::Handler> EventBase::LivingHandlers() const {
    std::vector<Handler> living;
    if (_handlers) {
        living.reserve(_handlers->size() + 1);
        for (const Handler& handler : *_handlers)
            if (handler.Owner.IsAlive())
                living.push_back(handler);
    }
    return living;
}

} // namespace vantrel
