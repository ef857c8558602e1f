/*
 * Compares version numbers part by part and offers the store page to a player whose game is
 * behind.
 */
#include "game/ui/shell/game_version_block.h"

#include "base/package.h"
#include "game/competitions/games_service/social_manager.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

namespace {

// A piece that is no number becomes -1 and fails the same test as a negative one. The count is
// checked before the minimum, which must not be taken of an empty list.
std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> parts;
    for (const std::string& piece : Split(text, '.')) parts.push_back(ParseInt(piece).value_or(-1));
    if (parts.size() >= 2 && parts.size() <= 4 && std::ranges::min(parts) >= 0) return parts;
    Log::Error(Format("\"{}\" is not a version", text));
    return std::nullopt;
}

} // namespace

std::string GameVersionBlock::GetVersion() {
    return std::string{Package::Version()};
}

bool GameVersionBlock::IsOutOfDate(std::string_view newVersion) {
    return IsNewer(newVersion, GetVersion());
}

// Parts compare as numbers from the left, so 1.10 is newer than 1.9. If either text fails to
// parse, the answer is false.
bool GameVersionBlock::IsNewer(std::string_view version, std::string_view than) {
    const auto left = ParseVersion(version), right = ParseVersion(than);
    return left && right && *left > *right;
}

void GameVersionBlock::ShowOutOfDateModal() {
    AlertBox::Alert(Localized("OutOfDateTitle"), Localized("OutOfDateText"), AlertBox::ALERT_OK,
                    SocialManager::OpenGameStore);
}

} // namespace QovGameLogic
