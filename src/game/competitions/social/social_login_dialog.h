#pragma once

#include "game/prelude.h"
#include "platform/social/social_network.h"

namespace nd {
class Button;
class InputField;
class Text;
} // namespace nd

namespace QovGameLogic {

/// The stand-in social network's login: the name and the picture that friends will see.
class SocialLoginDialog : public Component {
public:
    using Callback = std::function<void(std::optional<platform::SocialAccount>)>;

    static constexpr const char* SceneName = "SocialLogin";
    /// Calls back once: with nothing when the dialog goes in any way but by its connect button.
    static void Show(platform::SocialAccount last, Callback callback);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Connect();
    void Cancel();

    Ref<InputField> nameField, pictureField;
    /// How long the name is and may be, since the field takes no letter past that.
    Ref<Text> nameCount;
    Ref<Button> connectButton;

private:
    [[nodiscard]] platform::SocialAccount Entered() const;

    static inline platform::SocialAccount m_last;
    static inline const StartState m_lastAtStart{m_last};
    static inline Callback m_callback;
    static inline const StartState m_callbackAtStart{m_callback};
};

} // namespace QovGameLogic
