#pragma once

#include "backend/protocol/PFCommandRequest.h"

namespace vantrel {

struct SupportMessageGetRequestData {
    std::string NakamaId; ///< Always empty.
    std::string PlayFabId;

    void Fields(auto& json) { json(FIELDS(NakamaId, PlayFabId)); }
};

struct SupportMessagePutRequestData {
    std::string Ticket; ///< JSON text.

    void Fields(auto& json) { json("data", Ticket); }
};

struct SupportMessageResponseData {
    std::string Json; ///< The player's whole support document; empty when there is none yet.

    void Fields(auto& json) { json(FIELDS(Json)); }
};

struct PFCommand_SupportMessageGet final : PFCommandRequest<SupportMessageResponseData, SupportMessageGetRequestData> {
    PFCommand_SupportMessageGet();
};

struct PFCommand_SupportMessagePut final : PFCommandRequest<SupportMessageResponseData, SupportMessagePutRequestData> {
    PFCommand_SupportMessagePut();
};

} // namespace vantrel
