#pragma once

#include "game/prelude.h"

namespace nd {
class Button;
class Dropdown;
class Toggle;
} // namespace nd

namespace QovGameLogic {

/// The scene "GDPR": records the player's age and choices, and with them allows the game to cache on the device.
class ConsentScreen : public Component {
public:
    /// Holds "18;False;False;False;True": the age, then the four choices. The service keeps it under the same key.
    static constexpr const char* PreferenceKey = "GDPR_Preferences";

    static void Show(Action onClose);

    Ref<Dropdown> playerAge;
    Ref<Toggle> qovFootball;
    Ref<Toggle> qovHandball;
    Ref<Toggle> Quarn;
    Ref<Toggle> Offers;
    Ref<Button> acceptBtn;

    void OnDestroy() override;

    void OnChangeAgeValue(int minimumAge);
    void SaveGDPRData();

private:
    static inline Action m_onClose;
    static inline const StartState m_onCloseAtStart{m_onClose};
};

} // namespace QovGameLogic
