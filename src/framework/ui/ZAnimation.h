#pragma once

#include "engine/animation/Animator.h"
#include "framework/ui/ZComponent.h"

namespace vantrel {

/// Base of the components that pass the events of their node's clips on to a view.
class ZAnimationEventHandler : public Component, public ClipListener {};

/// A view that plays named animations.
class IZAnimation : public IZComponent {
public:
    void BindBase(Binder& scene) final;

    void Begin() { OnBegin(); }
    void End() { OnEnd(); }
    void Show() final;
    void PlayAnimation(const std::string& name = {}) { OnPlayAnimation(name); }
    void StopAnimation(const std::string& name = {}) { OnStopAnimation(name); }

protected:
    virtual void OnBegin() {}
    virtual void OnEnd() {}
    virtual void OnPlayAnimation(const std::string& /*name*/) {}
    virtual void OnStopAnimation(const std::string& /*name*/) {}

    Ref<Animator> _animator; ///< That of the view's own node, unless Bind links another.
};

template <class TData>
class ZAnimation : public WithData<IZAnimation, TData> {};

} // namespace vantrel
