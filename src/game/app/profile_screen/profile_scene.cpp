#include "game/app/profile_screen/profile_manager.h"
#include "game/app/widgets/android_back_button.h"
#include "game/app/widgets/offline_click_behaviour.h"
#include "game/characters/pictures/trick_art.h"
#include "game/data/constants.h"
#include "game/kit/kit.h"
#include "game/kit/views/ends_on_whole_rows.h"
#include "game/tricks/cards/card_model.h"
#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {
namespace {

/// As many to a row as the page has room for at this size: three on a phone, where four would shrink a star's full
/// name on the card below reading, and four on a tablet, whose rows then end above the page's foot as a phone's do.
constexpr Vec2 StarCardSize{300, 396};
constexpr float IdentityHeight = 410;
/// The most that the page's gaps widen by where its whole rows of stars would leave a band above the screen's foot:
/// one's own first stars, a row on a small phone and on a tablet, leave over a tenth of the screen, and another's two
/// rows on a notched phone, with two gaps over them to widen, left 7% of it at four gaps' widening each. Wider, the
/// gap that the page, scrolled to its end, shows at its top would stand as a band of its own.
constexpr float WidestGap = 5 * kit::Gap;

void AddStarCard(Node& container, const CardModel& card) {
    const auto name = Constants::ACTOR_TO_STRING.find(card.trick->actor);
    kit::CardView& view =
        kit::Card(container, {.name = "StarCard",
                              .title = name == Constants::ACTOR_TO_STRING.end() ? card.trick->name : name->second,
                              .rarity = kit::Rarity::Legendary,
                              .art = TrickIllustration(card.trick->spriteFilename)});
    // A star's full name reads as one, as its neighbours' do, where a wrap broke a longer one into two small lines;
    // one too long for a line at a size that reads takes two, never cut short.
    kit::NameWhole(view);
}

void BuildLevelTrack(Node& panel, ProfileManager& profile) {
    const auto label = [&](const Placement& place, float size, Color color) -> Text& {
        return kit::Number(panel, {.name = "LevelLabel", .place = place, .size = size, .color = color});
    };
    profile.levelLabels = {label(Place::BottomLeft(30, 34, 60, 70), 44, kit::Dim),
                           label(Place::BottomLeft(90, 34, 80, 70), 66, kit::Volt),
                           label(Place::BottomRight(30, 34, 80, 70), 52, kit::Mute)};
    // Between the levels' labels, however wide the screen makes the panel.
    kit::BarView& bar = kit::Bar(panel, {.name = "XpBar",
                                         .place = Place::Fill(186, IdentityHeight - 44 - 50, 130, 44),
                                         .tone = kit::Tone::Alert,
                                         .count = "0/0"});
    profile.xpBar = bar;
    profile.xpLabel = bar.count;
}

Node& BuildIdentity(Node& page, ProfileManager& profile) {
    Node& panel = kit::Panel(page, {.name = "Identity", .place = kit::FullWidth(page, IdentityHeight)});
    profile.avatar = kit::Avatar(panel, {.place = Place::TopLeft(40, 36, 230, 230)});
    profile.levelText =
        kit::Badge(panel, {.name = "Level", .place = Place::TopLeft(200, 190, 88, 88), .color = kit::Volt});
    profile.nameText = kit::Label(
        panel, {.name = "Name", .place = Place::TopLeft(320, 50, 640, 90), .size = 68, .align = TextAlign::Left});
    kit::Caption(panel,
                 {.place = Place::TopLeft(322, 150, 400, 36), .key = "ProfileReputation", .align = TextAlign::Left});
    profile.reputationText = kit::Amount(panel, {.name = "Reputation",
                                                 .place = Place::TopLeft(318, 188, 400, 80),
                                                 .sprite = kit::StarSprite(),
                                                 .color = kit::Sun,
                                                 .along = Justify::Start})
                                 .amount;
    BuildLevelTrack(panel, profile);
    return panel;
}

Text& Figure(Node& row, const char* name, const char* key, const char* emoji) {
    Node& tile = kit::Flexible(kit::Panel(row, {.name = name, .place = Place::Size(0, 230)}));
    kit::Icon(tile, {.place = Place::Top(22, 68, 68), .emoji = emoji});
    kit::Caption(tile, {.place = Place::BottomBand(20, 36, 12), .key = key});
    return kit::Number(tile, {.name = "Value", .place = Place::TopBand(94, 80, 14), .size = 68});
}

Node& BuildFigures(Node& page, ProfileManager& profile) {
    Node& row = kit::Row(page, {.name = "Figures", .place = kit::FullWidth(page, 230)});
    profile.pointsText = Figure(row, "Points", "ProfilePoints", "⚽");
    profile.victoriesText = Figure(row, "Victories", "ProfileVictories", "🏅");
    profile.precisionText = Figure(row, "Precision", "ProfilePrecision", "🎯");
    profile.trophiesText = Figure(row, "Trophies", "ProfileTrophies", "🏆");
    profile.m_completeInfo.push_back(profile.trophiesText->node().Parent());
    return row;
}

Node& BuildHomeGround(Node& page, ProfileManager& profile) {
    Node& panel = kit::Panel(page, {.name = "Location", .place = kit::FullWidth(page, 200)});
    profile.locationImage =
        kit::Picture(panel, {.place = Place::Left(18, 330, 164), .fit = ImageFit::Cover, .radius = kit::RowRadius});
    kit::Caption(panel,
                 {.place = Place::TopLeft(382, 44, 580, 36), .key = "ProfileLocation", .align = TextAlign::Left});
    profile.locationName =
        kit::Heading(panel, {.place = Place::TopLeft(380, 84, 580, 76), .size = 56, .align = TextAlign::Left});
    profile.m_completeInfo.push_back(panel);
    return panel;
}

Node& StarGrid(Node& page, std::string name) {
    return kit::Grid(page, {.name = std::move(name), .cell = StarCardSize, .padding = {}});
}

void BuildStarCards(Node& page, ProfileManager& profile, kit::ListRows& rows) {
    profile.addCardPicture = AddStarCard;
    rows.headings.push_back(kit::Section(page, {.key = "ProfileStars"}).root);
    Node& note = kit::ListRow(page, {.name = "NoCards", .place = kit::FullWidth(page, 150)}).node();
    kit::Body(note, {.key = "ProfileNoStars", .color = kit::Mute});
    profile.noCardsNote = note;
    rows.rows.push_back(note);
    // Shown with its first card, so that an empty grid leaves no gap of its own under the note.
    profile.cardGrid = StarGrid(page, "CardGrid");
    profile.cardGrid->SetActive(false);

    Node& heading = kit::Section(page, {.key = "ProfileNextStars"}).root;
    profile.nextStars = StarGrid(page, "NextStars");
    profile.m_completeInfo.insert(profile.m_completeInfo.end(), {heading, profile.nextStars});
    rows.headings.push_back(heading);
    rows.grids.insert(rows.grids.end(), {profile.cardGrid, profile.nextStars});
}

void BuildProfileScene(Scene& scene) {
    Node& screen = kit::Screen(scene, {.order = kit::Order::Overlay});
    kit::Enter(screen, kit::Entrance::Fade);
    ProfileManager& profile = screen.Add<ProfileManager>();

    const auto header =
        kit::Header(screen, {.key = "ProfileTitle", .onBack = Bind(profile, &ProfileManager::OnClickClose)});
    PressWithBackKey(*header.back);
    profile.leaderboard =
        kit::SecondaryButton(header.trailing, {.name = "LeaderboardButton",
                                               .place = Place::Size(320, 104),
                                               .key = "ProfileLeaderboard",
                                               .icon = "trophy",
                                               .onClick = Bind(profile, &ProfileManager::OnClickLeaderboard)})
            .node();
    profile.leaderboard->Add<OfflineClickBehaviour>();

    // The page keeps the look's margin above the screen's foot and rests there on whole rows of stars, with a bar at
    // its edge while more lie below.
    Node& room = screen.AddChild("PageRoom", Place::Fill(0, kit::HeaderHeight, 0, kit::Margin));
    const kit::ScrollParts list = kit::ScrollList(room, {.place = Place::Fill(),
                                                         .spacing = kit::Gap,
                                                         .padding = {kit::Margin, 14, kit::Margin, kit::Margin},
                                                         .showsMoreBelow = true});
    Node& page = list.content;
    kit::ListRows rows;
    rows.rows = {BuildIdentity(page, profile), BuildFigures(page, profile)};
    // One's own home ground comes under the stars, so that the first row of those to win stands on the page's first
    // screen under a row of one's own on a small phone and a tablet, where it lay wholly below the foot.
    BuildStarCards(page, profile, rows);
    rows.rows.push_back(BuildHomeGround(page, profile));
    // No more than a gap stays bare over the page's margin, and the panels, not a heading and its stars, stand apart.
    kit::EndsOnWholeRows& ends = kit::RestOnWholeRows(room, list, rows, WidestGap);
    ends.kept = kit::Gap;
    ends.headingsStayClose = true;
}

const SceneRegistration registration{ProfileManager::SceneName, BuildProfileScene};

} // namespace
} // namespace QovGameLogic
