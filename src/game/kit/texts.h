#pragma once

#include "game/prelude.h"

#include "engine/ui/text.h"
#include "game/kit/layouts.h"
#include "game/kit/views/plated_text.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic::kit {

/// Makes the text show that key, now and after every change of language.
void SetKey(Text& text, std::string_view key);

struct TextDesc {
    std::string name = "Text";
    /// Left out: all of the parent; inside a stack, the room that the text needs.
    Where place;
    /// A localization key; or else `text`, which shows as it stands.
    std::string key, text;
    /// 0 keeps the usual size of its kind.
    float size = 0;
    std::optional<Color> color;
    TextAlign align = TextAlign::Centre;
    TextAnchor anchor = TextAnchor::Middle;
    /// Left out, only `Body` wraps.
    std::optional<bool> wrap;
    /// Left out, only `Hero` and `Title` are outlined. Any text over scenery should be.
    std::optional<bool> outlined;
    /// It shows a player's or a star's name, which no language translates (`PersonsName`).
    bool personsName = false;
};

/// The look's smallest label, in points of a screen 1080 wide: a word that a player must read is never smaller.
inline constexpr float SmallestLabel = 28;

/// Italic capitals: 120 in volt, 84 and 44.
Text& Hero(Node& parent, const TextDesc& desc);
Text& Title(Node& parent, const TextDesc& desc);
Text& Heading(Node& parent, const TextDesc& desc);
/// Narrow figures, 56. A score is 150.
Text& Number(Node& parent, const TextDesc& desc);
/// A name, 40.
Text& Label(Node& parent, const TextDesc& desc);
/// A small muted label in capitals, at the smallest label's size.
Text& Caption(Node& parent, const TextDesc& desc);
/// Sentences, 40.
Text& Body(Node& parent, const TextDesc& desc);

struct SectionDesc {
    std::string name = "Section";
    Where place;
    std::string key, text;
};

struct SectionParts {
    Node& root;
    Text& title;
    /// Small and muted, at the right end.
    Text& note;
};

/// A heading behind a volt tick, 60 high.
SectionParts Section(Node& parent, const SectionDesc& desc);

struct TagDesc {
    std::string name = "Tag";
    /// With a width of 0, or left out, it is as wide as its text needs.
    Where place;
    std::string key, text;
    Color color = Pink;
};

/// A word on a small leaning plate, 50 high.
PlatedText& Tag(Node& parent, const TagDesc& desc);

struct BannerDesc {
    std::string name = "Banner";
    /// With a width of 0, or left out, it is as wide as its text needs.
    Where place;
    std::string key, text;
    Tone tone = Tone::Primary;
};

/// A headline on a large leaning plate, 124 high.
PlatedText& Banner(Node& parent, const BannerDesc& desc);

struct BadgeDesc {
    std::string name = "Badge";
    /// Left out: on the parent's top right corner.
    Where place;
    std::string text = "!";
    Color color = Pink;
    bool shown = true;
};

/// A count or a "!" in a small disc.
PlatedText& Badge(Node& parent, const BadgeDesc& desc = {});

} // namespace QovGameLogic::kit
