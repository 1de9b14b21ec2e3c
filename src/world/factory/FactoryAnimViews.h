#pragma once

#include "engine/core/Event.h"
#include "framework/ui/ZAnimation.h"

namespace vantrel {

class AnimEventHandler;
class Image;
class Particles;

/// Base of the views that only drive the animator of their own node.
class FactoryAnimView : public Component {
public:
    void BindBase(Binder& scene) final;

protected:
    Ref<Animator> _animator;
};

class FactoryPumpAnimView final : public FactoryAnimView {
public:
    void Play() { _animator->SetBool("Play", true); }
    void Stop() { _animator->SetBool("Play", false); }
};

/// The pulses in the hall's pipe, and the belt.
class FactoryPipeLineAnimView final : public FactoryAnimView {
public:
    void Play() { _animator->SetBool("Play", true); }
    void Stop() { _animator->SetBool("Play", false); }
    void Rebind() { _animator->Rebind(); }
    /// Keeps the belt in step with the products on it.
    void SetLineSpeed(float speed) { _animator->Speed = speed; }
};

/// The sector's sky, and the clouds that cross it.
class FactoryCloudsAnimView final : public FactoryAnimView {
public:
    void Bind(Binder& scene) override;
    /// The weather differs by the factory's slot.
    void PlayCloudAnimation(int index) { _animator->SetInteger("ActiveFactory", index); }

private:
    void Start() override;

    Ref<Image> _spriteSky;
    std::vector<Ref<Image>> _spriteCloudList;
};

class FactoryWindAnimView final : public FactoryAnimView {
public:
    void Bind(Binder& scene) override;
    void PlayWindAnimation(int index) { _animator->SetInteger("ActiveFactory", index); }

private:
    void Start() override;

    std::vector<Ref<Image>> _spriteWindList;
};

namespace FactoryUnlockedAnimName {
constexpr std::string_view UNLOCK = "Factory_Unlock";
}

/// The buildings springing up.
class FactoryUnlockedAnimView final : public FactoryAnimView, public ClipListener {
public:
    Event<> OnUnlockFinishedEvent;

    void Play(std::string_view name) { _animator->Play(name); }
    void OnClipEvent(std::string_view name) override;
};

/// The dust and sparkles around a new factory. They play when activated, and deactivate themselves.
class FactorySparkleAnimView final : public Component {
public:
    void Bind(Binder& scene) override;
    void AddEvents();
    void RemoveEvents();
    void StopUnlockSparkles();

private:
    Ref<AnimEventHandler> _animEventHandler;
};

struct FactoryCoinParticleAnimViewData {};

/// The coins that jump out of the sell point.
class FactoryCoinParticleAnimView final : public ZAnimation<FactoryCoinParticleAnimViewData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnBegin() override;
    void OnPlayAnimation(const std::string& name) override;

    Ref<Particles> _coins;
    Ref<Image> _imgCoinSign;
};

} // namespace vantrel
