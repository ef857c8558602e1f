#include "game/kit/views/keyed_text.h"

#include "engine/ui/text.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic::kit {

void KeyedText::SetKey(std::string key) {
    m_key = std::move(key);
    m_written = node().Get<Text>()->GetText();
    Translate();
    // Listening begins here and not on waking, so that a text that has never been shown is translated too.
    if (m_listener != ListenerId::None) return;
    m_listener = LocalizationManager::OnLanguageChanged().Add(this, Bind(this, &KeyedText::Translate));
}

void KeyedText::Translate() {
    Text* const text = node().Get<Text>();
    if (!text || text->GetText() != m_written) return;
    m_written = Localized(m_key);
    text->SetText(m_written);
}

} // namespace QovGameLogic::kit
