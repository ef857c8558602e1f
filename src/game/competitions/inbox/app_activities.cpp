/*
 * Fetches the unread challenges into a cache shared by the whole class and lays them out as rows,
 * friends' in one list and the others' in another. Initialize can run before the scene is open,
 * and Start then shows what it cached without waiting for the network. Each answered fetch goes
 * out through OnFetched, which an open inbox listens to, so a later answer reaches the rows the
 * same way.
 */
#include "game/competitions/inbox/app_activities.h"

#include "game/backend/network_manager.h"
#include "game/competitions/inbox/challenge_activity.h"
#include "game/competitions/social/social_network_manager.h"
#include "game/tutorial/engine/tutorial_manager.h"

namespace QovGameLogic {

namespace {

bool IsRivalLessonDue() {
    return TutorialManager::IsTutorialAlreadyPlayed("TutorialDeckFinish") &&
           !TutorialManager::IsTutorialAlreadyPlayed("TutorialRivalRematch7");
}

} // namespace

void AppActivities::Show() {
    if (!Scenes::IsPresent(SceneName)) Scenes::LoadAdditive(SceneName);
}

void AppActivities::Close() {
    Scenes::Unload(SceneName);
}

void AppActivities::Initialize(std::function<void(const Challenges&)> needToNotifyCallback) {
    NetworkManager::instance()->GetUnreadChallenges([needToNotifyCallback](const Challenges* unread) {
        // A fetch without an answer leaves the cached list as it was and tells no listener.
        if (!unread) return;
        m_unreadCached = *unread;
        OnFetched(*unread);
        if (needToNotifyCallback) needToNotifyCallback(*unread);
    });
}

void AppActivities::Start() {
    OPENED = true;
    // The lesson returns before the cached list, the listener and the fetch, so no real row joins
    // the fake one.
    if (IsRivalLessonDue()) {
        m_unreadText->SetActive(false);
        m_tutorialFakeChallenge->SetTutorialData();
        return m_tutorialFakeChallenge->node().SetActive(true);
    }
    InstantiateActivities(m_unreadCached);
    // The list is also fetched again when the friends screen has linked the account.
    OnFetched.Add(this, Bind(this, &AppActivities::InstantiateActivities));
    Scenes::OnUnloaded().Add(this, [](const std::string& scene) {
        if (scene == SocialNetworkManager::SceneName && Scenes::IsPresent(SceneName)) Initialize({});
    });
    Initialize({});
}

void AppActivities::InstantiateActivities(const Challenges& unread) {
    // An unchanged list keeps its rows. Before the first list m_listed holds nothing, which
    // differs even from an empty list, so that one still gets through and shows both notes.
    if (unread == m_listed) return;
    m_listed = unread;
    m_socialNetworkFriendsContainer->DestroyChildren();
    m_unreadMessagesContainer->DestroyChildren();
    m_friendText->SetActive(true);
    m_unreadText->SetActive(true);
    for (const Challenge& challenge : unread) {
        (challenge.isFriend ? m_friendText : m_unreadText)->SetActive(false);
        InstantiateActivity(challenge,
                            challenge.isFriend ? *m_socialNetworkFriendsContainer : *m_unreadMessagesContainer);
    }
}

void AppActivities::InstantiateActivity(const Challenge& res, Node& container) {
    ChallengeActivity::Create(container).SetData(res);
}

} // namespace QovGameLogic
