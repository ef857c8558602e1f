/*
 * Builds the consent dialog in code and registers it as the scene "GDPR". The builder adds a
 * ConsentScreen to the modal, then creates the age list, the four toggles and the accept button
 * and stores each in that component. Afterwards the widgets drive the component: a change of age
 * updates the accept button, and a click on it saves the choices.
 */
#include "game/app/start_up/consent_screen.h"
#include "game/kit/kit.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

constexpr int YoungestListedAge = 12;
constexpr int OldestListedAge = 99;
constexpr int MinimumAge = 16;

// Gives 88 entries, "12" to "99". Ages below MinimumAge are listed too, so a younger player can
// pick the true age and finds the accept button disabled.
std::vector<std::string> Ages() {
    std::vector<std::string> ages;
    for (int age = YoungestListedAge; age <= OldestListedAge; ++age) ages.push_back(ToText(age));
    return ages;
}

Node& LabelledRow(Node& body, const char* key) {
    Node& row = kit::ListRow(body, {.place = kit::FullWidth(body, 116)}).node();
    kit::Label(row, {.place = Place::Fill(30, 0, 240, 0), .key = key, .size = 36, .align = TextAlign::Left});
    return row;
}

Toggle& Choice(Node& body, const char* name, const char* key) {
    return kit::Toggle(LabelledRow(body, key), {.name = name, .place = Place::Right(24, 160, 80)});
}

void BuildConsentScene(Scene& scene) {
    const auto modal = kit::Modal(scene, {.title = "ConsentTitle", .width = 960, .order = kit::Order::Tutorial});
    const Ref<ConsentScreen> consent = modal.Add<ConsentScreen>();
    kit::Body(modal.body, {.key = "ConsentText", .size = 36});

    // The callback ignores the index it is handed, because OnChangeAgeValue reads the age from the
    // dropdown's caption.
    consent->playerAge =
        kit::Dropdown(LabelledRow(modal.body, "ConsentAge"),
                      {.name = "AgeDropdown",
                       .place = Place::Right(16, 240, 92),
                       .options = Ages(),
                       .onChanged = Guard(consent, [consent](int) { consent->OnChangeAgeValue(MinimumAge); })});
    kit::Caption(modal.body, {.text = Localized("ConsentMinimumAge", MinimumAge)});

    consent->qovFootball = Choice(modal.body, "FootballToggle", "ConsentFootball");
    consent->qovHandball = Choice(modal.body, "HandballToggle", "ConsentHandball");
    consent->Quarn = Choice(modal.body, "QuarnToggle", "ConsentQuarn");
    consent->Offers = Choice(modal.body, "OffersToggle", "ConsentOffers");

    consent->acceptBtn = kit::Button(modal.actions, {.name = "AcceptButton",
                                                     .place = Place::Size(480, 130),
                                                     .key = "ConsentAccept",
                                                     .onClick = Bind(consent, &ConsentScreen::SaveGDPRData)});
    // Sets the button for the age shown at the start, before any change. It must come last, since
    // it uses both playerAge and acceptBtn.
    consent->OnChangeAgeValue(MinimumAge);
}

const SceneRegistration registration{"GDPR", BuildConsentScene};

} // namespace
} // namespace QovGameLogic
