#pragma once

#include "game/prelude.h"

#include "game/ui/localization/multi_font_item.h"

namespace QovGameLogic {

/// An entry of the per-language lists that catalog descriptions and other server texts carry.
struct LocalizedString {
    std::string Key;
    std::string Text;

    ND_FIELDS(Key, Text)
};

/// The player's language and its texts, which are all the files of content/texts/. English until Initialize.
class LocalizationManager {
public:
    static constexpr const char* PLAYER_LANGUAGE_KEY = "PLK";

    /// Applies the stored language, or else chooses one for the device. `editionDefault` is the last resort.
    static void Initialize(std::string_view editionDefault = {});
    static void ChangeLanguage(const std::string& code);
    /// Raised after each ChangeLanguage.
    static Event<>& OnLanguageChanged();

    /// Nothing when the key has no text. For keys that may be missing; otherwise use Localized.
    static std::optional<std::string> GetValue(std::string_view key);
    /// The current language's entry of a JSON list of LocalizedString. Any other text is given back as it is.
    static std::string GetMyValue(std::string_view localizedStringList);

    /// The stored choice, or "en".
    static std::string GetCurrentLang();
    /// The language in which texts are being given.
    static const std::string& AppliedLanguage();
    static const std::vector<MultiFontItem>& availableLanguages();
};

/// The code for a first start on a device with that language, which is empty when unknown.
std::string ChooseLanguage(const std::vector<MultiFontItem>& offered, std::string_view deviceLanguage,
                           std::string_view editionDefault);

/// The text of a key that must exist. A missing one is a fault, and shows as the key.
std::string Localized(std::string_view key);

/// A whole number with its thousands marked as the player's language marks them: 1,234,567 or 1.234.567.
std::string LocalizedDigits(std::int64_t number);

/// A number with that many decimals and its marks as the player's language writes them: 1,234.50 or 1.234,50.
std::string LocalizedDecimal(double number, int decimals);

/// A place in a ranking as the player's language writes it: "1st", "22nd" or "1º".
std::string LocalizedPlace(int place);

/// Whole numbers go through LocalizedDigits, so that every count a player reads is marked the same way.
template <class T>
decltype(auto) AsRead(const T& value) {
    if constexpr (std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>) {
        return LocalizedDigits(static_cast<std::int64_t>(value));
    } else {
        return (value);
    }
}

/// The same with its "{0}" places filled, whole numbers marked as LocalizedDigits marks them.
template <class... Arguments>
std::string Localized(std::string_view key, const Arguments&... arguments) {
    return Format(Localized(key), AsRead(arguments)...);
}

} // namespace QovGameLogic
