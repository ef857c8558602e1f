#include "game/modes/challenges/name_randomizer.h"

#include "game/ui/localization/localization_manager.h"
#include "protocol/bot_challenges.h"

namespace QovGameLogic {

std::string NameRandomizer::GetMeAName() {
    const std::string number = ToText(Random::Shared().Range(1, 999999));
    // A name, not an amount: its digits are never marked in thousands.
    return Localized("SuggestedName", std::string(6 - number.size(), '0') + number);
}

std::string NameRandomizer::GenerateCustomization() {
    return protocol::RandomStarterLook(Random::Shared(), "KenHair:K", "Bun:V", "Ball:H", "TShirt_Colors:t");
}

} // namespace QovGameLogic
