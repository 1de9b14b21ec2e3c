/*
 * Shows a rolling frame time, memory use and draw calls on a panel, rewritten each frame while
 * Init has it switched on. Switched off, Update returns at once and takes no samples.
 */
#include "framework/diagnostics/ZProfilerRecorder.h"

#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <numeric>

namespace vantrel {

REGISTER_COMPONENT(ZProfilerRecorder);

namespace {

constexpr size_t MEGABYTE = 1'048'576;

/// What the allocator has reserved.
size_t HeapBytes() {
    // The arena figure leaves out blocks that were mapped singly; hblkhd holds those.
    const auto heap = mallinfo2();
    return heap.arena + heap.hblkhd;
}

size_t ResidentBytes() {
    size_t mappedPages = 0;
    size_t residentPages = 0;
    // The first two fields count pages, not bytes. If the read fails, residentPages stays 0 and so
    // does the result.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

void ZProfilerRecorder::Bind(Binder& scene) {
    scene("TxtStats", _txtStats)("StatsPanel", _statsPanel);
}

void ZProfilerRecorder::Init(bool state) {
    _state = state;
    _statsPanel->SetActive(state);
    // Samples from before a pause must not mix with new ones, so the average starts again.
    _frameSeconds.clear();
}

void ZProfilerRecorder::Update() {
    if (!_state)
        return;
    // The work of the frame before this one, which is complete; not the time between frames, which the frame rate sets.
    _frameSeconds.push_back(App().MainThreadSeconds());
    if (_frameSeconds.size() > FRAME_SAMPLES)
        _frameSeconds.pop_front();
    // The divisions by MEGABYTE are whole-number ones: 1.9 MB shows as 1.
    _txtStats->SetText(fmt::format("Frame Time: {} ms\nGC Memory: {} MB\nSystem Memory: {} MB\nDraw Calls: {}",
                                   FormatFixed(AverageFrameSeconds() * 1000, 1), HeapBytes() / MEGABYTE,
                                   ResidentBytes() / MEGABYTE, App().Store<RenderStats>().DrawCalls));
}

double ZProfilerRecorder::AverageFrameSeconds() const {
    if (_frameSeconds.size() < FRAME_SAMPLES)
        return 0;
    // Fifteen samples that add up to 0.12 s give 0.008, shown as 8 ms.
    return std::accumulate(_frameSeconds.begin(), _frameSeconds.end(), 0.0) / FRAME_SAMPLES;
}

} // namespace vantrel
