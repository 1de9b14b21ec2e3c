/*
 * Begins the modules and adapters, and passes each event along the adapters in the order they were
 * added. Both lists hold plain pointers, so an object has to stay alive until it is removed or the
 * service has ended.
 */
#include "services/analytics/bus/ZAnalyticService.h"

#include "services/analytics/bus/ZAnalyticAdapter.h"

#include <algorithm>

namespace vantrel {
namespace {

template <class T>
void RemoveFirst(std::vector<T*>& list, T& item) {
    if (const auto found = std::ranges::find(list, &item); found != list.end())
        list.erase(found);
}

ZAnalyticEvent Renamed(const ZAnalyticEvent& source, const ZAnalyticEventConfig& config) {
    ZAnalyticEvent copy{.Name = config.EventName, .NameParam = source.NameParam};
    for (const auto& [name, value] : source.Parameters) {
        // A parameter that the row does not list gets an empty optional as its name, which marks
        // it as not to be sent.
        if (name)
            copy.Parameters.push_back({config.GetParameterName(*name), value});
    }
    return copy;
}

} // namespace

void ZAnalyticService::RemoveModule(IZAnalyticModule& module) {
    RemoveFirst(_modules, module);
}

void ZAnalyticService::RemoveAdapter(ZAnalyticAdapter& adapter) {
    RemoveFirst(_adapters, adapter);
}

void ZAnalyticService::SendEvent(const ZAnalyticEvent& source) {
    OnSendEvent(source);
    for (ZAnalyticAdapter* adapter : _adapters) {
        const std::optional<ZAnalyticEventConfig> config = adapter->GetAnalyticEventConfig(source.Name);
        if (!config)
            continue;
        // This ends the whole loop, while a missing row only skips one adapter. Adapters earlier
        // in the list have had the event already.
        if (!config->AllowSend)
            return;
        adapter->OnSend(Renamed(source, *config));
    }
}

void ZAnalyticService::OnBegin() {
    for (IZAnalyticModule* module : _modules)
        module->Begin();
    for (ZAnalyticAdapter* adapter : _adapters)
        adapter->Begin();
    OnBeginComplete();
}

void ZAnalyticService::OnEnd() {
    for (IZAnalyticModule* module : _modules)
        module->End();
    // Modules and adapters have to be added again before another begin.
    _modules.clear();
    _adapters.clear();
}

} // namespace vantrel
