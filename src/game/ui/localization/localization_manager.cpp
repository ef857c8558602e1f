/*
 * Holds the texts and the current language in one shared State, and formats numbers by that
 * language's marks. Initialize settles on a stored, device or default language and applies it
 * through ChangeLanguage, which also saves it and notifies subscribers. Lookups read the State
 * afresh on each call, so labels already shown must be refreshed by a subscriber to
 * OnLanguageChanged.
 */
#include "game/ui/localization/localization_manager.h"

#include "base/package.h"
#include "engine/core/immortal.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

constexpr const char* English = "en";
/// Phones set to Burmese report no language at all.
constexpr const char* LanguageOfUnknownDevices = "bi";

struct State {
    State() {
        for (const std::string& path : Package::List("texts", ".json")) {
            Json file = Package::ReadJson(path);
            // A key found in several files keeps the text that was loaded first, since emplace
            // doesn't overwrite.
            for (auto& [key, byLanguage] : file.EditMembers()) texts.emplace(key, std::move(byLanguage));
        }
        // The member initializer has already loaded the list when this body runs, so disabled
        // languages are gone before any caller sees it.
        std::erase_if(offered, [](const MultiFontItem& item) { return !item.isLanguageEnable; });
    }

    std::map<std::string, Json, std::less<>> texts;
    std::vector<MultiFontItem> offered = MultiFontItem::LoadAll();
    std::string language = English;
    Event<> languageChanged;
};

/// The texts stay, as they are the package's; the language is the run's.
const StartState languageAtStart{
    [] {
        Immortal<State>().language = English;
        Immortal<State>().languageChanged.Clear();
    },
    [] { return Immortal<State>().language == English && Immortal<State>().languageChanged.IsEmpty(); }};

bool SuitsDevice(const MultiFontItem& item, std::string_view deviceLanguage) {
    if (deviceLanguage.empty()) return item.fontCode == LanguageOfUnknownDevices;
    // A device set to "pt-BR" matches an item that lists either "pt-BR" or "pt".
    const std::string_view withoutRegion = deviceLanguage.substr(0, deviceLanguage.find('-'));
    return std::ranges::any_of(item.Languages, [&](const std::string& language) {
        return EqualsIgnoreCase(language, deviceLanguage) || EqualsIgnoreCase(language, withoutRegion);
    });
}

} // namespace

std::string ChooseLanguage(const std::vector<MultiFontItem>& offered, std::string_view deviceLanguage,
                           std::string_view editionDefault) {
    auto found = std::ranges::find_if(offered, [&](const auto& item) { return SuitsDevice(item, deviceLanguage); });
    // List order decides when several items suit the device. With none, the item marked as default
    // wins over editionDefault, and "en" is left for when both are absent.
    if (found == offered.end()) found = std::ranges::find_if(offered, &MultiFontItem::isDefault);
    if (found != offered.end()) return found->fontCode;
    return editionDefault.empty() ? English : std::string(editionDefault);
}

void LocalizationManager::Initialize(std::string_view editionDefault) {
    // A stored language that is no longer offered would leave every label blank.
    const std::string stored = Preferences::GetString(PLAYER_LANGUAGE_KEY);
    if (std::ranges::count(availableLanguages(), stored, &MultiFontItem::fontCode) > 0) return ChangeLanguage(stored);

    const std::string& deviceLanguage = platform::Device::Facts().language;
    if (deviceLanguage.empty()) Log::Error("burmese??? The device names no language");
    ChangeLanguage(ChooseLanguage(availableLanguages(), deviceLanguage, editionDefault));
}

void LocalizationManager::ChangeLanguage(const std::string& code) {
    Immortal<State>().language = code;
    Preferences::SetString(PLAYER_LANGUAGE_KEY, code);
    Preferences::Save();
    // Raised last, so that subscribers already read the new language from both the State and the
    // preferences.
    OnLanguageChanged()();
}

Event<>& LocalizationManager::OnLanguageChanged() {
    return Immortal<State>().languageChanged;
}

std::optional<std::string> LocalizationManager::GetValue(std::string_view key) {
    const State& state = Immortal<State>();
    const auto entry = state.texts.find(key);
    // A key that exists but has no entry for the current language counts as missing too.
    const Json* text = entry == state.texts.end() ? nullptr : entry->second.Find(state.language);
    return text ? std::optional(text->Text()) : std::nullopt;
}

std::string LocalizationManager::GetMyValue(std::string_view localizedStringList) {
    const auto list = ParseRecord<std::vector<LocalizedString>>(localizedStringList);
    // Plain text fails to parse and comes back unchanged, whereas a valid list without the applied
    // language gives an empty text.
    if (!list) return std::string(localizedStringList);
    const auto found = std::ranges::find(*list, AppliedLanguage(), &LocalizedString::Key);
    return found == list->end() ? "" : found->Text;
}

std::string LocalizationManager::GetCurrentLang() {
    // Reads the preference and not the State, so before Initialize it can differ from
    // AppliedLanguage.
    return Preferences::GetString(PLAYER_LANGUAGE_KEY, English);
}

const std::string& LocalizationManager::AppliedLanguage() {
    return Immortal<State>().language;
}

const std::vector<MultiFontItem>& LocalizationManager::availableLanguages() {
    return Immortal<State>().offered;
}

std::string Localized(std::string_view key) {
    if (std::optional<std::string> text = LocalizationManager::GetValue(key)) return *text;
    Log::Fault(Format("The text \"{0}\" is missing in {1}", key, LocalizationManager::AppliedLanguage()));
    return std::string(key);
}

std::string LocalizedDigits(std::int64_t number) {
    // The separator is itself a text, so each language needs a "DigitGroupSeparator" entry.
    return GroupDigits(number, Localized("DigitGroupSeparator"));
}

std::string LocalizedDecimal(double number, int decimals) {
    const std::string group = Localized("DigitGroupSeparator"), point = Localized("DecimalSeparator");
    std::string text;
    // Styled in the formatter's own marks first, then each mark is swapped for the language's.
    for (const char letter : ToText(number, "N" + std::to_string(decimals))) {
        // Swapping letter by letter keeps a new mark from being swapped again: 1,234.50 becomes
        // 1.234,50 even though the two marks trade places.
        text += letter == ',' ? group : letter == '.' ? point : std::string(1, letter);
    }
    return text;
}

std::string LocalizedPlace(int place) {
    if (!LocalizationManager::AppliedLanguage().starts_with("en")) return LocalizedDigits(place) + "º";
    const int lastTwo = std::abs(place) % 100, last = std::abs(place) % 10;
    // The last two digits decide first: 111 ends in 11 and gives "111th", while 121 ends in 21 and
    // gives "121st".
    const bool teen = lastTwo >= 11 && lastTwo <= 13;
    const char* const suffix = teen ? "th" : last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    return LocalizedDigits(place) + suffix;
}

} // namespace QovGameLogic
