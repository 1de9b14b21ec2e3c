/*
 * Moves the bar each frame by working off the stored fraction at the worker's speed, and raises
 * OnReadyEvent when it fills. The position lives in the Dbo, so SetModel can restore it.
 */
#include "world/worker/WorkerViewSlider.h"

#include "engine/core/Application.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "world/worker/WorkerModel.h"

namespace vantrel {

REGISTER_COMPONENT(WorkerViewSlider);

void WorkerViewSlider::Bind(Binder& scene) {
    scene(".", _slider);
}

void WorkerViewSlider::SetModel(Shared<WorkerModel> model) {
    _workerModel = std::move(model);
    if (!_workerModel->Dbo()->Locked)
        _slider->SetValueWithoutNotify(_workerModel->Dbo()->SliderValue);
}

void WorkerViewSlider::Update() {
    if (!_hasBegun || _fraction <= 0)
        return;
    // At speed 0.5 and a frame of 0.02 s the step is 0.01, or less if less is owed.
    const float step = std::min(_speed * App().DeltaTime(), _fraction);
    _fraction -= step;

    // What a frame carries past the bar's end is dropped.
    float& value = _workerModel->Dbo()->SliderValue;
    const bool isFull = value + step >= 1;
    value = isFull ? 0 : value + step;
    _slider->SetValueWithoutNotify(value);
    if (isFull)
        OnReadyEvent();
}

} // namespace vantrel
