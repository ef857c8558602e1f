#pragma once

#include "game/prelude.h"

#include "protocol/inventory.h"
#include "protocol/other_player.h"

namespace nd {
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

struct CardModel;

/// The scene "ProfileInfo": the player's own profile, or another player's as the service tells it.
class ProfileManager : public Component {
public:
    /// The opener gives the name and the picture; the service fills in the rest.
    struct PlayerProfileData {
        std::string Name;
        /// A picture's address.
        std::string Avatar;
        /// A look string, from which the face is drawn when there is no picture.
        std::string Look;
        int Level = 0;
        int XP = 0;
        int Victories = 0;
        int points = 0;
        float reputation = 0;
        /// In percent.
        float precision = 0;
    };

    static constexpr const char* SceneName = "ProfileInfo";
    static inline bool OPENED = false;
    static inline const StartState OPENEDAtStart{OPENED};

    static void ShowProfile(PlayerProfileData data, std::string backendID);
    static void ShowOwnProfile();

    Ref<Node> leaderboard;
    Ref<Image> avatar;
    Ref<Text> nameText, levelText, reputationText;
    /// The level before, this one and the next.
    std::array<Ref<Text>, 3> levelLabels;
    Ref<Text> xpLabel;
    Ref<Image> xpBar;
    Ref<Image> locationImage;
    Ref<Text> locationName;
    Ref<Text> pointsText, victoriesText, trophiesText, precisionText;
    Ref<Node> cardGrid, nextStars;
    /// Shown while the grid is empty.
    Ref<Node> noCardsNote;
    /// What only the player's own profile shows.
    std::vector<Ref<Node>> m_completeInfo;
    /// Adds one card's picture to the grid or the next stars.
    std::function<void(Node& container, const CardModel& card)> addCardPicture;

    void Wake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowProfileWindow() { UpdateData(); }
    void UpdateData();
    void OnClickClose();
    void OnClickLeaderboard();

private:
    void UpdateWithPlayerData();
    void LoadPlayerProfile(const std::string& backendID);
    void OnPlayerProfile(const protocol::OtherPlayer* reply);
    void UpdateWithProfileData();
    void PlaceOtherPlayersCards(const protocol::InventoryResult* reply);
    void ShowSummary(const PlayerProfileData& player);
    void ShowLevel(int level, int xp);
    void ShowAvatar(const PlayerProfileData& player);
    void PlaceInGrid(const CardModel& card);

    // Defined out of the class: inside it, the nested struct's initialisers are not yet known to every compiler.
    static std::optional<PlayerProfileData> m_playerProfileData;
    static inline const StartState m_playerProfileDataAtStart{[] { m_playerProfileData.reset(); },
                                                              [] { return !m_playerProfileData; }};
    static inline std::string m_backendID;
    static inline const StartState m_backendIDAtStart{m_backendID};

    /// Another player's cards have been placed.
    bool m_loaded = false;
};

} // namespace QovGameLogic
