/*
 * Puts the selected language's font on the game's texts. A language change selects the entry by
 * its code and then updates; a scene load only updates, so new texts take the font already chosen.
 * A text's own font is stored beside it at the first override, which makes the override
 * reversible.
 */
#include "game/ui/localization/multi_font_language_behaviour.h"

#include "engine/ui/text.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

std::optional<Font> FontNamed(std::string_view name) {
    static const std::map<std::string_view, Font> fonts{
        {"Body", Font::Body}, {"Display", Font::Display}, {"Label", Font::Label}, {"Number", Font::Number}};
    const auto found = fonts.find(name);
    if (found != fonts.end()) return found->second;
    if (!name.empty()) Log::Fault(Format("A language asks for the unknown font {0}", name));
    return std::nullopt;
}

/// Remembers the font that a text was designed with, so that a language with none of its own can go back to it.
struct DesignedFont : Component {
    explicit DesignedFont(Font designed) : font(designed) {}
    Font font;
};

void Apply(Text& text, std::optional<Font> font) {
    if (text.style.font == Font::Icon) return;
    const DesignedFont* designed = text.node().Get<DesignedFont>();
    // The designed font is stored before the first override, and once only: a later language would
    // otherwise record the previous language's font as the original. A Body text set to Display
    // returns to Body when a language names no font.
    if (font && !designed) designed = &text.node().Add<DesignedFont>(text.style.font);
    if (designed) text.style.font = font.value_or(designed->font);
}

} // namespace

MultiFontLanguageBehaviour::MultiFontLanguageBehaviour(std::vector<MultiFontItem> fonts) : m_fonts(std::move(fonts)) {}

void MultiFontLanguageBehaviour::Wake() {
    Scenes::OnLoaded().Add(this, [this](const std::string&, LoadMode) { UpdateFonts(); });
    LocalizationManager::OnLanguageChanged().Add(this, [this] {
        SelectFont(LocalizationManager::AppliedLanguage());
        UpdateFonts();
    });
    if (!m_selectedFont) SelectFont(LocalizationManager::AppliedLanguage());
}

void MultiFontLanguageBehaviour::SelectFont(const std::string& fontCode) {
    const auto found = std::ranges::find(m_fonts, fontCode, &MultiFontItem::fontCode);
    // Points into m_fonts, so that vector must not grow or be reordered while a font is selected.
    m_selectedFont = found == m_fonts.end() ? nullptr : &*found;
    if (!m_selectedFont) Log::Warn("There is no font code like: " + fontCode);
}

void MultiFontLanguageBehaviour::UpdateFonts() {
    if (!m_selectedFont || !m_selectedFont->EnableChangeFont) return;
    const std::optional<Font> font = FontNamed(m_selectedFont->FontAsset);
    for (Text* text : Instances<Text>::All()) Apply(*text, font);
}

} // namespace QovGameLogic
