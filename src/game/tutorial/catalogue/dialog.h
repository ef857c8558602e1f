#pragma once

#include "game/prelude.h"

#include "game/tutorial/catalogue/tutorial_types.h"

namespace QovGameLogic {

/// One step of a lesson: some lines by one speaker.
struct Dialog {
    /// The names also name each speaker's picture and voice.
    ND_MEMBER_ENUM(Person, Coach, Player, Rival, SwipePlayer, StallPlayer);

    Person speaker = Person::Coach;
    /// Text keys.
    std::vector<std::string> dialogLines;
    /// For authors only.
    TutorialMode dialogScene = TutorialMode::Gameplay;
    /// Entry i names the node whose button takes the player past line i; an "@" and what follows it do not count.
    /// Lines beyond the list go on with a tap anywhere.
    std::vector<std::string> dialogButtonList;

    ND_FIELDS(speaker, dialogLines, dialogScene, dialogButtonList)
};

} // namespace QovGameLogic
