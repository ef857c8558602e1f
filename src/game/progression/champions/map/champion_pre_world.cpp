#include "game/progression/champions/map/champion_pre_world.h"

#include "game/characters/pictures/figure_pictures.h"
#include "game/kit/kit.h"
#include "game/progression/stars/star_names.h"

namespace QovGameLogic {

namespace {

constexpr float Height = 272;
constexpr float FigureWidth = 400, FigureOverhang = 24;
// The name ends a few points before the figure's picture begins, on a phone's poster: the figures' raised fists and
// elbows, which reach furthest left at the name's height, then stand more than the look's margin from its letters.
constexpr float PhonePoster = ScreenWidth - 2 * kit::Margin, NameToFigure = 4;
constexpr float NameLeft = 176, NameWidth = PhonePoster + FigureOverhang - FigureWidth - NameToFigure - NameLeft;
constexpr Fill Posters[] = {Fill::Across({Color::Hex(0xF02D63), Color::Hex(0xFF9A62)}),
                            Fill::Across({Color::Hex(0x1F56D8), Color::Hex(0x2EE6D6)}),
                            Fill::Across({Color::Hex(0x159A5B), Color::Hex(0xB6F02A)}),
                            Fill::Across({Color::Hex(0x6638EE), Color::Hex(0xE07BFF)}),
                            Fill::Across({Color::Hex(0xFF7A1F), Color::Hex(0xFFE05C)})};

} // namespace

ChampionPreWorld& ChampionPreWorld::Create(Node& list, std::string name, int position) {
    const WakeBarrier barrier;
    Node& poster = kit::Panel(list, {.name = std::move(name),
                                     .place = kit::FullWidth(list, Height),
                                     .fill = Posters[position % std::ssize(Posters)],
                                     .rays = true});
    auto& entry = poster.Add<ChampionPreWorld>();
    entry.m_position = position;
    kit::Tappable(poster, Bind(entry, &ChampionPreWorld::PlayChallenge));

    entry.AddVeil();
    // The figure is cut off at the hips by the poster's edge, and its head rises above it. Its picture's clear margin
    // on the right, wider than any pose's hand or elbow reaches, may pass the poster's edge, so that the figure stands
    // further from the name.
    Node& window = poster.AddChild("Window", Place::Fill(0, -24, 0, 3));
    window.Add<Clip>();
    entry.m_actorRealImage =
        kit::Picture(window, {.name = "Figure", .place = Place::TopRight(-FigureOverhang, -34, FigureWidth, 600)});

    auto& face = kit::Avatar(poster, {.place = Place::TopLeft(36, 32, 116, 116), .rival = true});
    entry.m_actorImage = face;
    entry.m_actorName = kit::Title(poster, {.name = "Name",
                                            .place = Place::TopLeft(NameLeft, 36, NameWidth, 108),
                                            .size = 76,
                                            .align = TextAlign::Left,
                                            .personsName = true});
    entry.AddLockPlate(Place::BottomLeft(44, 28, 400, 76));
    entry.m_unlockedObjects.emplace_back(
        kit::Banner(poster, {.name = "Open", .place = Place::BottomLeft(44, 28, 260, 76), .key = "ChampionsPlay"})
            .node());
    return entry;
}

void ChampionPreWorld::HandleBlockedButton() {
    BaseChampionNewUI::HandleBlockedButton();
    m_actorRealImage->color = kit::Mute;
}

void ChampionPreWorld::PreInitialize(const ChampionStage& stage, int stars) {
    BaseChampionNewUI::PreInitialize(stage, stars);
    m_actorName->SetText(DisplayNameOf(stage.Actor));
    m_actorRealImage->sprite = RowFigure(EnumName(stage.Actor), static_cast<std::size_t>(m_position));
}

} // namespace QovGameLogic
