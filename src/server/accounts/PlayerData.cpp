// What the game keeps with an account and the rules never read: its cloud save and its tags.

#include "server/Features.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace vantrel::server {
namespace {

constexpr std::size_t MAX_KEYS_PER_UPDATE = 10;
constexpr std::size_t MAX_DOCUMENTS = 100;
constexpr std::size_t MAX_DOCUMENT_SIZE = 512 << 10;

constexpr std::array KNOWN_TAGS{"ShowNewFeatureBanner", "ShowInterstitialAd", "RAVariant_1", "RAVariant_2"};

Json GetUserData(Call& call) {
    const std::vector<std::string> keys = call.Args.Texts("Keys");
    Require(keys.size() <= MAX_DOCUMENTS, "Too many keys were asked for");
    Json data = Json::object();
    for (const std::string& key : keys)
        if (const auto row =
                call.Db.First("SELECT value FROM documents WHERE player = ? AND key = ?", call.Player, key))
            data[key] = {{"Value", row->Text(0)}};
    return {{"Data", std::move(data)}};
}

Json UpdateUserData(Call& call) {
    const Payload data = call.Args.Object("Data");
    Require(data.Raw().size() <= MAX_KEYS_PER_UPDATE, "An update takes at most ten keys");
    for (const auto& [key, value] : data.Raw().items()) {
        Require(!key.empty() && key.size() <= Payload::MAX_ID_LENGTH, "A key is empty or too long");
        call.Db.Run("REPLACE INTO documents VALUES (?, ?, ?)", call.Player, key, data.Text(key, MAX_DOCUMENT_SIZE));
    }
    const std::int64_t stored = call.Db.Int("SELECT count(*) FROM documents WHERE player = ?", call.Player);
    Require(std::cmp_less_equal(stored, MAX_DOCUMENTS), "The account has too many documents");
    return Json::object();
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
