/*
 * Works on a stage's ordered list of challenges: finds a challenge's place and its successor, adds
 * up the stars won in them, and loads the star's pictures.
 */
#include "game/progression/champions/champion_stage.h"

#include "engine/paint/sprite.h"

namespace QovGameLogic {

SpritePtr ChampionStage::ActorSprite() const {
    return Sprites::Load("Actor_image/" + ActorToLoad());
}

SpritePtr ChampionStage::FigureSprite() const {
    return Sprites::Load("StarRoadStars/" + ToLower(EnumName(Actor)));
}

int ChampionStage::GetTrickIndex(const ChampionTrickPtr& trick) const {
    // Compares pointers, so a copy with the same Id is not found.
    const auto found = std::find(Tricks.begin(), Tricks.end(), trick);
    return found == Tricks.end() ? -1 : static_cast<int>(found - Tricks.begin());
}

bool ChampionStage::isTheLastStage(const ChampionTrickPtr& trick) const {
    // The index test comes first, so back() is not reached with an empty list.
    return GetTrickIndex(trick) < 0 || trick == Tricks.back();
}

ChampionTrickPtr ChampionStage::GetNextTrick(const ChampionTrickPtr& trick) const {
    // Ask isTheLastStage first: after the last challenge, at() throws std::out_of_range.
    return Tricks.at(GetTrickIndex(trick) + 1);
}

int ChampionStage::StarsEarned(const ChampionSaves& saves) const {
    int stars = 0;
    for (const ChampionTrickPtr& trick : Tricks) {
        if (const ChampionSave* save = FindSave(saves, trick->Id)) stars += save->Stars;
    }
    return stars;
}

} // namespace QovGameLogic
