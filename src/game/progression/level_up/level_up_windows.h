#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

class CharacterProgressManager;
class CharacterProgressUIManager;

/// Gives the main menu its star progress: both managers, the randomizer, and the three windows, hidden.
void BuildLevelUpWindows(Scene& scene);

// Its parts, each in a file of its own.
void BuildLevelUpAlert(Node& canvas, CharacterProgressUIManager& ui, CharacterProgressManager& progress);
void BuildVictoryWindow(Node& canvas, CharacterProgressUIManager& ui);
void BuildNewLevelWindow(Node& canvas, CharacterProgressUIManager& ui);

} // namespace QovGameLogic
