/*
 * Marks an object dead while its state lives on for watchers.
 */
#include "engine/core/Object.h"

namespace vantrel {

void Lifetime::Free(State* state) {
    delete state;
}

Object::Object() : _life(new Lifetime::State) {}

Object::~Object() {
    _life._state->Alive = false;
}

} // namespace vantrel
