/*
 * Builds the page of one stage: a skyline with a tower for each challenge, the star's figure at
 * one of them, a summary and a play panel. Create makes the root and the skyline, whose painter
 * reads m_towers; Initialize adds the rest. AddButtons has to come before the figure and the play
 * panel, because it fills m_towers and m_championButtons in step, one element per challenge in the
 * stage's order. The slot found in m_towers therefore indexes the towers, the buttons and the
 * stage's challenges alike.
 */
#include "game/progression/champions/map/champion_stage_behaviour.h"

#include "game/kit/kit.h"
#include "game/progression/energy/energy_manager.h"
#include "game/progression/stars/star_names.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

namespace {

using Rooftops::Look;

// The play button's room at the right of the challenge's panel.
constexpr float PlayRight = 36, PlayWidth = 410;
// The place's name stands this far in from the panel's left and as far short of PLAY.
constexpr float NameInset = 42;

// Turns a centre into the top-left corner that Place takes: centre (300, 200) with size (120, 120)
// starts at (240, 140).
Placement Around(Vec2 point, Vec2 size) {
    return Place::TopLeft(point.x - size.x / 2, point.y - size.y / 2, size.x, size.y);
}

void AddTrophy(Node& skyline, Vec2 roof) {
    // Centred 128 to the right of the roof's point and 62 above it, since y grows downwards here.
    Node& trophy = skyline.AddChild("Trophy", Around(roof + Vec2{128, -62}, {120, 120}));
    kit::Glow(trophy, {.place = Place::Centre(300, 300), .color = kit::Sun});
    kit::Icon(trophy, {.place = Place::Fill(), .emoji = "🏆"});
    kit::Sparkles(trophy, {.place = Place::Centre(20, -30, 220, 200), .count = 4});
}

void AddThresholds(Node& panel, const ChampionTrick& challenge) {
    Node& row = kit::Row(
        panel,
        {.name = "Thresholds", .place = Place::BottomLeft(40, 28, 500, 56), .spacing = 6, .along = Justify::Start});
    for (const int points : {challenge.oneStarPoints, challenge.twoStarPoints, challenge.threeStarPoints}) {
        kit::Picture(row, {.place = Place::Size(48, 48), .sprite = kit::StarSprite()});
        kit::Number(row, {.place = Place::Size(104, 56),
                          .text = LocalizedDigits(points),
                          .size = 44,
                          .color = kit::Mute,
                          .align = TextAlign::Left});
    }
}

} // namespace

ChampionStageBehaviour& ChampionStageBehaviour::Create(Node& parent, std::string name) {
    const WakeBarrier barrier;
    Node& root = parent.AddChild(std::move(name), Place::Fill());
    auto& page = root.Add<ChampionStageBehaviour>();
    page.animator = AddInOutAnimator(root);
    // Holds the page by reference, so a painting uses the towers known at that moment; they are
    // added only in Initialize.
    const auto paint = [&page](Painter& painter, Vec2) { Rooftops::Paint(painter, page.m_towers); };
    page.skyline = kit::Sketch(root, "Skyline", Place::Fill(), Guard(&page, paint)).node();
    return page;
}

void ChampionStageBehaviour::Initialize(const ChampionStagePtr& stage, const ChampionSaves& saves) {
    // Without challenges the page stays bare: size() - 1 would wrap around to a huge slot, and
    // end() - 1 would step before the start of m_towers.
    if (stage->Tricks.empty()) return;
    AddTrophy(*skyline, Rooftops::Slot(stage->Tricks.size() - 1));
    AddButtons(stage, saves);

    // With every challenge won, the star stays at the top.
    const auto next = std::find(m_towers.begin(), m_towers.end() - 1, Look::Next);
    // The search stops short of the last tower, so finding nothing yields the last index: with
    // three challenges all won, slot is 2.
    const auto slot = static_cast<std::size_t>(next - m_towers.begin());
    AddStar(*stage, slot);
    AddSummary(*stage, saves);
    AddPlayPanel(*stage, slot);

    // Registered after AddPlayPanel, which makes m_cityName. The listener holds the stage's shared
    // pointer and asks its location for the name again at each change.
    LocalizationManager::OnLanguageChanged().Add(
        this, [this, stage] { m_cityName->SetText(stage->Location().locationName); });
    InAnimation();
}

void ChampionStageBehaviour::AddButtons(const ChampionStagePtr& stage, const ChampionSaves& saves) {
    bool alreadyUnlockedOne = false;
    for (const ChampionTrickPtr& trick : stage->Tricks) {
        // m_towers grows by one per pass, so its size gives the number: 1 for the first challenge,
        // which stands in slot 0.
        const int number = static_cast<int>(m_towers.size()) + 1;
        Node& slot = skyline->AddChild("Slot", Around(Rooftops::Slot(number - 1), {0, 0}));
        const ChampionSave* save = FindSave(saves, trick->Id);
        // The flag is touched only when there is no save, so just the first challenge not yet won
        // becomes the next one. With 1 and 3 won out of 4, that is 2, while 4 is not.
        const bool isNext = !save && !std::exchange(alreadyUnlockedOne, true);

        auto& button = ChampionsMapButton::Create(slot, Format("Challenge{}", number));
        button.Initialize(number, trick, save, isNext, stage);
        m_championButtons.emplace_back(button);
        // Asked only after Initialize has told the button its save and whether it is next. The
        // painter and the search for the slot go by this copy.
        m_towers.push_back(button.ShownLook());
    }
}

void ChampionStageBehaviour::AddStar(const ChampionStage& stage, std::size_t slot) {
    constexpr Vec2 FigureSize{272, 408};
    // At a tower already won the figure stands 150 to the left of the slot's point, otherwise
    // right on it.
    const float aside = m_towers[slot] == Look::Won ? -150 : 0;
    // A child of the skyline, so the figure moves along when the map slides the towers in or out.
    playerPosition = skyline->AddChild("PlayerPosition", Around(Rooftops::Slot(slot) + Vec2{aside, 0}, {170, 44}));
    kit::Sketch(*playerPosition, "Shadow", Place::Fill(), [](Painter& painter, Vec2 size) {
        painter.Ellipse(size / 2.0f, size / 2.0f, {.fill = kit::Ink.WithAlpha(0.4f), .blur = 10});
    });
    kit::Picture(
        *playerPosition,
        {.name = "Star", .place = Place::Bottom(-8, FigureSize.x, FigureSize.y), .sprite = stage.FigureSprite()});
    kit::Enter(*playerPosition, kit::Entrance::Burst);
}

void ChampionStageBehaviour::AddSummary(const ChampionStage& stage, const ChampionSaves& saves) {
    Node& panel = kit::Panel(node(), {.name = "Summary", .place = Place::TopBand(196, 150, kit::Margin)});
    kit::Avatar(panel, {.place = Place::Left(28, 112, 112), .sprite = stage.ActorSprite(), .rival = true});
    kit::Label(panel, {.name = "StarName",
                       .place = Place::TopLeft(168, 18, 560, 60),
                       .text = DisplayNameOf(stage.Actor),
                       .size = 48,
                       .align = TextAlign::Left,
                       .personsName = true});
    // A challenge is worth at most 3 stars: with three challenges, two of them won with 3 and 2
    // stars, the bar stands at 5 of 9.
    kit::Bar(panel, {.place = Place::TopLeft(184, 84, 570, 44), .tone = kit::Tone::Video, .count = "0"})
        .SetProgress(stage.StarsEarned(saves), stage.StarsToEarn());
    kit::Picture(panel, {.place = Place::TopLeft(156, 72, 64, 64), .sprite = kit::StarSprite()});
    kit::Picture(panel, {.name = "Location",
                         .place = Place::Right(20, 190, 112),
                         .sprite = stage.Location().locationStoreImage,
                         .fit = ImageFit::Cover,
                         .radius = 22});
}

void ChampionStageBehaviour::AddPlayPanel(const ChampionStage& stage, std::size_t slot) {
    Node& panel = kit::Panel(node(), {.name = "NextChallenge", .place = Place::BottomBand(40, 230, kit::Margin)});
    // Slots count from 0 and challenges from 1, so slot 2 reads as challenge 3.
    kit::Caption(panel, {.place = Place::TopLeft(44, 28, 480, 40),
                         .text = Localized("ChampionsChallengeNumber", slot + 1),
                         .size = 30,
                         .color = kit::Volt,
                         .align = TextAlign::Left});
    // Short of PLAY, so that a long name shrunk to fit stays clear of its slanted edge; a wider screen's panel leaves
    // it the room to stand at its size.
    m_cityName = kit::Heading(panel, {.name = "CityName",
                                      .place = Place::Fill(NameInset, 70, PlayRight + PlayWidth + NameInset, 90),
                                      .text = stage.Location().locationName,
                                      .size = 54,
                                      .align = TextAlign::Left});
    // These are the scores of the challenge that the play button starts, as both go by slot.
    AddThresholds(panel, *stage.Tricks[slot]);

    // With energy disabled the button shows neither a bolt nor a number.
    const bool costsEnergy = !EnergyManager::instance()->IsDisabled();
    // Bound to the map button of the same slot, so playing from the panel goes through that
    // button's PlayChallenge. Once everything is won, this is the last challenge's button.
    auto& play = kit::Button(panel, {.name = "PlayChallengeButton",
                                     .place = Place::Right(PlayRight, PlayWidth, 146),
                                     .key = "ChampionsPlay",
                                     .costSprite = costsEnergy ? kit::BoltSprite() : nullptr,
                                     .cost = costsEnergy ? "1" : "",
                                     .onClick = Bind(*m_championButtons[slot], &ChampionsMapButton::PlayChallenge)});
    kit::Pulse(play.node());
}

} // namespace QovGameLogic
