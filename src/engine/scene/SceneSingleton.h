#pragma once

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"

namespace vantrel {

/// Makes a component the application's one T: `class Game : public Component, public SceneSingleton<Game>`.
template <class T>
class SceneSingleton {
public:
    /// Throws while there is none.
    static T& Instance() { return *App().Store<Slot>().Instance; }
    static bool HasInstance() { return static_cast<bool>(App().Store<Slot>().Instance); }

protected:
    enum class Lasts { ThisScene, AllScenes };

    /// Call this first in Awake. When there is an instance already, it destroys this one's node and returns false.
    bool BecomeInstance(Lasts lasts = Lasts::AllScenes) {
        T& self = static_cast<T&>(*this);
        if (HasInstance()) {
            self.Node().SetActive(false);
            self.Node().Destroy();
            return false;
        }
        App().Store<Slot>().Instance = self;
        if (lasts == Lasts::AllScenes)
            App().Scene().KeepOnLoad(self.Node());
        return true;
    }

private:
    struct Slot {
        Ref<T> Instance;
    };
};

} // namespace vantrel
