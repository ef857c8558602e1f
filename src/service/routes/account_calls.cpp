#include "base/crypto.h"
#include "base/text.h"
#include "protocol/account.h"
#include "protocol/display_name.h"
#include "service/routes/direct_calls.h"
#include "service/rules/new_account.h"

namespace nd::service {

using protocol::IdentityKind;

namespace {

constexpr std::int64_t SessionLength = Week;
/// One for each of a player's devices, with room to spare; a new login ends the oldest beyond these.
constexpr int MostSessions = 10;
using protocol::LoginRequest;
using protocol::LongestName;
using protocol::ShortestName;
constexpr std::size_t LongestAddress = 500;
constexpr std::size_t StandInFriends = 6;

bool IsOutsideIdentity(IdentityKind kind) {
    return kind >= IdentityKind::GamesService;
}

void RequireTrust(const Context& context, IdentityKind kind) {
    if (IsOutsideIdentity(kind) && !context.options.honourOutsideIdentities) {
        throw ServiceError(ErrorCode::Forbidden, "This service cannot verify that kind of identity");
    }
}

std::string ReadSecret(const Argument& argument) {
    std::string secret = argument.Text(LoginRequest::LongestSecret);
    if (secret.empty()) argument.Reject("must not be empty");
    return secret;
}

Account NoteLogin(const Context& context, PlayerRow row) {
    Account account = context.Accounts().Get(row);
    // The game takes an account whose two times are equal for a new one, so this rises even within a millisecond.
    account.lastLogin = std::max(context.now, account.lastLogin + 1);
    context.Accounts().Update(account);
    return account;
}

/// The stand-in social network has no people of its own, so some of the generated rivals are the player's friends.
void MeetStandInFriends(Call& call) {
    if (!call.Accounts().Befriended(call.player.Row()).empty()) return;
    std::vector<PlayerRow> rivals = call.Accounts().Generated();
    call.random.Shuffle(rivals);
    rivals.resize(std::min(rivals.size(), StandInFriends));
    for (const PlayerRow rival : rivals) call.Accounts().Befriend(call.player.Row(), rival);
}

/// Controls, and the marks that show nothing themselves but reverse or hide the text around them in other players'
/// lists: direction overrides, zero-width spaces, and tags.
bool IsUnprintable(char32_t code) {
    const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
    return code < 0x20 || within(0x7f, 0x9f) || code == 0x061c || code == 0x180e || code == 0x200b ||
           within(0x200e, 0x200f) || within(0x202a, 0x202e) || code == 0x2060 || within(0x2066, 0x2069) ||
           code == 0xfeff || within(0xe0000, 0xe007f);
}

bool IsWebAddress(std::string_view address) {
    const bool plain = std::ranges::all_of(address, [](char c) { return c > ' ' && c <= '~'; });
    return plain && (address.starts_with("https://") || address.starts_with("http://"));
}

} // namespace

Json DirectCalls::Login(const Context& context, const Argument& argument) {
    if (argument["titleId"].Text() != context.options.title) {
        throw ServiceError(ErrorCode::UnknownTitle, "This service answers for the title " + context.options.title);
    }
    const IdentityKind kind =
        argument["kind"].IsAbsent() ? IdentityKind::Device : argument["kind"].Enum<IdentityKind>();
    const std::string secret = ReadSecret(argument["deviceId"]);
    const bool mayCreate = argument["createAccount"].BoolOr(true);
    RequireTrust(context, kind);

    AccountTable accounts = context.Accounts();
    const std::optional<PlayerRow> known = accounts.FindByIdentity(EnumName(kind), secret);
    if (!known && !mayCreate) throw ServiceError(ErrorCode::AccountNotFound, "No account has this identity");
    const service::Account account = known ? NoteLogin(context, *known) : CreateAccount(context);
    if (!known) accounts.SetIdentity(EnumName(kind), secret, account.row);

    const std::string ticket = Crypto::RandomToken();
    accounts.DropExpiredSessions(context.now);
    accounts.OpenSession(ticket, account.row, context.now + SessionLength);
    accounts.DropOldSessions(account.row, ticket, MostSessions);
    return ToJson(protocol::LoginResult{account.id, ticket, !known, context.options.honourOutsideIdentities});
}

Json DirectCalls::Link(Call& call, const Argument& argument) {
    const auto kind = argument["kind"].Enum<IdentityKind>();
    if (!IsOutsideIdentity(kind)) argument["kind"].Reject("must be an outside service");
    const std::string token = ReadSecret(argument["token"]);
    const bool force = argument["force"].BoolOr(false);
    // The social network is this service's own, and its token a secret of the device: there is nobody else to ask.
    if (kind != IdentityKind::SocialNetwork) RequireTrust(call, kind);

    const std::optional<PlayerRow> holder = call.Accounts().FindByIdentity(EnumName(kind), token);
    if (holder && *holder != call.player.Row() && !force) {
        throw ServiceError(ErrorCode::AlreadyLinked, "Another account has this identity");
    }
    call.Accounts().SetIdentity(EnumName(kind), token, call.player.Row());
    if (kind == IdentityKind::SocialNetwork) MeetStandInFriends(call);
    return Json::Object();
}

Json DirectCalls::Account(Call& call, const Argument& argument) {
    const std::string id = argument["playerId"].TextOrEmpty();
    const std::optional<PlayerRow> row = id.empty() ? call.player.Row() : call.Accounts().Find(id);
    if (!row) throw ServiceError(ErrorCode::ProfileNotFound, "No player has this id");

    const service::Account account = call.Accounts().Get(*row);
    protocol::AccountInfo info{account.id, account.displayName, account.avatarUrl};
    if (*row == call.player.Row()) {
        info.created = account.created;
        info.lastLogin = account.lastLogin;
    }
    return ToJson(info);
}

Json DirectCalls::DisplayName(Call& call, const Argument& argument) {
    const std::string name = Trim(argument["displayName"].Text());
    const std::u32string letters = Utf8::Decode(name);
    if (letters.size() < ShortestName || letters.size() > LongestName || std::ranges::any_of(letters, IsUnprintable)) {
        argument["displayName"].Reject(Format("must be {} to {} printable characters", ShortestName, LongestName));
    }
    service::Account account = call.player.GetAccount();
    account.displayName = name;
    call.Accounts().Update(account);
    return Json::Object();
}

Json DirectCalls::Avatar(Call& call, const Argument& argument) {
    service::Account account = call.player.GetAccount();
    account.avatarUrl = argument["avatarUrl"].Text(LongestAddress);
    // Other players' games fetch it, and would take anything else for a file of their own.
    if (!account.avatarUrl.empty() && !IsWebAddress(account.avatarUrl))
        argument["avatarUrl"].Reject("must be a web address");
    call.Accounts().Update(account);
    return Json::Object();
}

} // namespace nd::service
