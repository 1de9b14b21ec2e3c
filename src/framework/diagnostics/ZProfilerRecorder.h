#pragma once

#include "engine/scene/SceneSingleton.h"

#include <deque>

namespace vantrel {

class Text;

/// The statistics panel that the debug options switch on: the template "ZProfilerRecorder".
class ZProfilerRecorder final : public Component, public SceneSingleton<ZProfilerRecorder> {
public:
    void Bind(Binder& scene) override;

    void Init(bool state);

private:
    static constexpr size_t FRAME_SAMPLES = 15;

    void Awake() override { BecomeInstance(); }
    void Update() override;
    /// 0 until all the samples are in.
    double AverageFrameSeconds() const;

    Ref<Text> _txtStats;
    Ref<vantrel::Node> _statsPanel;
    std::deque<double> _frameSeconds;
    bool _state = false;
};

} // namespace vantrel
