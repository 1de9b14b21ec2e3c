// Small behaviours for trying things out, all of them in the scene "BehaviourTest". A key acts as it is released.

#include "engine/animation/Animator.h"
#include "engine/core/Console.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "framework/util/RendererExtensions.h"
#include "framework/util/ZDoubleExtension.h"
#include "services/resources/ResourceService.h"

namespace vantrel {
namespace {

bool WasReleased(Key key) {
    return Input::Instance().WasReleased(key);
}

/// Sets the triggers of a worker's animator and of a ship's.
class AnimTest final : public Component {
public:
    void Bind(Binder& scene) override { scene("Worker", _animator)("Ship", _animatorShip); }

private:
    void Update() override {
        Trigger(Key::S, *_animator, "Sleep");
        Trigger(Key::W, *_animator, "Work");
        Trigger(Key::I, *_animator, "Idle");
        Trigger(Key::A, *_animatorShip, "Enter");
        Trigger(Key::D, *_animatorShip, "Exit");
        Trigger(Key::F, *_animatorShip, "End");
    }

    static void Trigger(Key key, Animator& animator, std::string_view trigger) {
        if (WasReleased(key))
            animator.SetTrigger(trigger);
    }

    Ref<Animator> _animator;
    Ref<Animator> _animatorShip;
};

/// Logs how amounts are written.
class CurrencyTest final : public Component {
    static constexpr std::pair<Key, double> AMOUNTS[] = {
        {Key::X, 10},   {Key::C, 100},  {Key::V, 2000}, {Key::B, 30000},     {Key::N, 100000},
        {Key::M, 1e6},  {Key::A, 1e7},  {Key::S, 1e8},  {Key::D, 1e9},       {Key::F, 1e10},
        {Key::G, 1e11}, {Key::H, 1e12}, {Key::J, 1e13}, {Key::K, 1e14},      {Key::L, 1e15},
        {Key::Q, 1e16}, {Key::W, 1e17}, {Key::E, 1e18}, {Key::R, 1.6321e19}, {Key::T, 1e308},
    };

    void Awake() override { _resources = Node().AddComponent<ResourceService>(); }

    void Update() override {
        if (WasReleased(Key::Z))
            if (const Element* source = _resources->GetResource("Test"))
                Instantiate(*source, Node());
        for (const auto& [key, amount] : AMOUNTS)
            if (WasReleased(key))
                Console::Log(ZDoubleExtension::FormatDouble(amount));
        if (WasReleased(Key::Y))
            Console::Log(std::to_string('A' % 65));
    }

    Ref<ResourceService> _resources;
};

/// Complains in every frame in which its node has no corner in the area.
class AreaRectTestController final : public Component {
public:
    void Bind(Binder& scene) override { scene("../../Area", _area); }

private:
    void Update() override {
        if (!RendererExtensions::IsVisibleFrom(Node(), *_area))
            Console::Log("NOT VISIBLE!!!!");
    }

    Ref<vantrel::Node> _area;
};

} // namespace

REGISTER_COMPONENT(AnimTest);
REGISTER_COMPONENT(CurrencyTest);
REGISTER_COMPONENT(AreaRectTestController);

} // namespace vantrel
