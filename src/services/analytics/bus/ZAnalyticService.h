#pragma once

#include "engine/core/Event.h"
#include "services/analytics/bus/ZAnalyticEvent.h"
#include "services/analytics/bus/ZAnalyticModule.h"

namespace vantrel {

class ZAnalyticAdapter;

/// The analytics bus: begins its modules and adapters, and routes events to the adapters. It owns neither.
class ZAnalyticService : public ZServiceBehaviour {
public:
    /// Raised with every event that is handed in, whether or not an adapter takes it.
    Event<ZAnalyticEvent> OnSendEvent;

    void AddModule(IZAnalyticModule& module) { _modules.push_back(&module); }
    void RemoveModule(IZAnalyticModule& module);
    void AddAdapter(ZAnalyticAdapter& adapter) { _adapters.push_back(&adapter); }
    void RemoveAdapter(ZAnalyticAdapter& adapter);

    /// Gives a renamed copy to each adapter that has a row for the event's name.
    void SendEvent(const ZAnalyticEvent& source);

protected:
    void OnBegin() override;
    void OnEnd() override;
    virtual void OnBeginComplete() {}

private:
    std::vector<IZAnalyticModule*> _modules;
    std::vector<ZAnalyticAdapter*> _adapters;
};

} // namespace vantrel
