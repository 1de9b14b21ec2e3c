#pragma once

#include "engine/core/Event.h"
#include "framework/lifecycle/ZService.h"

#include <string>

namespace vantrel {

struct RealtimeDatabaseServiceRequestSuccessEventArgs {
    std::string Json; ///< The player's whole support document; empty when there is none yet.
};

/// Keeps the support chat on the backend. A failure is only logged.
class RealtimeDatabaseService final : public ZService {
public:
    Event<RealtimeDatabaseServiceRequestSuccessEventArgs> OnGetRequestSuccessEvent;
    Event<RealtimeDatabaseServiceRequestSuccessEventArgs> OnPutRequestSuccessEvent;

    void GetFromDB();
    /// Writes one ticket.
    void SaveToDB(std::string json);

private:
    template <class TCommand>
    TCommand& Prepare(std::string_view name, Event<RealtimeDatabaseServiceRequestSuccessEventArgs>& successEvent);
};

} // namespace vantrel
