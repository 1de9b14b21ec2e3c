/*
 * Describes the backend calls that list, start, check and skip the unlocking of sectors. The
 * listing and the start share SectorUnlockProcessData and update the sector repository. The
 * completion check and the gem skip leave their replies to the caller.
 */
#pragma once

#include "backend/commands/CommandData.h"
#include "backend/protocol/PFCommandRequest.h"

namespace vantrel {

struct SectorUnlockProcessData : TimedProcessData {
    std::string SectorId;

    void Fields(auto& json) {
        TimedProcessData::Fields(json);
        json(FIELDS(SectorId));
    }
};

struct PFCommand_SectorUnlockProcessGetResponseData {
    // An absent list changes nothing, and an empty one resets the times of every processing
    // sector. A list that names one sector updates that sector and leaves the others' times as
    // they are.
    std::optional<std::vector<SectorUnlockProcessData>> SectorUnlockProcessList;

    void Fields(auto& json) { json(FIELDS(SectorUnlockProcessList)); }
};

/// Reads the running unlocks. It sets the sectors' times, and shows each listed sector under way.
class PFCommand_SectorUnlockProcessGet final : public PFCommandRequest<PFCommand_SectorUnlockProcessGetResponseData> {
public:
    PFCommand_SectorUnlockProcessGet();

private:
    void OnUpdateData(const Reply& data) override;
};

using PFCommand_SectorUnlockProcessStartResponseData = SectorUnlockProcessData;

class PFCommand_SectorUnlockProcessStart final
    : public PFCommandRequest<PFCommand_SectorUnlockProcessStartResponseData, SectorRequestData> {
public:
    PFCommand_SectorUnlockProcessStart();

private:
    // Stores only the times; unlike the listing, it does not move the sector's state to
    // Processing.
    void OnUpdateData(const Reply& data) override;
};

struct PFCommand_SectorUnlockProcessIsCompletedResponseData {
    std::string SectorId;
    bool IsCompleted = false;

    void Fields(auto& json) { json(FIELDS(SectorId, IsCompleted)); }
};

class PFCommand_SectorUnlockProcessIsCompleted final
    : public PFCommandRequest<PFCommand_SectorUnlockProcessIsCompletedResponseData, SectorRequestData> {
public:
    PFCommand_SectorUnlockProcessIsCompleted();
};

struct SectorUnlockSkipRequestData {
    std::string SectorId;
    // A free skip has to be asked for, as the default is a paid one.
    bool IsFree = false;

    void Fields(auto& json) { json(FIELDS(SectorId, IsFree)); }
};

struct PFCommand_SectorUnlockProcessSkipWithHCResponseData : SkipWithHCResultData {
    std::string SectorId;

    void Fields(auto& json) {
        SkipWithHCResultData::Fields(json);
        json(FIELDS(SectorId));
    }
};

class PFCommand_SectorUnlockProcessSkipWithHC final
    : public PFCommandRequest<PFCommand_SectorUnlockProcessSkipWithHCResponseData, SectorUnlockSkipRequestData> {
public:
    PFCommand_SectorUnlockProcessSkipWithHC();
};

} // namespace vantrel
