// Timed sector unlocks. Their price in sector cash is the device's business.

#include "server/Features.h"
#include "server/config/Lookup.h"
#include "server/economy/Gems.h"
#include "server/progress/Wait.h"

namespace vantrel::server {
namespace {

/// The tutorial skips this one unlock for nothing.
constexpr std::string_view TUTORIAL_SECTOR = "2";

// Nothing means that the player never started this unlock, which callers tell apart from one still
// running.
std::optional<Wait> FindUnlock(const Call& call, const SectorConfig& sector) {
    const auto row = call.Db.First("SELECT starts, ends, confirmed FROM unlocks WHERE player = ? AND sector = ?",
                                   call.Player, sector.Id);
    return row ? std::optional(Wait{row->Int(0), row->Int(1), row->Int(2) != 0}) : std::nullopt;
}

void Confirm(const Call& call, const SectorConfig& sector) {
    // The earlier end wins: an unlock due at 5000 and skipped at 3000 now ends at 3000, while one
    // confirmed at 9000 keeps 5000. Confirming again therefore changes nothing.
    call.Db.Run("UPDATE unlocks SET confirmed = 1, ends = min(ends, ?) WHERE player = ? AND sector = ?", call.Now,
                call.Player, sector.Id);
}

Json ForSector(const SectorConfig& sector, Json reply) {
    reply["SectorId"] = sector.Id;
    return reply;
}

Json ListSectors(Call& call) {
    Json list = Json::array();
    for (const SectorConfig& sector : call.Config.Sectors)
        list.push_back({{"SectorId", sector.Id}});
    return {{"SectorList", std::move(list)}};
}

// An unlock whose time is up stays in this list until it is confirmed, since the clock alone
// doesn't set the flag.
Json ListUnlocks(Call& call) {
    Json list = Json::array();
    for (const SectorConfig& sector : call.Config.Sectors)
        if (const auto unlock = FindUnlock(call, sector); unlock && !unlock->Confirmed)
            list.push_back(ForSector(sector, unlock->Times(call.Now)));
    return {{"SectorUnlockProcessList", std::move(list)}};
}

/// A sector is unlocked once; starting again tells a device that missed the reply where things stand.
Json StartUnlock(Call& call) {
    const SectorConfig& sector = NamedSector(call.Config, call.Args);
    // Compares addresses, not ids, so the sector must be a reference into the configuration and
    // not a copy.
    Require(&sector != &call.Config.Sectors.front(), "The first sector is open from the start");
    // A row that is already there keeps its times and its confirmed flag, so a second start
    // neither restarts the wait nor locks the sector again.
    call.Db.Run("INSERT OR IGNORE INTO unlocks VALUES (?, ?, ?, ?, 0)", call.Player, sector.Id, call.Now,
                call.Now + sector.UnlockDuration);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): inserted just above
    return ForSector(sector, FindUnlock(call, sector).value().Times(call.Now));
}

Json IsUnlockCompleted(Call& call) {
    const SectorConfig& sector = NamedSector(call.Config, call.Args);
    const auto unlock = FindUnlock(call, sector);
    // False for an unlock never started. One whose time is up is confirmed by this very question,
    // so asking can write to the database.
    const bool completed = unlock && (unlock->Confirmed || IsOver(unlock->Ends, call.Now));
    if (completed)
        Confirm(call, sector);
    return ForSector(sector, {{"IsCompleted", completed}});
}

Json SkipUnlock(Call& call) {
    const SectorConfig& sector = NamedSector(call.Config, call.Args);
    const bool free = call.Args.Flag("IsFree");
    const auto unlock = FindUnlock(call, sector);
    // A free skip of any other sector is turned down here, before gems are touched.
    if (!unlock || (free && sector.Id != TUTORIAL_SECTOR))
        return ForSector(sector, SkipReply(call, false, 0));

    // Confirmed unlocks cost 0, so a repeated skip isn't charged again; otherwise the price
    // follows from the time left.
    const std::int64_t price = free || unlock->Confirmed ? 0 : UnlockSkipPrice(call.Config, unlock->Left(call.Now));
    // Payment comes before the confirmation: when it fails, the unlock runs on unchanged and the
    // reply still names the price.
    const bool paid = SpendGems(call, price, "unlock of sector " + sector.Id);
    if (paid)
        Confirm(call, sector);
    return ForSector(sector, SkipReply(call, paid, price));
}

} // namespace

// The two lists only read and may be repeated; the calls that can change an unlock are registered
// as Once.
void AddSectorCalls(Routes& routes) {
    routes.insert({
        {"request_GetSectorListData", {CallKind::Repeatable, ListSectors}},
        {"request_GetSectorUnlockProcess", {CallKind::Repeatable, ListUnlocks}},
        {"request_StartSectorUnlockProcess", {CallKind::Once, StartUnlock}},
        {"request_IsSectorUnlockProcessCompleted", {CallKind::Once, IsUnlockCompleted}},
        {"request_SkipSectorUnlockProcessWithHC", {CallKind::Once, SkipUnlock}},
    });
}

} // namespace vantrel::server
