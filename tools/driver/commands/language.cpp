#include "base/package.h"
#include "base/text.h"
#include "driver/command.h"
#include "driver/screen_reader.h"
#include "game/kit/views/persons_name.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic::driving {
namespace {

using WordSet = std::set<std::string, std::less<>>;

/// Runs of letters, in lower case. Every byte of a character beyond ASCII counts as a letter, but for those of the
/// no-break space that holds the game's name together, which parts two words as a space does.
std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char byte : Replace(text, "\u00A0", " ")) {
        const auto code = static_cast<unsigned char>(byte);
        if (std::isalpha(code) || code >= 0x80) {
            word += static_cast<char>(std::tolower(code));
        } else if (!word.empty()) {
            words.push_back(std::exchange(word, {}));
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

/// The words of every text in that language.
WordSet WordsOfLanguage(const std::string& language) {
    WordSet words;
    for (const std::string& path : Package::List("texts", ".json")) {
        const Json file = Package::ReadJson(path);
        for (const auto& [key, byLanguage] : file.Members()) {
            if (const Json* text = byLanguage.Find(language); text && text->IsString()) {
                for (std::string& word : WordsOf(text->Text())) words.insert(std::move(word));
            }
        }
    }
    return words;
}

/// Fails, naming them, when texts on screen hold words that only the English texts use while the game speaks
/// another language: such a text was written in the code or taken from data as it stands. A player's or a star's name
/// is the same in every language, whatever words it holds. The words that a picture paints into itself count too, as
/// they stay in the language they were drawn in.
void CheckTranslated(Driver&, Words&) {
    const std::string& language = LocalizationManager::AppliedLanguage();
    if (language == "en") throw Failure{"the game speaks English"};
    const WordSet own = WordsOfLanguage(language);
    WordSet englishOnly;
    // Words of two letters such as "ok" or "vs" are shared by many languages; three, as in "NO ADS", give a text away.
    constexpr std::size_t ShortestWord = 3;
    for (const std::string& word : WordsOfLanguage("en")) {
        if (word.size() >= ShortestWord && !own.contains(word)) englishOnly.insert(word);
    }
    std::vector<std::string> untranslated;
    std::vector<Screen::ShownText> shown = Screen::TextsAndNodes();
    for (Screen::ShownText& painted : Screen::PaintedTexts()) shown.push_back(std::move(painted));
    for (const auto& [node, text] : shown) {
        if (node->Get<kit::PersonsName>()) continue;
        const std::vector<std::string> words = WordsOf(text);
        if (std::ranges::any_of(words, [&](const std::string& word) { return englishOnly.contains(word); }))
            untranslated.push_back('"' + text + '"');
    }
    if (!untranslated.empty()) throw Failure{"in English: " + Join(untranslated, ", ")};
}

const CommandRegistration commands[] = {{"translated", CheckTranslated}};

} // namespace
} // namespace QovGameLogic::driving
