/*
 * Runs routines on behalf of components. Start runs a routine straight away up to its first wait;
 * after that OnFrame resumes it once its time is up and its condition holds, or OnEndOfFrame does
 * if it waits for the end of the frame. Stopped and finished tasks stay in _tasks, skipped, until
 * OnEndOfFrame sweeps them out.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Application.h"

#include <optional>

namespace vantrel {

struct Scheduled::Task {
    Ref<Component> Owner;
    Routine Body;
    std::optional<unsigned> Epoch; ///< A delayed call has none, and so outlasts a deactivation.
    std::int64_t ResumedInFrame = 0;
    bool IsOver = false;
};

namespace {

// Frame times are floats: without this, six frames of 1/60 s could fall short of 0.1 s.
constexpr double TOLERANCE = 1e-6;

void Resume(Scheduled::Task& task) {
    task.ResumedInFrame = App().FrameCount();
    bool goesOn = false;
    Guarded([&] { goesOn = task.Body.Resume(); });
    // A Stop from within the body has already set IsOver, which must survive a body that would go
    // on.
    task.IsOver = task.IsOver || !goesOn;
}

bool IsMet(Scheduled::Task& task, const std::function<bool()>& condition) {
    try {
        return !condition || condition();
    } catch (const std::exception& exception) {
        Console::Exception(exception);
        task.IsOver = true;
        return false;
    }
}

Routine Delay(double seconds, Action call) {
    co_await Seconds(seconds);
    call();
}

} // namespace

bool Scheduled::IsRunning() const {
    const std::shared_ptr<Task> task = _task.lock();
    return task && Scheduler::IsRunning(*task);
}

void Scheduled::Stop() {
    if (const std::shared_ptr<Task> task = _task.lock())
        task->IsOver = true;
}

Scheduler::Scheduler() {
    App().On(Phase::Routines).Add(this, &Scheduler::OnFrame);
    App().On(Phase::EndOfFrame).Add(this, &Scheduler::OnEndOfFrame);
}

Scheduled Scheduler::Start(Component& owner, Routine routine) {
    const auto task =
        std::make_shared<Scheduled::Task>(Scheduled::Task{owner, std::move(routine), owner._routineEpoch});
    _tasks.push_back(task);
    Resume(*task);
    return Scheduled(task);
}

Scheduled Scheduler::CallAfter(Component& owner, double seconds, Action call) {
    Scheduled scheduled = Start(owner, Delay(seconds, std::move(call)));
    // Relies on the first resume starting no other task, since back() must still be the one that
    // Start pushed.
    _tasks.back()->Epoch.reset();
    return scheduled;
}

bool Scheduler::IsRunning(const Scheduled::Task& task) {
    // A changed epoch on the owner ends the routines started under the old one.
    return !task.IsOver && task.Owner && (!task.Epoch || task.Epoch == task.Owner->_routineEpoch);
}

void Scheduler::OnFrame(float deltaTime) {
    const std::int64_t frame = App().FrameCount();
    // Resumed routines may start others, so the count is fixed beforehand and the list is indexed:
    // push_back may move its pointers, but not the tasks they hold.
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
        Scheduled::Task& task = *_tasks[i];
        if (!IsRunning(task) || task.ResumedInFrame == frame)
            continue;
        Wait& wait = task.Body.Waiting();
        wait.SecondsLeft -= deltaTime;
        if (!wait.IsEndOfFrame && wait.SecondsLeft <= TOLERANCE && IsMet(task, wait.Condition))
            Resume(task);
    }
}

void Scheduler::OnEndOfFrame() {
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
        Scheduled::Task& task = *_tasks[i];
        if (IsRunning(task) && task.Body.Waiting().IsEndOfFrame)
            Resume(task);
    }
    std::erase_if(_tasks, [](const auto& task) { return !IsRunning(*task); });
}

} // namespace vantrel
