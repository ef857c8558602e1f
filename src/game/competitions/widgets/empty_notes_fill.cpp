#include "game/competitions/widgets/empty_notes_fill.h"

#include "engine/ui/text.h"

namespace QovGameLogic {
namespace {

// Below this much extra height a note keeps its picture beside its words, as a row does.
constexpr float RoomToStand = 120;
constexpr float Inset = 44, WordsGap = 28;
// Narrower than the note, so that a sentence breaks into lines of about the same length.
constexpr float WordsInset = 190;
constexpr float SmallestPicture = 120, LargestPicture = 280;

void SetPlace(Node& node, const Placement& placement) {
    if (node.GetPlacement() != placement) node.SetPlacement(placement);
}

} // namespace

void EmptyNotesFill::Arrange() {
    if (!content) return;
    int shown = 0;
    float grown = 0;
    for (const Note& note : notes) {
        if (!note.root || !note.root->IsActive()) continue;
        ++shown;
        grown += note.root->Size().y - rowHeight;
    }
    if (shown == 0) return;
    // The content's height less what the notes have grown by is what it needs, however tall they stand now.
    const float needed = content->Size().y - grown - (rows ? rows->Added() : 0);
    const float spare = std::max(node().Size().y - needed, 0.0f);
    const float height = std::min(rowHeight + spare / static_cast<float>(shown), std::max(tallest, rowHeight));
    for (const Note& note : notes) {
        if (!note.root || !note.root->IsActive()) continue;
        if (std::abs(note.root->Size().y - height) > 0.5f) note.root->SetSize({note.root->Size().x, height});
        Compose(note, height);
    }
}

void EmptyNotesFill::Add(const Note& note) {
    std::erase_if(notes, [](const Note& kept) { return !kept.root; });
    notes.push_back(note);
}

void EmptyNotesFill::Compose(const Note& note, float height) const {
    Text* const words = note.words ? note.words->Get<Text>() : nullptr;
    if (!note.picture || !words) return;
    if (height < rowHeight + RoomToStand) {
        SetPlace(*note.picture, Place::Left(Inset, SmallestPicture, SmallestPicture));
        SetPlace(*note.words, Place::Fill(Inset + SmallestPicture + 36, 20, 36, 20));
        words->style.align = TextAlign::Left;
        return;
    }
    const float side = std::clamp(height * 0.4f, SmallestPicture, LargestPicture);
    const float wordsHeight = 160;
    // The picture and the words stand together in the middle of the note.
    const float top = std::max((height - side - WordsGap - wordsHeight) / 2, Inset);
    SetPlace(*note.picture, Place::Top(top, side, side));
    SetPlace(*note.words, Place::TopBand(top + side + WordsGap, wordsHeight, WordsInset));
    words->style.align = TextAlign::Centre;
}

} // namespace QovGameLogic
