#include "game/modes/challenges/name_randomizer.h"

#include <algorithm>

#include "game/ui/localization/localization_manager.h"
#include "protocol/bot_challenges.h"

namespace QovGameLogic {

namespace {

constexpr std::size_t Digits = 6;

std::string Suggested(const std::string& digits) {
    // A name, not an amount: its digits are never marked in thousands.
    return Localized("SuggestedName", digits);
}

bool AllDigits(std::string_view text) {
    return text.size() == Digits && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string NameRandomizer::GetMeAName() {
    const std::string number = ToText(Random::Shared().Range(1, 999999));
    return Suggested(std::string(Digits - number.size(), '0') + number);
}

std::optional<std::string> NameRandomizer::InCurrentLanguage(std::string_view name, std::string_view formerForm) {
    const std::size_t slot = formerForm.find("{0}");
    if (slot == std::string_view::npos) return std::nullopt;
    const std::string_view before = formerForm.substr(0, slot), after = formerForm.substr(slot + 3);
    if (name.size() != before.size() + Digits + after.size()) return std::nullopt;
    if (!name.starts_with(before) || !name.ends_with(after)) return std::nullopt;
    const std::string_view digits = name.substr(before.size(), Digits);
    if (!AllDigits(digits)) return std::nullopt;
    return Suggested(std::string(digits));
}

std::string NameRandomizer::GenerateCustomization() {
    return protocol::RandomStarterLook(Random::Shared(), "KenHair:K", "Bun:V", "Ball:H", "TShirt_Colors:t");
}

} // namespace QovGameLogic
