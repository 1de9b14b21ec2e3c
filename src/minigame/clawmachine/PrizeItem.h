#pragma once

#include "data/minigame/ClawMachineMiniGameData.h"
#include "engine/animation/Tween.h"
#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class Animator;
class Canvas;
class Collider;
class Image;
class Rigidbody;

/// A prize. It lies in the heap until it is collected, and then flies to its counter.
class PrizeItem : public ZBehaviour<PrizeItemData> {
public:
    Event<Ref<PrizeItem>> OnCollectAnimStartEvent;
    Event<Ref<PrizeItem>> OnCollectAnimCompleteEvent;

    void BindBase(Binder& scene) final;

    void SetAnimTargetTransform(vantrel::Node& target) { _targetAnimTransform = target; }
    /// One that is not solid falls through everything.
    void SetSolid(bool isSolid);
    /// It arrives a second and `delay` later.
    void PlayAnimationCollect(float delay);
    /// Ends the flight at once.
    void Arrive();

protected:
    virtual void OnPlayAnimationCollect() {}

    Ref<Collider> _collider;

private:
    void TakeOff();

    Ref<Rigidbody> _body;
    Ref<Animator> _animator;
    Ref<Canvas> _canvas;
    Ref<vantrel::Node> _targetAnimTransform;
    Tween _flight;
};

class PrizeItemDefault final : public PrizeItem {};

/// A product, which turns into a chest when it is won.
class PrizeItemMiniChest final : public PrizeItem {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnPlayAnimationCollect() override;

    Ref<Image> _image;
    Ref<vantrel::Node> _imgSwap;
};

} // namespace vantrel
