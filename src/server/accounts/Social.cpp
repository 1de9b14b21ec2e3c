// Social identities: a name and a passphrase buy a token, and the token links an account or logs in to it.

#include "server/Features.h"
#include "server/accounts/Login.h"
#include "server/accounts/Names.h"
#include "server/accounts/NewAccounts.h"
#include "server/accounts/Passphrases.h"
#include "server/accounts/Secrets.h"
#include "server/core/Allowances.h"

#include <fmt/core.h>

namespace vantrel::server {
namespace {

constexpr Millis TOKEN_LIFETIME = 30 * DAY;
/// Live sign-in tokens kept for each identity, the newest: a device signs in and uses its token at once, while a name
/// may be checked once a second, for a month of tokens.
constexpr std::int64_t MAX_TOKENS_PER_IDENTITY = 16;
constexpr std::size_t MAX_NAME_LENGTH = 64;

struct Provider {
    const char* Name;
    /// The payload key under which its token travels.
    const char* TokenKey;
};

constexpr Provider FACEBOOK{"Facebook", "AccessToken"};
constexpr Provider APPLE{"Apple", "IdentityToken"};

struct Identity {
    std::int64_t Id;
    /// The account that it is linked to, or 0.
    std::int64_t Player;
};

struct SignInRequest {
    std::string Provider;
    std::string Name;
    std::string Passphrase;
    /// What the name is compared by; empty for a name that may not be claimed, which reaches only an identity stored
    /// under it before names were checked.
    std::string Key;
    /// Why the name may not be claimed.
    std::optional<CallError> Refusal;
};

SignInRequest ReadSignIn(const Call& call) {
    SignInRequest request{call.Args.Text("Provider"), call.Args.Text("Name", MAX_NAME_LENGTH),
                          call.Args.Text("Passphrase")};
    Require(request.Provider == FACEBOOK.Name || request.Provider == APPLE.Name, "There is no such provider");
    try {
        request.Key = NameKey(request.Name);
    } catch (const CallError& refusal) {
        request.Refusal = refusal;
    }
    return request;
}

/// A name's own spelling first, as names were compared before, so that of two stored names that now fold to one each
/// still reaches its account; then any other spelling of it, which reaches the oldest of them.
std::optional<Row> FindIdentity(const Call& call, const SignInRequest& request) {
    if (request.Refusal) {
        // Every byte of it: the names' letter case ignores what follows a NUL.
        if (auto stored = call.Db.First("SELECT id, passphrase_hash, player FROM identities"
                                        " WHERE provider = ? AND name = ? COLLATE BINARY",
                                        request.Provider, request.Name))
            return stored;
        throw *request.Refusal;
    }
    if (auto stored =
            call.Db.First("SELECT id, passphrase_hash, player FROM identities WHERE provider = ? AND name = ?",
                          request.Provider, request.Name))
        return stored;
    return call.Db.First("SELECT id, passphrase_hash, player FROM identities WHERE provider = ? AND folded = ?"
                         " ORDER BY id LIMIT 1",
                         request.Provider, request.Key);
}

/// Checks the passphrase of a known name, or hashes that of a new one. Both are slow on purpose, so they run before
/// the call joins the commit queue, each in a place of its caller's share (`SignInLine`).
Json PrepareSignIn(Call& call) {
    const SignInRequest request = ReadSignIn(call);
    // A device shows its ticket, which may be of the account that the name is linked to.
    if (call.Player == 0)
        call.Passphrases.Knock(call.Address);
    const std::optional<Row> known = FindIdentity(call, request);
    if (!known) {
        // An address out of new accounts is refused before it takes a place that another would have had. A device
        // that shows its account's ticket signs up on that account's allowance first.
        call.NewAccounts.Check(call.Address, call.Now, call.Player);
        Passphrases::Place place(call.Passphrases, call.Address, SignInLine::Kind::NewName);
        call.NewAccounts.Take(call.Address, call.Now, call.Player);
        return {{"NewHash", call.Passphrases.Hash(place, request.Passphrase)}};
    }
    // A damaged hash matches nothing, and takes no place from those that can.
    call.Passphrases.RefuseDamaged(known->Int(0), known->Text(1));
    // The device of the account that the name is linked to signs in on a share of its own, so that strangers at its
    // address can't spend it.
    const bool isLinkedDevice = call.Player != 0 && known->Int(2) == call.Player;
    Passphrases::Place place(call.Passphrases, isLinkedDevice ? fmt::format("account {}", call.Player) : call.Address,
                             SignInLine::Kind::KnownName);
    // A caller's mistakes slow that caller down, and others far less: see `Passphrases`.
    call.Passphrases.Check(place, request.Provider, request.Refusal ? request.Name : request.Key, call.Player,
                           known->Text(1), request.Passphrase, call.Now);
    return {{"Identity", known->Int(0)}, {"CheckedHash", known->Text(1)}};
}

/// The first sign-in under a name claims that name.
Json SignIn(Call& call) {
    const SignInRequest request = ReadSignIn(call);
    // A device shows its ticket, which may be of the account that the name is linked to.
    if (call.Player == 0)
        call.Passphrases.Knock(call.Address);
    const std::optional<Row> known = FindIdentity(call, request);
    // Another sign-in may have claimed the name since, and then this passphrase must be checked against that one.
    const Json& prepared = call.Prepared;
    const bool isChecked = known && prepared.contains("Identity") &&
                           known->Int(0) == prepared.at("Identity").get<std::int64_t>() &&
                           known->Text(1) == prepared.at("CheckedHash").get<std::string>();
    if (known ? !isChecked : !prepared.contains("NewHash"))
        throw StaleCall();
    const std::int64_t identity =
        known ? known->Int(0)
              : call.Db.Int("INSERT INTO identities (provider, name, passphrase_hash, folded) VALUES (?, ?, ?, ?)"
                            " RETURNING id",
                            request.Provider, request.Name, prepared.at("NewHash").get<std::string>(), request.Key);

    const std::string token = NewSecret();
    call.Db.Run("DELETE FROM sign_in_tokens WHERE expires <= ?", call.Now);
    call.Db.Run("INSERT INTO sign_in_tokens VALUES (?, ?, ?)", HashSecret(token), identity, call.Now + TOKEN_LIFETIME);
    call.Db.Run("DELETE FROM sign_in_tokens WHERE identity = ?1 AND expires < (SELECT expires FROM sign_in_tokens"
                " WHERE identity = ?1 ORDER BY expires DESC LIMIT 1 OFFSET ?2)",
                identity, MAX_TOKENS_PER_IDENTITY - 1);
    return {{"Token", token}, {"NewlyCreated", !known}};
}

Identity ProvenIdentity(const Call& call, const Provider& provider) {
    const auto row = call.Db.First("SELECT id, player FROM sign_in_tokens JOIN identities ON id = identity"
                                   " WHERE hash = ? AND provider = ? AND expires > ?",
                                   HashSecret(call.Args.Text(provider.TokenKey)), provider.Name, call.Now);
    if (!row)
        throw CallError(ErrorCode::InvalidSignInToken, "The sign-in token is unknown or has expired");
    return {row->Int(0), row->Int(1)};
}

void Attach(const Call& call, const Identity& identity) {
    call.Db.Run("UPDATE identities SET player = ? WHERE id = ?", call.Player, identity.Id);
}

template <const Provider& provider>
Json Login(Call& call) {
    const Identity identity = ProvenIdentity(call, provider);
    const bool mayCreate = call.Args.Flag("CreateAccount");
    call.IsSocialLogin = true;
    call.SocialIdentity = identity.Id;
    call.Player = identity.Player;
    if (call.Player != 0)
        return CompleteLogin(call, false);
    if (!mayCreate)
        throw CallError(ErrorCode::AccountNotFound, "No account is linked to this identity");
    // Counted as a device's new account is: it could sign up names of its own, on an allowance of its own.
    call.NewAccounts.Take(call.Address, call.Now);
    CreatePlayer(call, NewSecret());
    Attach(call, identity);
    return CompleteLogin(call, true);
}

/// An identity has one account, and an account one identity per provider. A forced link breaks whatever is in the way.
template <const Provider& provider>
Json Link(Call& call) {
    const Identity identity = ProvenIdentity(call, provider);
    const bool force = call.Args.Flag("ForceLink");
    if (!force && identity.Player != 0 && identity.Player != call.Player)
        throw CallError(ErrorCode::LinkedAccountAlreadyClaimed, "The identity is linked to another account");
    const int displaced =
        call.Db.Run("UPDATE identities SET player = NULL WHERE player = ? AND provider = ? AND id != ?", call.Player,
                    provider.Name, identity.Id);
    if (!force && displaced > 0)
        throw CallError(ErrorCode::AccountAlreadyLinked, "The account is linked to another identity");
    Attach(call, identity);
    return Json::object();
}

/// Whether the identity that the caller's social login proved is still linked to the caller's account. A ticket
/// issued before the identity was kept with it holds while the account has any identity linked.
bool IsStillLinked(const Call& call) {
    if (call.SocialIdentity == 0)
        return call.Db.First("SELECT 1 FROM identities WHERE player = ?", call.Player).has_value();
    return call.Db.First("SELECT 1 FROM identities WHERE id = ? AND player = ?", call.SocialIdentity, call.Player)
        .has_value();
}

/// A device that takes over a linked account needs a device id for it. Those that exist are stored as hashes and
/// can't be handed out, so it gets one of its own, which only the identity's owner may ask for, and only while that
/// identity is linked to the account: once a forced link has moved it on, its old logins hand out none. The id is
/// made of the login's ticket, which is never stored, so that a login asking again gets the same one and adds no
/// row; the devices that logins make so are bounded besides (`DEVICE_IDS`). The names linked to the account come as
/// `FacebookInfo` and `AppleAccountInfo`, so that a device can tell that its name has moved on.
Json GetAccountInfo(Call& call) {
    // Null where no name of that kind reaches the account, so that a reply that says nothing of it, as an older
    // backend's, is told apart.
    Json info = {{"PlayFabId", PublicId(call)}, {"FacebookInfo", nullptr}, {"AppleAccountInfo", nullptr}};
    for (const Row& row : call.Db.All("SELECT provider FROM identities WHERE player = ?", call.Player))
        info[row.Text(0) == FACEBOOK.Name ? "FacebookInfo" : "AppleAccountInfo"] = {{"Provider", row.Text(0)}};
    if (call.IsSocialLogin && IsStillLinked(call)) {
        const std::string deviceId = HashSecret("device id of the login " + call.Ticket);
        if (!call.Db.First("SELECT 1 FROM devices WHERE hash = ?", HashSecret(deviceId))) {
            call.Allowances.Take(DEVICE_IDS, call.Player, call.Address, call.Now);
            AddDevice(call, deviceId);
        }
        info["CustomIdInfo"] = {{"CustomId", deviceId}};
    }
    return {{"AccountInfo", info}};
}

} // namespace

void AddSocialCalls(Routes& routes) {
    routes.insert({
        {"SignIn", {CallKind::AnyCaller, SignIn, PrepareSignIn}},
        {"LoginWithFacebook", {CallKind::Anonymous, Login<FACEBOOK>}},
        {"LoginWithApple", {CallKind::Anonymous, Login<APPLE>}},
        {"LinkFacebookAccount", {CallKind::Once, Link<FACEBOOK>}},
        {"LinkApple", {CallKind::Once, Link<APPLE>}},
        // Not `Once`: that would store the new device id in the clear.
        {"GetAccountInfo", {CallKind::Repeatable, GetAccountInfo}},
    });
}

} // namespace vantrel::server
