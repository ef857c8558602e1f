#pragma once

#include "game/prelude.h"

#include "game/ui/localization/multi_font_item.h"

namespace QovGameLogic {

/// Gives every text the current language's font, for scripts that the theme's own fonts lack.
class MultiFontLanguageBehaviour : public Component {
public:
    explicit MultiFontLanguageBehaviour(std::vector<MultiFontItem> fonts = MultiFontItem::LoadAll());

    void SelectFont(const std::string& fontCode);
    void UpdateFonts();

    void Wake() override;

private:
    std::vector<MultiFontItem> m_fonts;
    const MultiFontItem* m_selectedFont = nullptr;
};

} // namespace QovGameLogic
