#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// One language that the game can offer: a file in content/MultiFont/.
struct MultiFontItem {
    /// The device languages that choose it at the first start. "pt" stands for every kind of Portuguese.
    std::vector<std::string> Languages;
    bool isDefault = false;
    bool isLanguageEnable = true;
    std::string LocalizationName;
    /// The language's code in the texts and in the preferences.
    std::string fontCode;
    bool EnableChangeFont = true;
    /// The font that every text takes in this language; empty for each text's own.
    std::string FontAsset;

    ND_FIELDS(Languages, isDefault, isLanguageEnable, LocalizationName, fontCode, EnableChangeFont, FontAsset)

    /// Enabled or not, in the order of their file names.
    static std::vector<MultiFontItem> LoadAll();
};

} // namespace QovGameLogic
