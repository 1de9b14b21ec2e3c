#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <functional>

namespace vantrel {

/// The start-up synchronisation. It asks at once for all that the backend has the last word on, waits for every answer,
/// and then applies them in a fixed order. A request that fails counts as answered and changes nothing.
class DataIntegrityManager final : public Object {
public:
    static DataIntegrityManager& Instance();

    /// Once for each run; inside Begin when the backend can't be reached.
    Event<> OnDataIntegrityManagerReadyEvent;

    /// In test mode nothing is sent, and the run never finishes.
    void Begin(bool testMode);
    /// Abandons a run that is still waiting.
    void End();

private:
    /// The two wordings of the requests' log lines.
    enum class LogStyle { Step, Console };

    struct DataIntegrityCommandData {
        std::string_view Name;
        LogStyle Style{};
        std::function<void()> RequestAction{};
        std::function<void()> ApplyAction{};
        std::function<void()> UnsubscribeAction{};
        bool IsReady = false;
    };

    void Init();
    /// Lists a request. `send` is given its command, and returns false when there is nothing to ask.
    template <class TCommand, class Send>
    void Add(std::string_view name, LogStyle style, Send send);

    void OnRequestSuccess(std::size_t index, bool hasData);
    void OnRequestFail(std::size_t index, std::string_view message);
    void SetAnswered(std::size_t index);
    void Ready();

    std::vector<DataIntegrityCommandData> _commandDataList;
    bool _testMode = false;
};

} // namespace vantrel
