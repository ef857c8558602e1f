#pragma once

#include <map>

#include "base/record.h"

namespace nd::protocol {

/// The last three belong to outside services.
ND_ENUM(IdentityKind, Device, IosDevice, CustomId, GamesService, GameCenter, SocialNetwork);

struct LoginRequest {
    /// The most bytes of `deviceId`.
    static constexpr std::size_t LongestSecret = 2048;
    std::string titleId;
    /// The secret that stands for the player: for other kinds than Device, that kind's id or code.
    std::string deviceId;
    IdentityKind kind = IdentityKind::Device;
    bool createAccount = true;
    std::string deviceModel;
    std::string operatingSystem;
    ND_FIELDS(titleId, deviceId, kind, createAccount, deviceModel, operatingSystem)
};

struct LoginResult {
    std::string playerId;
    std::string sessionTicket;
    bool newlyCreated = false;
    /// Whether the service takes logins and links through the games service and the social network, which it cannot
    /// verify. A service that does not say so takes them.
    bool outsideIdentities = true;
    ND_FIELDS(playerId, sessionTicket, newlyCreated, outsideIdentities)
};

struct LinkRequest {
    IdentityKind kind = IdentityKind::GamesService;
    std::string token;
    /// Takes the identity from another account that has it.
    bool force = false;
    ND_FIELDS(kind, token, force)
};

struct PlayerRequest {
    /// Empty means the caller.
    std::string playerId;
    ND_FIELDS(playerId)
};

struct AccountInfo {
    std::string playerId;
    /// Empty until the player has sent one.
    std::string displayName;
    std::string avatarUrl;
    /// Milliseconds since 1970, told only to the account's owner. They are equal only until the second login.
    std::int64_t created = 0;
    std::int64_t lastLogin = 0;
    ND_FIELDS(playerId, displayName, avatarUrl, created, lastLogin)
};

struct DisplayNameRequest {
    std::string displayName;
    ND_FIELDS(displayName)
};

struct AvatarRequest {
    std::string avatarUrl;
    ND_FIELDS(avatarUrl)
};

struct KeysRequest {
    /// None means all.
    std::vector<std::string> keys;
    ND_FIELDS(keys)
};

struct TitleDataResult {
    std::map<std::string, std::string> Data;
    ND_FIELDS(Data)
};

struct UserDataRecord {
    std::string Value;
    DateTime LastUpdated;
    ND_FIELDS(Value, LastUpdated)
};

struct UserDataResult {
    std::map<std::string, UserDataRecord> Data;
    ND_FIELDS(Data)
};

struct WriteUserDataRequest {
    std::map<std::string, std::string> data;
    ND_FIELDS(data)
};

struct TimeResult {
    /// UTC.
    DateTime Time;
    ND_FIELDS(Time)
};

} // namespace nd::protocol
