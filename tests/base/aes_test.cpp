/*
 * Checks AES text encryption against a known result, against damaged input and under settings
 * taken from the environment. The last test changes process-wide variables and removes them at its
 * end.
 */
#include "base/aes.h"
#include "base/text.h"

namespace nd {
namespace {

TEST(AES, AgreesWithAnIndependentImplementation) {
    // From "openssl enc -aes-256-cbc" with the default settings' key and vector.
    const std::string cipher = "VBFyhqq1N73GDqMlYero8J/YMkZWkvhLWav3zTgQR+w=";
    EXPECT_EQ(AES::Encrypt("Olá, embaixadinha número 1"), cipher);
    EXPECT_EQ(AES::Decrypt(cipher), "Olá, embaixadinha número 1");
    EXPECT_FALSE(AES::Decrypt(cipher, "another phrase"));
    // Twenty Base64 characters decode to 15 bytes, one short of a 16-byte AES block.
    EXPECT_FALSE(AES::Decrypt(cipher.substr(0, 20)));
    EXPECT_FALSE(AES::Decrypt("{not Base64}"));
}

TEST(AES, ReadsPlusSignsThatBecameSpaces) {
    const std::string plain(500, 'x');
    const std::string cipher = AES::Encrypt(plain);
    // The 500 bytes are padded to 512, which makes 684 Base64 characters. Without a plus among
    // them, the replacement below would test nothing.
    ASSERT_TRUE(Contains(cipher, "+"));
    EXPECT_EQ(AES::Decrypt(Replace(cipher, "+", " ")), plain);
}

TEST(AES, TakesItsKeyAndVectorFromTheSettings) {
    // Read on first use, which in this run is here.
    setenv("NEVERDROP_SAVE_PASS", "a phrase of our own", true);
    setenv("NEVERDROP_SAVE_SALT", "SaltSalt", true);
    setenv("NEVERDROP_SAVE_VECTOR", "0123456789abcdef", true);
    EXPECT_EQ(AES::Defaults().passPhrase, "a phrase of our own");

    const std::string cipher = AES::Encrypt("Olá, embaixadinha número 1");
    EXPECT_NE(cipher, "VBFyhqq1N73GDqMlYero8J/YMkZWkvhLWav3zTgQR+w=");
    EXPECT_EQ(AES::Decrypt(cipher), "Olá, embaixadinha número 1");
    // Text encrypted under the built-in defaults must not open once the settings replace them.
    EXPECT_FALSE(AES::Decrypt("VBFyhqq1N73GDqMlYero8J/YMkZWkvhLWav3zTgQR+w="));
    // Values passed by the caller take the place of the settings in both directions.
    EXPECT_EQ(AES::Decrypt(AES::Encrypt("x", "", "Rk2mWp7T", "Hq3L#vtu58bWcEj9"), "", "Rk2mWp7T", "Hq3L#vtu58bWcEj9"),
              "x");
    for (const char* name : {"NEVERDROP_SAVE_PASS", "NEVERDROP_SAVE_SALT", "NEVERDROP_SAVE_VECTOR"}) unsetenv(name);
}

} // namespace
} // namespace nd
