#pragma once

#include "game/prelude.h"

#include <vector>

#include "game/characters/animation/actor.h"
#include "game/modes/challenges/challenge.h"
#include "game/tricks/cards/card_model.h"
#include "game/tricks/data/trick_data.h"

namespace nd {
class Text;
}

namespace QovGameLogic {

/// The scene between a menu and the match. For a received challenge it finds the opponent, settles the tricks to
/// play, and shows the versus screen and the cards.
class LoadingGameMode : public Component {
public:
    static constexpr const char* SceneName = "LoadingGameMode";

    /// The tricks of the coming received challenge.
    static inline TrickList trickList;
    static inline const StartState trickListAtStart{trickList};

    /// Whether any of the tricks belongs to a star.
    [[nodiscard]] static bool NeedToCallActor(const TrickList& tricks);
    [[nodiscard]] static TrickList GetTricksByActorUsingCards(const CardList& cards, ActorList actor);

    void Start() override;
    /// Null asks for a bot.
    void SetReceivedChallenge(std::shared_ptr<Challenge> res);
    /// Swaps the opponent's star tricks in `trickList` for the trick of the player's own star.
    void SelectActor();

    // The panel in which the player's stars can be looked through.
    void ShowSelectionScreen();
    void SelectNextActor() { ShowActor(selectedActorIndex + 1); }
    void SelectPreviousActor() { ShowActor(selectedActorIndex - 1); }
    /// Whether the tricks need a star of whom the player has no card; the first such is kept in `missingActor`.
    bool MissingActor(const TrickList& tricks);

    Ref<Node> HUD;
    Ref<Node> SelectionScreen;
    Ref<Node> loadingIcon;
    Ref<Node> playerPosition;
    std::string scene = "GameScene";
    Ref<Text> playerName, quantityActors;
    ActorList missingActor = ActorList::Default;
    ActorList selectedActor = ActorList::Default;
    int selectedActorIndex = 0;
    std::vector<ActorList> actorsList;
    std::vector<Actor> actors;

private:
    void RequestChallenge();
    void ShowPreGame(std::shared_ptr<Challenge> json);
    void ShowActor(int index);
};

} // namespace QovGameLogic
