#pragma once

#include "game/prelude.h"

#include "game/backend/records.h"

namespace QovGameLogic {

class Profile;

/// Turns the user data that the service keeps into the player's state.
namespace ProfileReader {

/// Also sets the deck order. Null when the text is no profile record.
[[nodiscard]] std::shared_ptr<Profile> ReadProfile(const AccountInfo& account, const std::string& recordText);
/// The statistics, trophies and played lessons; it also starts the daily reset. The profile must be in place.
void ReadOtherUserData(const UserData& data);

} // namespace ProfileReader
} // namespace QovGameLogic
