/*
 * Finds the Screen in the application's store and reads the size off the scene's root node.
 */
#include "engine/input/Screen.h"

#include "engine/core/Application.h"

namespace vantrel {

Screen& Screen::Instance() {
    return App().Store<Screen>();
}

Vec2 Screen::Size() {
    return App().Scene().Root().Size();
}

} // namespace vantrel
