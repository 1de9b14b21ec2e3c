/*
 * Turns sign-in names into keys, so that spellings that should count as one name compare equal.
 * `NameKey` is the strict way in: it checks the raw name, folds it and then checks the key,
 * refusing what a name may not be. `StoredNameKey` takes whatever is stored and gives nothing when
 * the fold fails. `FoldStoredNames` fills in missing keys by that second way and then looks for
 * names whose keys coincide.
 */
#include "server/accounts/Names.h"

#include "server/core/CallError.h"
#include "server/core/Database.h"
#include "server/core/Payload.h"

#include <fmt/format.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <stdexcept>
#include <vector>

namespace vantrel::server {
namespace {

/// Compatibility decomposition, case folding in full and the removal of what is invisible, as Unicode defines for
/// comparing identifiers. Applying it twice gives what it gave once.
const icu::Normalizer2& Folding() {
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this shared instance, so callers get a reference and must not delete it.
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status) || folding == nullptr)
        throw std::runtime_error(fmt::format("Names can't be compared: {}", u_errorName(status)));
    return *folding;
}

std::string Fold(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    // Bytes that are not UTF-8 become U+FFFD here instead of failing, so the fold alone can't tell
    // a malformed name.
    const icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<std::int32_t>(name.size())));
    const icu::UnicodeString folded = Folding().normalize(text, status);
    if (U_FAILURE(status))
        throw std::runtime_error(fmt::format("A name could not be folded: {}", u_errorName(status)));
    std::string key;
    folded.toUTF8String(key);
    return key;
}

/// Calls `each` with every character of `text`, or with a negative number for a byte that is not UTF-8.
void ForEachCharacter(std::string_view text, const auto& each) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 character = 0;
        // Moves `at` past what it read, at least one byte, so the loop ends on malformed text too:
        // the two bytes of "é" take it from 0 to 2 in one call.
        U8_NEXT(bytes, at, length, character);
        each(character);
    }
}

} // namespace

std::string NameKey(std::string_view name) {
    // Runs on the raw name, since folding would already have replaced the malformed bytes.
    ForEachCharacter(name, [](UChar32 character) {
        Require(character >= 0, "A name must be written in UTF-8");
        Require(u_charType(character) != U_CONTROL_CHAR, "A name can't hold a control character");
    });
    std::string key = Fold(name);
    // The key is tested, not the name: a name of zero-width spaces alone folds to an empty key,
    // for which the loop never runs and this stays true.
    bool isBlank = true;
    ForEachCharacter(key, [&](UChar32 character) { isBlank = isBlank && u_isUWhiteSpace(character); });
    Require(!isBlank, "A name can't be blank");
    return key;
}

std::optional<std::string> StoredNameKey(std::string_view name) {
    try {
        return Fold(name);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void FoldStoredNames(Database& db, const std::function<void(const std::string&)>& report) {
    const std::vector<Row> unfolded = db.All("SELECT id, name FROM identities WHERE folded IS NULL");
    // A name that can't be folded becomes its own key, so that its row is not NULL and is not
    // picked up again by the next run.
    for (const Row& row : unfolded)
        db.Run("UPDATE identities SET folded = ? WHERE id = ?", StoredNameKey(row.Text(1)).value_or(row.Text(1)),
               row.Int(0));
    if (unfolded.empty())
        return;
    // Whichever of them signs in by its own spelling keeps its account; another spelling reaches the oldest.
    for (const Row& group : db.All("SELECT provider, folded FROM identities GROUP BY provider, folded"
                                   " HAVING count(*) > 1 ORDER BY min(id)")) {
        std::vector<std::string> names;
        // Dumping as JSON quotes and escapes each name, and replaces malformed UTF-8 where it
        // would otherwise throw.
        for (const Row& row : db.All("SELECT name FROM identities WHERE provider = ? AND folded = ? ORDER BY id",
                                     group.Text(0), group.Text(1)))
            names.push_back(Json(row.Text(0)).dump(-1, ' ', false, Json::error_handler_t::replace));
        report(fmt::format("The {} names {} now compare as one name; each still signs in to its own account, and any "
                           "other spelling to the first",
                           group.Text(0), fmt::join(names, ", ")));
    }
}

} // namespace vantrel::server
