/*
 * Shapes the backend calls for mini games: reading the configuration, paying prizes, refilling
 * tickets, and working the prize timer and ticket counts. A command passes its reply struct, and a
 * request struct where it needs one, to PFCommandRequest as template arguments, and the Fields
 * method of each struct binds its members to JSON keys. Commands that declare OnUpdateData carry
 * their reply into the game when an update is asked for; the others leave the reply for the caller
 * to read. Gem balances arrive as totals to set rather than amounts to add.
 */
#pragma once

#include "backend/commands/CommandData.h"
#include "backend/protocol/PFCommandRequest.h"
#include "data/RequiredFields.h"
#include "data/minigame/MiniGameConfigDbo.h"
#include "data/minigame/MiniGameData.h"

#include <variant>

namespace vantrel {

struct PFCommand_MiniGameConfigGetResponseData {
    Shared<MiniGameRewardConfigData> MiniGameRewardConfig;
    std::vector<MiniGameConfigData> MiniGameConfigList;

    void Fields(auto& json) {
        Required(json, FIELDS(MiniGameRewardConfig));
        // The list is read as an ordinary field, without the Required check that the reward
        // configuration gets, so it may stay an empty vector.
        json(FIELDS(MiniGameConfigList));
    }
};

/// Takes the backend's settings into the stored ones and into the claw machine's state, without saving either.
class PFCommand_MiniGameConfigGet final : public PFCommandRequest<PFCommand_MiniGameConfigGetResponseData> {
public:
    PFCommand_MiniGameConfigGet();

private:
    void OnUpdateData(const Reply& data) override;
};

/// The gem prizes of one play, counted by size.
struct MiniGameGemRewardRequestData {
    std::string Id;
    MiniGameRewardRequestType Type = MiniGameRewardRequestType::Default;
    // The request sends counts and not gem amounts: a play that won two small prizes and one large
    // one is sent as 2, 0 and 1.
    int HCSmallCount = 0;
    int HCMediumCount = 0;
    int HCLargeCount = 0;

    void Fields(auto& json) { json(FIELDS(Id, Type, HCSmallCount, HCMediumCount, HCLargeCount)); }
};

/// The gems of a mini chest.
struct MiniGamePrizeRewardRequestData {
    std::string Id;
    // Differs from the gem form's default, so each alternative of the variant below marks its own
    // kind unless the caller changes it.
    MiniGameRewardRequestType Type = MiniGameRewardRequestType::MiniChest;
    int Index = 0; ///< Into the chest's amounts.

    void Fields(auto& json) { json(FIELDS(Id, Type, Index)); }
};

using MiniGameRewardRequestData = std::variant<MiniGameGemRewardRequestData, MiniGamePrizeRewardRequestData>;

struct PFCommand_MiniGameGiveRewardResponseData {
    int TotalHCAmount = 0; ///< The balance afterwards.
    int TotalHCReward = 0;

    void Fields(auto& json) {
        // A balance can be set again from the same reply without harm, whereas adding
        // TotalHCReward twice would count the prize twice.
        ReadBalance(json, "TotalHCAmount", TotalHCAmount);
        json(FIELDS(TotalHCReward));
    }
};

class PFCommand_MiniGameGiveReward final
    : public PFCommandRequest<PFCommand_MiniGameGiveRewardResponseData, MiniGameRewardRequestData> {
public:
    PFCommand_MiniGameGiveReward();

private:
    void OnUpdateData(const Reply& data) override;
};

struct MiniGameRequestData {
    // Sent under the key Id, though the replies here that name a mini game use MiniGameId;
    // renaming the member would rename the key.
    std::string Id;

    void Fields(auto& json) { json(FIELDS(Id)); }
};

using MiniGameRefillRequestData = MiniGameRequestData;

struct PFCommand_MiniGameRefillTicketsWithHCResponseData {
    int HCValue = 0; ///< The balance afterwards.
    bool IsSuccess = false;

    void Fields(auto& json) {
        ReadBalance(json, "HCValue", HCValue);
        json(FIELDS(IsSuccess));
    }
};

/// Sets the player's gems from the reply, even when there were too few.
class PFCommand_MiniGameRefillTicketsWithHC final
    : public PFCommandRequest<PFCommand_MiniGameRefillTicketsWithHCResponseData, MiniGameRefillRequestData> {
public:
    PFCommand_MiniGameRefillTicketsWithHC();

private:
    void OnDeSerializeResponse() override;
    void OnUpdateData(const Reply& data) override;
};

// The rest work on the backend's own tickets and prize timer, which the claw machine does not follow.

struct PFCommand_MiniGamePrizeRefreshTimerStartResponseData {
    DateTime EndTimeUTC;

    void Fields(auto& json) { ReadUnixTime(json, "EndTime", EndTimeUTC); }
};

class PFCommand_MiniGamePrizeRefreshTimerStart final
    : public PFCommandRequest<PFCommand_MiniGamePrizeRefreshTimerStartResponseData, MiniGameRequestData> {
public:
    PFCommand_MiniGamePrizeRefreshTimerStart();

private:
    void OnUpdateData(const Reply& data) override;
};

struct PFCommand_MiniGamePrizeRefreshTimerSkipWithAdResponseData {
    bool IsRefreshed = false;
    std::string MiniGameId;
    int PrizePoolPercentage = 0;

    void Fields(auto& json) { json(FIELDS(IsRefreshed, MiniGameId, PrizePoolPercentage)); }
};

class PFCommand_MiniGamePrizeRefreshTimerSkipWithAd final
    : public PFCommandRequest<PFCommand_MiniGamePrizeRefreshTimerSkipWithAdResponseData, MiniGameRequestData> {
public:
    PFCommand_MiniGamePrizeRefreshTimerSkipWithAd();
};

// One type serves all three ticket count replies through the aliases below, so a changed field or
// key changes each of them, and overloads cannot tell them apart.
struct MiniGameTicketCountData {
    std::string MiniGameId;
    int TicketCount = 0;
    bool IsSuccess = false;
    DateTime LastTicketRefreshDateUTC;

    void Fields(auto& json) {
        json(FIELDS(MiniGameId, TicketCount, IsSuccess));
        ReadUnixTime(json, "LastTicketRefreshDate", LastTicketRefreshDateUTC);
    }
};

using PFCommand_MiniGameTicketCountUpdateResponseData = MiniGameTicketCountData;
using PFCommand_MiniGameTicketCountIncreaseResponseData = MiniGameTicketCountData;
using PFCommand_MiniGameTicketCountDecreaseResponseData = MiniGameTicketCountData;

// This command and the two after it take the same request and reply types, so swapping one class
// for another still compiles.
class PFCommand_MiniGameTicketCountUpdate final
    : public PFCommandRequest<PFCommand_MiniGameTicketCountUpdateResponseData, MiniGameRequestData> {
public:
    PFCommand_MiniGameTicketCountUpdate();
};

class PFCommand_MiniGameTicketCountIncrease final
    : public PFCommandRequest<PFCommand_MiniGameTicketCountIncreaseResponseData, MiniGameRequestData> {
public:
    PFCommand_MiniGameTicketCountIncrease();
};

class PFCommand_MiniGameTicketCountDecrease final
    : public PFCommandRequest<PFCommand_MiniGameTicketCountDecreaseResponseData, MiniGameRequestData> {
public:
    PFCommand_MiniGameTicketCountDecrease();
};

} // namespace vantrel
