// What the game keeps with an account and the rules never read: its cloud save and its tags.

#include "server/Features.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace vantrel::server {
namespace {

constexpr std::size_t MAX_KEYS_PER_UPDATE = 10;
constexpr std::size_t MAX_DOCUMENTS = 100;
constexpr std::size_t MAX_DOCUMENT_SIZE = 512 << 10;
constexpr std::size_t MAX_WRITER_LENGTH = 64;
/// The devices that wrote the latest versions, of which each device that plays the account is one.
constexpr std::int64_t MAX_WRITERS_REMEMBERED = 16;

constexpr std::array KNOWN_TAGS{"ShowNewFeatureBanner", "ShowInterstitialAd", "RAVariant_1", "RAVariant_2"};

/// The saved game's version: every update raises it. Each device names itself as a writer, so that the later batches
/// of one write, and the writes of a device that has not heard its own replies (a quit sends and goes), are known as
/// that device's own.
struct DataVersion {
    std::int64_t Version = 0;
    std::string Writer;
};

DataVersion CurrentVersion(const Call& call) {
    if (const auto row = call.Db.First(
            "SELECT version, writer FROM document_writers WHERE player = ? ORDER BY version DESC LIMIT 1", call.Player))
        return {row->Int(0), row->Text(1)};
    return {};
}

/// With `IfChangedSince`, the documents only when the saved game has another version; with `Writer`, the version
/// that this device last wrote.
Json GetUserData(Call& call) {
    const std::vector<std::string> keys = call.Args.Texts("Keys");
    Require(keys.size() <= MAX_DOCUMENTS, "Too many keys were asked for");
    const DataVersion current = CurrentVersion(call);
    Json reply = {{"DataVersion", current.Version}};
    if (call.Args.Has("Writer"))
        reply["WriterVersion"] =
            call.Db.Int("SELECT coalesce(max(version), 0) FROM document_writers WHERE player = ? AND writer = ?",
                        call.Player, call.Args.Text("Writer", MAX_WRITER_LENGTH));
    Json data = Json::object();
    const bool isUnchanged =
        call.Args.Has("IfChangedSince") &&
        call.Args.Int("IfChangedSince", 0, std::numeric_limits<std::int64_t>::max()) == current.Version;
    for (const std::string& key : keys)
        if (const auto row = isUnchanged ? std::nullopt
                                         : call.Db.First("SELECT value FROM documents WHERE player = ? AND key = ?",
                                                         call.Player, key))
            data[key] = {{"Value", row->Text(0)}};
    reply["Data"] = std::move(data);
    return reply;
}

/// With `DataVersion`, the version that the device last read or wrote: the update is kept only when nobody else has
/// written since, and otherwise refused whole (1014). An update with neither a version nor a writer comes from a game
/// from before the versions, which can't tell what it writes over nor ask its player: it is kept only while no game
/// that names itself has written the account's game, and refused as well from then on, so that an old device opened
/// for a moment can't put its older game over the newer one.
Json UpdateUserData(Call& call) {
    const Payload data = call.Args.Object("Data");
    Require(data.Raw().size() <= MAX_KEYS_PER_UPDATE, "An update takes at most ten keys");
    const std::string writer = call.Args.TextOrEmpty("Writer", MAX_WRITER_LENGTH);
    const DataVersion current = CurrentVersion(call);
    const bool isVersioned = call.Args.Has("DataVersion");
    if (isVersioned && call.Args.Int("DataVersion", 0, std::numeric_limits<std::int64_t>::max()) != current.Version &&
        (writer.empty() || writer != current.Writer))
        throw CallError(ErrorCode::DataChanged, "Another device has saved the account's game since");
    if (!isVersioned && writer.empty() && !current.Writer.empty())
        throw CallError(ErrorCode::DataChanged, "A newer game has saved the account's game: this one can't write it");
    for (const auto& [key, value] : data.Raw().items()) {
        Require(!key.empty() && key.size() <= Payload::MAX_ID_LENGTH, "A key is empty or too long");
        call.Db.Run("REPLACE INTO documents VALUES (?, ?, ?)", call.Player, key, data.Text(key, MAX_DOCUMENT_SIZE));
    }
    const std::int64_t stored = call.Db.Int("SELECT count(*) FROM documents WHERE player = ?", call.Player);
    Require(std::cmp_less_equal(stored, MAX_DOCUMENTS), "The account has too many documents");

    const std::int64_t version = current.Version + 1;
    call.Db.Run("REPLACE INTO document_writers VALUES (?, ?, ?)", call.Player, writer, version);
    // The devices that wrote least lately are forgotten: they then can't tell whether their last writes were kept.
    call.Db.Run("DELETE FROM document_writers WHERE player = ? AND version < (SELECT version FROM document_writers"
                " WHERE player = ? ORDER BY version DESC LIMIT 1 OFFSET ?)",
                call.Player, call.Player, MAX_WRITERS_REMEMBERED - 1);
    return {{"DataVersion", version}};
}

std::string FullTag(const Call& call, const std::string& tag) {
    return fmt::format("title.{}.{}", call.TitleId, tag);
}

Json GetPlayerTags(Call& call) {
    Json tags = Json::array();
    for (const Row& row : call.Db.All("SELECT tag FROM tags WHERE player = ?", call.Player))
        tags.push_back(FullTag(call, row.Text(0)));
    return {{"Tags", std::move(tags)}};
}

Route ChangeTag(Sql change) {
    return {CallKind::Once, [change](Call& call) -> Json {
                const std::string tag = call.Args.Text("Tag");
                Require(std::ranges::find(KNOWN_TAGS, tag) != KNOWN_TAGS.end(), "There is no such tag");
                call.Db.Run(change, call.Player, tag);
                return {{"ApiVersion", call.Config.ApiVersion}, {"Tag", FullTag(call, tag)}};
            }};
}

} // namespace

void AddPlayerDataCalls(Routes& routes) {
    routes.insert({
        {"GetUserData", {.Kind = CallKind::Read, .Handler = GetUserData, .IsLarge = true}},
        // `Once`, so that a late copy of an old save can't replace a newer one.
        {"UpdateUserData", {CallKind::Once, UpdateUserData}},
        {"GetPlayerTags", {CallKind::Read, GetPlayerTags}},
        {"request_AddPlayerTag", ChangeTag("INSERT OR IGNORE INTO tags VALUES (?, ?)")},
        {"request_RemovePlayerTag", ChangeTag("DELETE FROM tags WHERE player = ? AND tag = ?")},
    });
}

} // namespace vantrel::server
