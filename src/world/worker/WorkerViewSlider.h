#pragma once

#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Slider;
class WorkerModel;

/// A worker's production bar. It pays out what the factory's steps add at the worker's own speed, so that products
/// come evenly.
class WorkerViewSlider final : public Component {
public:
    /// The bar was full, and has started over.
    Event<> OnReadyEvent;

    void Bind(Binder& scene) override;

    bool HasInit() const { return static_cast<bool>(_workerModel); }
    bool HasBegun() const { return _hasBegun; }

    void SetModel(Shared<WorkerModel> model);
    /// In bars per second.
    void SetSpeed(double speed) { _speed = static_cast<float>(speed); }
    void IncreaseFraction(double value) { _fraction += static_cast<float>(value); }
    void Begin() { _hasBegun = true; }

private:
    void Update() override;

    Shared<WorkerModel> _workerModel;
    Ref<Slider> _slider;
    float _speed = 0;
    float _fraction = 0; ///< Production that the bar has yet to show.
    bool _hasBegun = false;
};

} // namespace vantrel
