#pragma once

#include "game/prelude.h"

#include "game/modes/challenges/challenge.h"

namespace QovGameLogic {

class ChallengeActivity;

/// The inbox: challenges to accept, and answers to the player's own to watch.
class AppActivities : public Component {
public:
    static constexpr const char* SceneName = "Inbox";
    static inline bool OPENED = false;
    static inline const StartState OPENEDAtStart{OPENED};
    using Challenges = std::vector<Challenge>;
    /// Raised with the list of every fetch that was answered.
    static inline Event<const Challenges&> OnFetched;
    static inline const StartState OnFetchedAtStart{OnFetched};

    static void Show();
    static void Close();
    /// Fetches and keeps the unread challenges. The callback gets the list, and does not run without one.
    static void Initialize(std::function<void(const Challenges& unread)> needToNotifyCallback);
    static void FreeMemory() { m_unreadCached.clear(); }

    void Start() override;
    void OnDestroy() override { OPENED = false; }

    Ref<Node> m_socialNetworkFriendsContainer, m_unreadMessagesContainer;
    /// Shown while their lists are empty.
    Ref<Node> m_friendText, m_unreadText;
    Ref<ChallengeActivity> m_tutorialFakeChallenge;

private:
    void InstantiateActivities(const Challenges& unread);
    void InstantiateActivity(const Challenge& res, Node& container);

    static inline Challenges m_unreadCached;
    static inline const StartState m_unreadCachedAtStart{m_unreadCached};
    /// None until the first list is shown.
    std::optional<Challenges> m_listed;
};

} // namespace QovGameLogic
