/*
 * Runs the login dialog, which collects a name and a picture address and hands them to one waiting
 * callback. Show parks the last account and the callback in static members, because the component
 * does not exist until its scene has loaded; Start then fills the fields from them. Update decides
 * on every frame whether the connect button may be pressed. Closing the dialog in any way ends in
 * OnDestroy, which answers with nothing if Connect has not answered before.
 */
#include "game/competitions/social/social_login_dialog.h"

#include "game/data/game_settings.h"
#include "game/kit/kit.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/shell/back_key.h"
#include "platform/web_address.h"
#include "protocol/display_name.h"

namespace QovGameLogic {

namespace {

constexpr int LongestAddress = 500;

void BuildSocialLogin(Scene& scene) {
    auto modal = kit::Modal(
        scene, {.title = "SocialLoginTitle", .tone = kit::Tone::Gem, .closable = true, .order = kit::Order::Reveal});
    const auto dialog = modal.Add<SocialLoginDialog>();
    modal.close->wired.Add(dialog, Bind(dialog, &SocialLoginDialog::Cancel));
    AddBackKey(*modal.close);

    kit::Icon(modal.body, {.place = Place::Size(150, 150), .emoji = "🤝"});
    kit::Body(modal.body, {.key = "SocialLoginText"});
    dialog->nameField = kit::TextInput(
        modal.body, {.name = "SocialName", .hintKey = "SocialNameHint", .characterLimit = protocol::LongestName});
    dialog->nameCount = kit::Caption(modal.body, {.name = "SocialNameCount", .text = " "});
    dialog->pictureField = kit::TextInput(
        modal.body, {.name = "SocialPicture", .hintKey = "SocialPictureHint", .characterLimit = LongestAddress});
    dialog->connectButton = kit::Button(modal.actions, {.name = "LoginButton",
                                                        .place = Place::Size(440, 124),
                                                        .key = "connect",
                                                        .onClick = Bind(dialog, &SocialLoginDialog::Connect)});
}

const SceneRegistration registration{SocialLoginDialog::SceneName, BuildSocialLogin};

} // namespace

void SocialLoginDialog::Show(platform::SocialAccount last, Callback callback) {
    m_last = std::move(last);
    m_callback = std::move(callback);
    if (!Scenes::IsPresent(SceneName)) Scenes::LoadAdditive(SceneName);
}

void SocialLoginDialog::Start() {
    // The player's game name stands in when the last account has no name, provided that a user is
    // loaded; otherwise the field starts empty.
    nameField->SetValue(m_last.name.empty() && GameSettings::user ? GameSettings::user->name : m_last.name);
    pictureField->SetValue(m_last.picture);
}

platform::SocialAccount SocialLoginDialog::Entered() const {
    return {Trim(nameField->Value()), Trim(pictureField->Value())};
}

void SocialLoginDialog::Update() {
    const platform::SocialAccount account = Entered();
    // Counts the raw text, while the button goes by the trimmed name: " Al " counts as 4 here, but
    // is judged as 2 below.
    nameCount->SetText(Localized("SocialNameCount", Utf8::Length(nameField->Value()), protocol::LongestName));
    connectButton->interactable = Utf8::Length(account.name) >= protocol::ShortestName &&
                                  (account.picture.empty() || platform::IsWebAddress(account.picture));
}

void SocialLoginDialog::Connect() {
    // The exchange empties m_callback before the call, so OnDestroy, which follows the unload,
    // finds nothing left to answer.
    if (const Callback callback = std::exchange(m_callback, {})) callback(Entered());
    Scenes::Unload(SceneName);
}

void SocialLoginDialog::Cancel() {
    Scenes::Unload(SceneName);
}

void SocialLoginDialog::OnDestroy() {
    if (const Callback callback = std::exchange(m_callback, {})) callback(std::nullopt);
}

} // namespace QovGameLogic
