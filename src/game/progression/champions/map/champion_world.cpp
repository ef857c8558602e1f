/*
 * Builds and fills the card for one stage in a star's list. Create lays out the nodes and stores
 * the refs, so it has to come before Initialize, which counts the combos itself and hands the rest
 * to the base class with a guarded tap callback. Two overrides complete the card: PreInitialize
 * writes the name, picture and stars, and HandleBlockedButton sets the flag that the tap callback
 * reads.
 */
#include "game/progression/champions/map/champion_world.h"

#include "game/kit/kit.h"
#include "game/match/combo/combo_badge.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

namespace {

constexpr float Height = 346;
// The location picture stops at the footer, so it gets 346 - 12 - 108 = 226 points of the card's
// height, and the name stands 12 points above the footer.
constexpr float FooterHeight = 108;

std::string Share(int part, int whole) {
    return LocalizedDigits(part) + "/" + LocalizedDigits(whole);
}

// The badge is put in its earned state at once, because here it labels the count beside it and
// says nothing of a single challenge's result.
Text& AddBadgeCounter(Node& row, ComboBadge::Kind kind, std::string name) {
    ComboBadge::Create(row, Place::Size(64, 64), kind).HandlePerfectCombo();
    return kit::Number(row, {.name = std::move(name), .place = Place::Size(120, 64), .align = TextAlign::Left});
}

} // namespace

ChampionWorld& ChampionWorld::Create(Node& list, std::string name) {
    const WakeBarrier barrier;
    Node& card = kit::Panel(list, {.name = std::move(name), .place = kit::FullWidth(list, Height)});
    auto& entry = card.Add<ChampionWorld>();
    kit::Tappable(card, Bind(entry, &ChampionWorld::PlayChallenge));
    entry.animator = AddInOutAnimator(card);

    entry.m_locationImage = kit::Picture(
        card,
        {.name = "Location", .place = Place::Fill(12, 12, 12, FooterHeight), .fit = ImageFit::Cover, .radius = 26});
    entry.m_actorImage = kit::Avatar(card, {.place = Place::TopRight(30, 28, 104, 104), .rival = true});
    entry.AddVeil();
    entry.m_locationNameText = kit::Title(card, {.name = "Name",
                                                 .place = Place::BottomLeft(40, FooterHeight + 12, 780, 84),
                                                 .size = 66,
                                                 .align = TextAlign::Left});
    entry.AddCounters();
    entry.AddLockPlate(Place::BottomLeft(44, 18, 400, 76));
    return entry;
}

void ChampionWorld::AddCounters() {
    Node& row = kit::Row(node(), {.name = "Counters", .place = Place::BottomBand(4, FooterHeight, 36), .spacing = 14});
    kit::Picture(row, {.place = Place::Size(70, 70), .sprite = kit::StarSprite()});
    m_stageStars = kit::Number(
        row, {.name = "StageStars", .place = Place::Size(160, 64), .color = kit::Sun, .align = TextAlign::Left});
    m_stageComboPerfect = AddBadgeCounter(row, ComboBadge::Kind::AllPerfect, "PerfectCount");
    m_stageCombo = AddBadgeCounter(row, ComboBadge::Kind::NoMiss, "NoMissCount");
    kit::Spacer(row);
    kit::Icon(row, {.place = Place::Size(76, 76), .icon = "chevron-double-right", .color = kit::Volt});
    // The lock plate is placed in the same footer, so this row is listed among the objects of an
    // unlocked stage.
    m_unlockedObjects.emplace_back(row);
}

void ChampionWorld::Initialize(const ChampionStagePtr& stage, const ChampionSaves& saves, int playerStars,
                               StageCallback callback) {
    HandleCountCombos(*stage, saves);
    // The flag is read at the tap rather than here, so the card may still be blocked after this
    // lambda is made.
    const auto choose = [this, stage, callback](int) {
        if (!isBlocked) callback(stage);
    };
    BaseChampionUI::Initialize(*stage, stage->StarsEarned(saves), 0, Guard(this, choose), IsOpen(*stage, playerStars));
}

void ChampionWorld::HandleCountCombos(const ChampionStage& stage, const ChampionSaves& saves) {
    int perfect = 0, noMiss = 0;
    for (const ChampionTrickPtr& trick : stage.Tricks) {
        const ChampionSave* save = FindSave(saves, trick->Id);
        // Reaching the maximum is enough: with maxPoints at 1000, a save of 1000 counts and one of
        // 999 does not. The no-miss result below is read from the trick and does not depend on the
        // save.
        if (save && save->Points >= trick->maxPoints) ++perfect;
        noMiss += trick->LoadPlayerResultNoMiss();
    }
    // Out of every challenge of the stage, so that a stage not yet played shows what there is to earn.
    const int challenges = static_cast<int>(stage.Tricks.size());
    m_stageComboPerfect->SetText(Share(perfect, challenges));
    m_stageCombo->SetText(Share(noMiss, challenges));
}

void ChampionWorld::PreInitialize(const ChampionStage& stage, int stars) {
    BaseChampionNewUI::PreInitialize(stage, stars);
    m_locationNameText->SetText(stage.Location().locationName);
    m_locationImage->sprite = stage.Location().locationStoreImage;
    m_stageStars->SetText(Share(stars, stage.StarsToEarn()));
}

void ChampionWorld::HandleBlockedButton() {
    BaseChampionNewUI::HandleBlockedButton();
    isBlocked = true;
}

} // namespace QovGameLogic
