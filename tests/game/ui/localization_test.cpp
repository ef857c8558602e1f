/*
 * Checks the packaged texts themselves, then how the game picks a language and writes numbers,
 * places and fonts in it. The first two tests walk through the text files in the package, key by
 * key and language by language. The others mostly set a language with ChangeLanguage and compare
 * what the formatting calls return. That language is shared state which outlasts a test, so a test
 * that depends on one sets it first, and several put English back at their end.
 */
#include "base/package.h"
#include "engine/ui/text.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/localization/multi_font_language_behaviour.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

// Looks for the opening brace and digit only, so a placeholder with a format after its number
// counts too. Being a set, the result ignores order and repeats: a translation may move {0} or use
// it twice, but not lose it. Numbers above 9 are not told apart, as "{10" reads as 1.
std::set<int> PlacesIn(const std::string& text) {
    std::set<int> places;
    for (int i = 0; i < 10; ++i) {
        if (Contains(text, "{" + ToText(i))) places.insert(i);
    }
    return places;
}

TEST(Localization, EveryKeyHasOneMeaningAndIsInEveryLanguage) {
    std::map<std::string, Json> seen;
    for (const std::string& path : Package::List("texts", ".json")) {
        const Json file = Package::ReadJson(path);
        for (const auto& [key, texts] : file.Members()) {
            SCOPED_TRACE(path + ": " + key);
            // emplace keeps the first entry under a key and returns it, so a key met again is
            // compared with its first meaning. The same texts in two files pass.
            EXPECT_EQ(seen.emplace(key, texts).first->second.Dump(), texts.Dump()) << "Another file has this key";
            for (const MultiFontItem& language : LocalizationManager::availableLanguages()) {
                EXPECT_TRUE(texts[language.fontCode].IsString()) << language.fontCode;
                EXPECT_EQ(PlacesIn(texts[language.fontCode].Text()), PlacesIn(texts["en"].Text()));
            }
        }
    }
    // With no files found the loops would check nothing and pass.
    EXPECT_FALSE(seen.empty());
}

// A line never breaks inside the game's name, which a wrapped sentence split as "Never / Drop."
TEST(Localization, EveryTextHoldsTheGamesNameTogether) {
    int named = 0;
    for (const std::string& path : Package::List("texts", ".json")) {
        const Json file = Package::ReadJson(path);
        for (const auto& [key, texts] : file.Members()) {
            for (const MultiFontItem& language : LocalizationManager::availableLanguages()) {
                const std::string text = texts[language.fontCode].Text();
                EXPECT_FALSE(Contains(text, "Never Drop")) << key << " in " << language.fontCode;
                // Counts the names joined by a no-break space, so that the test cannot pass on
                // texts that never name the game.
                named += Contains(text, "Never\u00A0Drop");
            }
        }
    }
    EXPECT_GT(named, 0);
}

TEST(Localization, TheDeviceChoosesOnlyUntilThePlayerHas) {
    // European Portuguese gets the Brazilian texts, the game's Portuguese.
    platform::Device::Facts().language = platform::LanguageOfLocale("pt_PT.UTF-8");
    LocalizationManager::Initialize();
    EXPECT_EQ(LocalizationManager::GetCurrentLang(), "pt-BR");

    LocalizationManager::ChangeLanguage("en");
    // The player's choice must survive a reload of the preferences, and then it outranks the
    // device's Portuguese.
    platform::Preferences::Reload();
    LocalizationManager::Initialize();
    EXPECT_EQ(LocalizationManager::AppliedLanguage(), "en");

    // A stored code that the game does not have is the device's choice again.
    platform::Preferences::SetString(LocalizationManager::PLAYER_LANGUAGE_KEY, "pt");
    LocalizationManager::Initialize();
    EXPECT_EQ(LocalizationManager::AppliedLanguage(), "pt-BR");
    EXPECT_EQ(LocalizationManager::GetCurrentLang(), "pt-BR");
}

TEST(Localization, FallsBackFromTheDeviceToTheDefaultToTheEdition) {
    const MultiFontItem burmese{.fontCode = "bi"};
    const MultiFontItem usual{.isDefault = true, .fontCode = "de"};
    EXPECT_EQ(ChooseLanguage({usual, burmese}, "", "fr"), "bi");
    // No item is for "ja", so the one marked as default wins, though it stands second in the list.
    EXPECT_EQ(ChooseLanguage({burmese, usual}, "ja", "fr"), "de");
    // Without a default the edition's code is taken, even though no item has it.
    EXPECT_EQ(ChooseLanguage({burmese}, "ja", "fr"), "fr");
    EXPECT_EQ(ChooseLanguage({}, "", ""), "en");
}

TEST(Localization, PicksFromAServersListOrShowsTheTextAsItIs) {
    LocalizationManager::ChangeLanguage("pt-BR");
    EXPECT_EQ(LocalizationManager::GetMyValue(R"([{"Key":"en","Text":"Ball"},{"Key":"pt-BR","Text":"Bola"}])"), "Bola");
    // A list that lacks the current language gives an empty text, not the English one.
    EXPECT_EQ(LocalizationManager::GetMyValue(R"([{"Key":"en","Text":"Ball"}])"), "");
    // An opening bracket alone does not make a list: what cannot be read as one is shown
    // unchanged.
    EXPECT_EQ(LocalizationManager::GetMyValue("[Plain] text"), "[Plain] text");
}

TEST(Localization, MarksThousandsAsTheLanguageDoes) {
    LocalizationManager::ChangeLanguage("pt-BR");
    EXPECT_EQ(LocalizedDigits(1234567), "1.234.567");
    // The minus sign does not count as a digit, or a mark would follow it.
    EXPECT_EQ(LocalizedDigits(-999), "-999");
    LocalizationManager::ChangeLanguage("en");
    EXPECT_EQ(LocalizedDigits(1234567), "1,234,567");
}

TEST(Localization, WritesDecimalsWithTheLanguagesMarks) {
    // Rounding comes before the marks are set, and a half goes away from zero: -3.25 to one
    // decimal is -3.3, where printf's usual rounding to even gives -3.2. With no decimals the
    // decimal mark goes too, as 99.999 becomes "100".
    const std::vector<std::tuple<std::string, double, int, std::string>> cases{
        {"pt-BR", 0, 2, "0,00"},     {"pt-BR", 87.456, 2, "87,46"}, {"pt-BR", 1234.5, 1, "1.234,5"},
        {"en", 0, 2, "0.00"},        {"en", 1234.5, 2, "1,234.50"}, {"en", -3.25, 1, "-3.3"},
        {"pt-BR", 99.999, 0, "100"},
    };
    for (const auto& [language, number, decimals, text] : cases) {
        LocalizationManager::ChangeLanguage(language);
        EXPECT_EQ(LocalizedDecimal(number, decimals), text) << language << " " << number;
    }
    LocalizationManager::ChangeLanguage("en");
}

TEST(Localization, FilledTextsMarkWholeNumbersButNotOtherArguments) {
    LocalizationManager::ChangeLanguage("pt-BR");
    EXPECT_EQ(Localized("X2Coins", 10000), "Moedas ×10.000");
    EXPECT_EQ(Localized("X2Coins", std::string("10000")), "Moedas ×10000");
    // A fraction passed as an argument keeps its point even in Portuguese, unlike one written by
    // LocalizedDecimal.
    EXPECT_EQ(Localized("X2Coins", 2.5f), "Moedas ×2.5");
    LocalizationManager::ChangeLanguage("en");
    EXPECT_EQ(Localized("X2Coins", 14000u), "Coins ×14,000");
}

TEST(Localization, WritesPlacesAsTheLanguageDoes) {
    LocalizationManager::ChangeLanguage("en");
    // 11, 12, 13 and 111 take "th" in spite of their last digit, while 21 and 102 follow theirs.
    // 1001 gets both the thousands mark and the ending.
    const std::vector<std::pair<int, std::string>> english{
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},     {4, "4th"},     {11, "11th"},     {12, "12th"},
        {13, "13th"}, {21, "21st"}, {102, "102nd"}, {111, "111th"}, {1001, "1,001st"}};
    for (const auto& [place, text] : english) EXPECT_EQ(LocalizedPlace(place), text);
    LocalizationManager::ChangeLanguage("pt-BR");
    EXPECT_EQ(LocalizedPlace(1), "1º");
    EXPECT_EQ(LocalizedPlace(1001), "1.001º");
    LocalizationManager::ChangeLanguage("en");
}

TEST(Localization, AMissingKeyIsAFaultOnlyWhereItWasRequired) {
    // A plain lookup reports a missing key by its result alone. Localized falls back to the key as
    // the text and logs one fault.
    EXPECT_FALSE(LocalizationManager::GetValue("NoSuchKey"));
    EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
    EXPECT_EQ(Localized("NoSuchKey", 1), "NoSuchKey");
    EXPECT_THAT(Log::TakeFaults(), testing::SizeIs(1));
}

TEST(Localization, ALanguagesFontReachesHiddenTextsAndIsTakenBack) {
    Node::Create("Fonts").Add<MultiFontLanguageBehaviour>(std::vector<MultiFontItem>{
        {.fontCode = "en"}, {.fontCode = "bi", .FontAsset = "Body"}, {.fontCode = "de", .EnableChangeFont = false}});
    Text& title = Node::Create("Title").Add<Text>("Play", TextStyle{.font = Font::Display});
    title.node().SetActive(false);

    // The order matters. "bi" sets Body, "de" has font changes switched off and so leaves Body
    // standing, and "en" names no font, which brings back the Display that the text was made with.
    for (const auto& [code, font] : {std::pair{"bi", Font::Body}, {"de", Font::Body}, {"en", Font::Display}}) {
        LocalizationManager::ChangeLanguage(code);
        EXPECT_EQ(title.style.font, font) << code;
    }
}

} // namespace
} // namespace QovGameLogic
