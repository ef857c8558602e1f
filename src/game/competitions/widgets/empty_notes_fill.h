#pragma once

#include "game/prelude.h"

#include <limits>
#include <vector>

#include "engine/ui/layout.h"
#include "game/kit/views/spreads_to_fill.h"

namespace QovGameLogic {

/// Lets the notes that stand in a list's empty sections share whatever room the list leaves below its content, so that
/// a list with little in it fills its screen. A note that grows well past a row's height stands its picture above its
/// words, larger; past `tallest` it would only stand as an empty panel round them, and grows no more.
class EmptyNotesFill : public Layout {
public:
    struct Note {
        Ref<Node> root, picture, words;
    };

    void Arrange() override;
    /// For a note added to the list after it was built. Those destroyed since are let go.
    void Add(const Note& note);

    /// The list's content, which this node shows or holds the view of.
    Ref<Node> content;
    std::vector<Note> notes;
    /// Of a note when it has no room to spare.
    float rowHeight = 0;
    /// Of a note however much room there is to spare.
    float tallest = std::numeric_limits<float>::max();
    /// The list's rows, which take what the notes leave: what they add is not the notes' to share.
    Ref<kit::SpreadsToFill> rows;

private:
    void Compose(const Note& note, float height) const;
};

} // namespace QovGameLogic
