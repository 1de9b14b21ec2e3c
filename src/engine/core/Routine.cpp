/*
 * Drives nested coroutines from the outermost, passing each resume and wait to the innermost.
 */
#include "engine/core/Routine.h"

namespace vantrel {

Routine::~Routine() {
    if (_handle)
        _handle.destroy();
}

bool Routine::Resume() {
    promise_type& promise = _handle.promise();
    do {
        if (promise.Inner && promise.Inner->Resume())
            return true;
        // Cleared first, since the body may await another routine, which the loop then starts in
        // the same call.
        promise.Inner = nullptr;
        _handle.resume();
        if (promise.Thrown)
            std::rethrow_exception(promise.Thrown);
    } while (promise.Inner);
    return !_handle.done();
}

Wait& Routine::Waiting() {
    promise_type& promise = _handle.promise();
    return promise.Inner ? promise.Inner->Waiting() : promise.Waiting;
}

} // namespace vantrel
