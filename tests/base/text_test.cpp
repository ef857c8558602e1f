/*
 * Compares number styles, whole-text parsing and code-point handling with literal results.
 */
#include "base/text.h"
#include "base/json.h"

namespace nd {
namespace {

TEST(TextFormat, StylesNumbers) {
    // The edge cases are in the numbers: 99.999 with two decimals carries over to 100.00, -0.04
    // with one decimal loses its sign, 2.5 without decimals becomes 3, and a placeholder without
    // an argument, such as {7}, stays as written.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1}:{0:D2}", 5, 123), "123:05"},
        {Format("{0:D2} {1:D2}", -5, 123), "-05 123"},
        {Format("{0:00.00} {1:00.00}", 7.5f, 99.999), "07.50 100.00"},
        {Format("{0:0.#} {1:F1} {2:F0}", 2.0, -0.04, 2.5), "2 0.0 3"},
        {Format("{0:N0} {1:X4}", 1234567, 255), "1,234,567 00FF"},
        {Format("{} {} {} {}", 24.95f, 1000.0f, true, Json("ok")), "24.95 1000 True ok"},
        {Format("{{{0}}} {7} {x} {", "a"), "{a} {7} {x} {"},
        {GroupDigits(-123456, "."), "-123.456"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(TextFormat, ParsesOnlyWholeTexts) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150.0f);
    // 99999999999 is all digits but too large for a 32-bit int, so it must fail and not wrap.
    for (const char* text : {"", "1x", "+-1", "1.5", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(TextFormat, WorksByCodePoint) {
    EXPECT_EQ(ToUpper("ação ÷ я"), "AÇÃO ÷ Я");
    EXPECT_EQ(ToLower("TROFÉU ×"), "troféu ×");
    // The four code points take 1, 2, 3 and 4 bytes, so a count of bytes would give 10.
    EXPECT_EQ(Utf8::Length("pé⚽😀"), 4);
    EXPECT_EQ(Utf8::Cut("pé⚽😀", 3), "pé⚽");
    // C0 AF is an overlong form and E2 82 a sequence cut short; each yields one U+FFFD. The
    // literal is split because \xAF would otherwise take the following a as another hex digit.
    EXPECT_EQ(Utf8::Decode("\xC0\xAF"
                           "a\xE2\x82"),
              U"\uFFFDa\uFFFD");
}

} // namespace
} // namespace nd
