/*
 * Builds the node tree of the trick panel and stores its parts in the AppTrickInfo component,
 * which holds them for later use. BuildTrickInfo creates the modal and that component first, then
 * passes both to a builder for each band of the body, from the card at the top to the buttons at
 * the foot. Parts that share a place, such as the two upgrade buttons and the top-level notice,
 * start switched off. The registration at the end ties the builder to the scene's name.
 */
#include "engine/animation/animator.h"
#include "engine/ui/group.h"
#include "game/kit/kit.h"
#include "game/tricks/screens/app_trick_info.h"
#include "game/tricks/screens/card_info.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {
namespace {

// The bands are fixed offsets in the body and have to be moved together. The card ends at 96 + 540
// = 636, 40 above the points.
constexpr float CardTop = 96, CardWidth = 414, CardHeight = 540;
// The points end at 676 + 156 = 832 and the copies at 858 + 80 = 938. The button is 136 tall at
// the foot of 1110, so it starts at 974.
constexpr float PointsTop = 676, CopiesTop = 858, BodyHeight = 1110;
const Placement ButtonPlace = Place::Bottom(0, 660, 136);

void BuildCard(Node& body, AppTrickInfo& info) {
    info.type = kit::Tag(body, {.name = "Kind", .place = Place::Top(0, 0, 58), .color = kit::Violet});
    // Added before the card so that it lies behind it, and centred on it: -14 + 380 and 96 + 270
    // both give 366.
    kit::Glow(body, {.place = Place::Top(CardTop - 110, 760, 760), .color = kit::Violet});
    info.m_cardInfo = CardInfo::Create(body, Place::Top(CardTop, CardWidth, CardHeight));
    // The panel has its own bar of copies, so the card's stays hidden. SetData keeps this for a
    // binding that is not tappable, but a tappable one turns it off.
    info.m_cardInfo->hideXpBar = true;
}

void BuildPoints(Node& body, AppTrickInfo& info) {
    Node& well = kit::ListRow(body, {.name = "Points", .place = Place::TopBand(PointsTop, 156)}).node();
    Node& row = kit::Row(well, {.spacing = 0});
    Node& now = row.AddChild("Now", Place::Size(250, 156));
    kit::Caption(now, {.place = Place::TopBand(16, 34), .key = "TrickPoints"});
    info.m_baseScoreText = kit::Number(now, {.name = "BaseScore", .place = Place::BottomBand(8, 100), .size = 96});

    Node& next = row.AddChild("Next", Place::Size(470, 156));
    info.nextLevel = next;
    kit::Icon(next, {.place = Place::Left(0, 84, 84), .icon = "chevron-double-right", .color = kit::Mute});
    kit::Caption(next, {.place = Place::TopRight(0, 16, 360, 34), .key = "TrickNextLevel"});
    // The score takes 180 to 360 from the right edge and the gain 0 to 164, which leaves 16
    // between them. Aligned towards each other, the two numbers stay together at any length.
    info.m_nextScoreText = kit::Number(next, {.name = "NextScore",
                                              .place = Place::BottomRight(180, 8, 180, 100),
                                              .size = 96,
                                              .color = kit::Sun,
                                              .align = TextAlign::Right});
    info.m_nextScoreSumText = kit::Number(
        next,
        {.name = "Gain", .place = Place::BottomRight(0, 22, 164, 64), .color = kit::Volt, .align = TextAlign::Left});
}

void BuildCopies(Node& body, AppTrickInfo& info) {
    // The star hint takes the same band as the bar of copies, so just one of them can be read at a
    // time.
    const Placement place = Place::TopBand(CopiesTop, 80);
    Node& copies = body.AddChild("Copies", place);
    info.xpBar = copies;
    kit::Icon(copies, {.place = Place::Left(4, 64, 64), .icon = "cards", .color = kit::Aqua});
    kit::Caption(copies, {.place = Place::Left(80, 140, 40), .key = "TrickCopies", .align = TextAlign::Left});
    auto& bar = kit::Bar(copies, {.place = Place::Right(6, 550, 58), .tone = kit::Tone::Gem, .count = "0 / 0"});
    info.evolutionBar = bar;
    info.evolution = bar.count;
    info.starHint = kit::Body(body, {.name = "StarHint", .place = place, .key = "TrickStarHint", .size = 34}).node();
}

kit::StyledButton& BuildUpgradeButton(Node& body, std::string name, std::string key) {
    auto& button = kit::Button(body, {.name = std::move(name),
                                      .place = ButtonPlace,
                                      .key = std::move(key),
                                      .icon = "arrow-up-bold",
                                      .costSprite = kit::CoinSprite(),
                                      .cost = "0"});
    // Both upgrade buttons use ButtonPlace, so they start hidden and one at most should be
    // switched on. The cost of 0 is a starting text.
    button.node().SetActive(false);
    return button;
}

void BuildActions(Node& body, AppTrickInfo& info) {
    info.upgradeBTN = BuildUpgradeButton(body, "UpgradeButton", "TrickUpgrade");
    info.upgradeCrackCardBTN = BuildUpgradeButton(body, "StarUpgradeButton", "TrickStarUpgrade");
    // It stands 70 to 180 above the foot and would overlap a button, which takes 0 to 136. It
    // therefore starts hidden as well.
    info.topLevelNotice =
        kit::Banner(
            body,
            {.name = "TopLevel", .place = Place::Bottom(70, 0, 110), .key = "TrickTopLevel", .tone = kit::Tone::Video})
            .node();
    info.topLevelNotice->SetActive(false);
}

// The flash swells and is gone by 0.55 s, while the banner pops to full size by 0.32 s. The group
// holds everything opaque until 1.5 s and fades it out by 1.8 s. The root starts inactive and has
// to be switched on for the clip to be seen.
Node& BuildUpgradeAnimation(Node& body) {
    constexpr float Seconds = 1.8f;
    Node& root = body.AddChild("UpgradeAnimation", Place::Top(CardTop, 760, CardHeight));
    Group& group = root.Add<Group>();
    Node& flash = kit::Glow(root, {.name = "Flash", .place = Place::Centre(900, 900), .color = kit::Volt}).node();
    kit::Sparkles(root, {.color = kit::Volt, .count = 16});
    Node& banner = kit::Banner(root, {.place = Place::Centre(0, 120, 0, 116), .key = "TrickLevelUp"}).node();
    root.Add<Animator>()
        .AddKeyed("LevelUp", Seconds)
        .Scale(flash, {{0, Vec3{0.3f}}, {0.15f, Vec3{1.3f}, Ease::OutCubic}, {0.55f, Vec3{0}, Ease::InQuad}})
        .Scale(banner, {{0, Vec3{0}}, {0.32f, Vec3{1}, Ease::OutBack}})
        .Value(&group, {{0, 1}, {Seconds - 0.3f, 1}, {Seconds, 0}}, [&group](float alpha) { group.alpha = alpha; });
    root.SetActive(false);
    return root;
}

void BuildTrickInfo(Scene& scene) {
    const kit::ModalParts modal =
        kit::Modal(scene, {.titleText = " ", .tone = kit::Tone::Secondary, .bodyHeight = BodyHeight, .closable = true});
    AppTrickInfo& info = *modal.Add<AppTrickInfo>();
    info.title = modal.title;
    modal.close->wired.Add(&info, Bind(info, &AppTrickInfo::OnClickClose));
    AddBackKey(*modal.close);

    // Later children are drawn over earlier ones, so the upgrade animation is built last to cover
    // the card.
    BuildCard(modal.body, info);
    BuildPoints(modal.body, info);
    BuildCopies(modal.body, info);
    BuildActions(modal.body, info);
    info.upgradeAnimation = BuildUpgradeAnimation(modal.body);
}

const SceneRegistration registration{AppTrickInfo::SceneName, BuildTrickInfo};

} // namespace
} // namespace QovGameLogic
