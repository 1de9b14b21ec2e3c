#include "framework/timer/ZTimerContainer.h"

namespace vantrel {

Shared<ZTimer> ZTimerContainer::CreateTimer(std::string_view id) {
    if (Shared<ZTimer> timer = GetTimer(id))
        return timer;
    return _timerList.emplace_back(std::make_shared<ZTimer>(std::string(id)));
}

Shared<ZTimer> ZTimerContainer::GetTimer(std::string_view id) const {
    return FirstWhere(_timerList, [id](const ZTimer& timer) { return timer.Id() == id; });
}

// A handler may add timers or clear the list, so both walks go by index and hold a share of the timer in hand.

void ZTimerContainer::Update(float deltaTime) {
    for (size_t i = 0; i < _timerList.size(); ++i)
        if (_timerList[i]->IsWorking())
            Shared(_timerList[i])->Update(deltaTime);
}

void ZTimerContainer::Clear() {
    for (size_t i = 0; i < _timerList.size(); ++i)
        if (_timerList[i]->IsWorking())
            Shared(_timerList[i])->StopTimer(true);
    _timerList.clear();
}

} // namespace vantrel
