#include "game/app/widgets/count_down_button.h"

#include "engine/ui/text.h"
#include "game/backend/server_clock.h"
#include "game/data/time/count_down_manager.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/localization/localization_manager.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

/// Between a failed read of the service's time and the next: by then the link is back, or known to be down and the
/// device's clock stands in.
constexpr float RetrySeconds = 5;

} // namespace

using platform::Preferences;

void CountDownButton::OnEnable() {
    CountDownManager::OnAddCallback.Add(this, [this](const std::string&) { Check(); });
    Check();
}

void CountDownButton::OnDisable() {
    CountDownManager::OnAddCallback.RemoveOwner(this);
    m_retry.Cancel();
}

void CountDownButton::Check() {
    const bool listed = CountDownManager::IsThisBlocked(Key);
    if (DisableObject) DisableObject->SetActive(listed);
    if (listed) {
        // Without the input lock, a tap may come while the time is on its way: it does nothing until then.
        HandleEvents(false, nullptr);
        return ServerClock::GetServerTime(Bind(this, &CountDownButton::OnServerTime),
                                          Bind(this, &CountDownButton::OnTimeUnknown));
    }
    isBlocked = false;
    HandleEvents(true, nullptr);
}

void CountDownButton::OnServerTime(DateTime now) {
    // An earlier answer may have freed the key while this one was on its way.
    if (!CountDownManager::IsThisBlocked(Key)) return Check();
    const std::optional<std::int64_t> stored = ParseInt64(Preferences::GetString(Key));
    const DateTime end = stored ? DateTime(*stored) : now.AddMinutes(MinutesToReset);
    if (CountDownManager::IsTimePassed(now, end)) {
        Preferences::DeleteKey(Key);
        CountDownManager::RemoveKey(Key);
        return Check();
    }
    Preferences::SetString(Key, ToText(end.Ticks()));
    countDownTimeSpan = end - now;
    HandleEvents(false, Bind(this, &CountDownButton::OnBlockedClick));
    isBlocked = true;
}

void CountDownButton::OnTimeUnknown(const ErrorReply&) {
    // Blocked with no end in sight, the button would stay dead until its screen is opened again.
    m_retry.Cancel();
    m_retry = Tween::Call(this, RetrySeconds, Bind(this, &CountDownButton::Check)).Unscaled();
}

void CountDownButton::Update() {
    if (!isBlocked || !m_countDownText) return;
    if (countDownTimeSpan <= TimeSpan()) {
        isBlocked = false;
        return Check();
    }
    countDownTimeDown -= Time::Delta();
    if (countDownTimeDown > 0) return;
    countDownTimeSpan = countDownTimeSpan - TimeSpan::FromSeconds(1);
    m_countDownText->SetText(CountDownManager::FormatDate(countDownTimeSpan));
    countDownTimeDown = 1;
}

void CountDownButton::OnBlockedClick() {
    if (UseAlert) AlertBox::Alert(Localized(LocalizedTitleKey), Localized(LocalizedDescriptionKey));
}

} // namespace QovGameLogic
