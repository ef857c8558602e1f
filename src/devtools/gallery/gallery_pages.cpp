/*
 * Builds sample pages out of kit widgets, with fixed texts and numbers where a game screen would
 * have live data. Each page function gets a node and adds children to it; two of them stack their
 * sections in a sheet, which the helpers above fill one section at a time, and the others place
 * widgets at set positions. The kit calls mostly return the widget or its parts, and the code uses
 * that to set states such as locked, disabled or counted after building. No state is kept here
 * between calls, so a page can be filled again on a fresh node.
 */
#include "devtools/gallery/gallery_pages.h"

#include "game/kit/kit.h"

namespace QovGameLogic::gallery {
namespace {

using kit::Mark;
using kit::Rarity;
using kit::Tone;

// The arguments of Fill are the insets left, top, right and bottom, so the sheet keeps 60 at the
// sides and 40 above, and runs to the lower edge of the page. Sections appear in the order in
// which they are added.
Node& Sheet(Node& page) {
    return kit::Column(page, {.place = Place::Fill(60, 40, 60, 0), .spacing = 22});
}

// A row as wide as the sheet. It gets a set height from the caller, which should cover the tallest
// widget put in it; the widgets bring their own widths.
Node& Line(Node& sheet, float height, float spacing = 30) {
    return kit::Row(sheet, {.place = kit::FullWidth(sheet, height), .spacing = spacing});
}

// The whole string goes into the path: "Kairo" asks for "Avatars/Kairo", while "Kairo (you)" asks
// for "Avatars/Kairo (you)".
SpritePtr Face(std::string_view seed) {
    return Sprites::Load(Format("Avatars/{0}", seed));
}

void Buttons(Node& sheet) {
    // One size for all the text buttons, so that only their style differs. Three of them with the
    // default spacing need 3 × 300 + 2 × 30 = 960 in width.
    const Placement size = Place::Size(300, 120);
    kit::Section(sheet, {.text = "Buttons"});
    Node& first = Line(sheet, 120);
    kit::Button(first, {.name = "Play", .place = size, .text = "Play"});
    kit::SecondaryButton(first, {.place = size, .text = "Train"});
    kit::GemButton(first, {.place = size, .text = "120"});
    Node& second = Line(sheet, 120);
    // The call returns the button itself, so its state can be set in the same statement. This is
    // the disabled look beside the live ones.
    kit::Button(second, {.place = size, .text = "Locked"}).interactable = false;
    kit::CoinButton(second, {.place = size, .text = "400"});
    kit::VideoButton(second, {.place = size, .text = "Free"});
    // Icon buttons take no place here and keep the kit's own size; the wider spacing of 64 sets
    // them apart.
    Node& icons = Line(sheet, 110, 64);
    for (const char* icon : {"pause", "arrow-left", "settings", "replay", "volume-high"})
        kit::IconButton(icons, {.icon = icon});
    kit::IconButton(icons, {.icon = "close", .tone = Tone::Alert});
}

void Inputs(Node& sheet) {
    kit::Section(sheet, {.text = "Tabs and inputs"});
    kit::Tabs(sheet, {.tabs = {{.text = "Friends"}, {.text = "Local"}, {.text = "World"}}});
    Node& switches = Line(sheet, 96);
    kit::Toggle(switches, {.on = true});
    kit::Toggle(switches);
    kit::Icon(switches, {.icon = "music-note", .color = kit::Mute});
    kit::Slider(switches, {.value = 0.62f});
    Node& fields = Line(sheet, 100, 40);
    // The hint is given as a key, not as text like the labels around it, so changing its wording
    // means changing the entry behind the key.
    kit::TextInput(fields,
                   {.name = "Name", .place = Place::Size(460, 100), .hintKey = "KitNameHint", .characterLimit = 12});
    kit::Dropdown(fields, {.name = "Language", .options = {"English", "Português"}});
}

void Meters(Node& sheet) {
    // The section returns its parts, and its note is a separate text that is filled afterwards.
    kit::Section(sheet, {.text = "Progress"}).note.SetText("New in 5h 20m");
    // The value lies between the second and third star marks: 0.7 is past 0.36 and 0.66 but short
    // of 0.95, so both reached and unreached stars can be seen.
    kit::Bar(Line(sheet, 80), {.place = Place::Size(950, 52), .value = 0.7f, .stars = {0.36f, 0.66f, 0.95f}});
    Node& bars = Line(sheet, 60);
    // Shows progress given as a count, 12 of 20, where the next bar gets a fraction and a text of
    // its own. That text, "640 XP", is not worked out from 0.4. The two bars and the default
    // spacing make 460 + 30 + 460 = 950, the width of the bar above.
    kit::Bar(bars, {.place = Place::Size(460, 46), .tone = Tone::Gem}).SetProgress(12, 20);
    kit::Bar(bars, {.place = Place::Size(460, 46), .value = 0.4f, .tone = Tone::Alert, .count = "640 XP"});
    // The bar hands back the two portraits as parts, and their sprites are set once it is built.
    const kit::VersusParts versus = kit::VersusBar(Line(sheet, 100), {.value = 0.62f});
    versus.player.sprite = Face("Kairo");
    versus.rival.sprite = Face("Mika");
    Node& wallets = Line(sheet, 84, 70);
    kit::Wallet(wallets, {.place = Place::Size(290, 68), .sprite = kit::CoinSprite(), .text = "12,480", .plus = true});
    kit::Wallet(wallets, {.place = Place::Size(240, 68), .sprite = kit::GemSprite(), .text = "265", .plus = true});
    kit::Wallet(wallets, {.place = Place::Size(250, 68), .sprite = kit::BoltSprite(), .text = "8/10", .plus = true});
    Node& rest = Line(sheet, 110);
    // The star is a child of the ring's node, so it is centred on the ring and takes no slot of
    // its own in the row.
    kit::Icon(kit::RingBar(rest, {.value = 0.48f}).node(),
              {.place = Place::Centre(46, 46), .icon = "star", .color = kit::Volt});
    kit::Spinner(rest);
    kit::Rating(rest, {.earned = 2});
    kit::Countdown(rest, Place::Size(240, 60)).SetText("2d 4h");
}

// A table of five players in a scrolling list. The panel has a fixed height of 500, and the list
// sits 18 inside its edges.
void Ranking(Node& sheet) {
    constexpr std::pair<const char*, const char*> Players[] = {{"Mika Sol", "18,420"},
                                                               {"Kairo (you)", "16,050"},
                                                               {"Dex Marlo", "12,900"},
                                                               {"Bia Luz", "9,310"},
                                                               {"Tom Reyes", "870"}};
    Node& panel = kit::Panel(sheet, {.place = kit::FullWidth(sheet, 500)});
    Node& list = kit::ScrollList(panel, {.place = Place::Fill(18)}).content;
    int rank = 0;
    for (const auto& [name, score] : Players) {
        // The rank goes up before it is compared, so ranks start at 1 and the second entry is the
        // player's own row. Moving "Kairo (you)" in the table means changing this number too.
        const bool own = ++rank == 2;
        Node& row = kit::ListRow(list, {.name = Format("Rank{0}", rank), .highlighted = own}).node();
        kit::Tappable(row);
        kit::Number(row, {.place = Place::Left(24, 80, 80), .text = ToText(rank), .size = 68});
        // Everyone but the player is drawn as a rival, the opposite of the row's highlight.
        kit::Avatar(row, {.place = Place::Left(128, 94, 94), .sprite = Face(name), .rival = !own});
        // The name takes what the other parts leave free. The avatar ends at 128 + 94 = 222, so
        // the name starts at 250; the score takes 34 + 180 = 214 from the right, so the name stops
        // 220 short of that edge. Widening either one means changing these insets.
        kit::Label(row, {.place = Place::Fill(250, 0, 220, 0), .text = name, .size = 44, .align = TextAlign::Left});
        kit::Number(row, {.place = Place::Right(34, 180, 80),
                          .text = score,
                          .size = 66,
                          .color = kit::Sun,
                          .align = TextAlign::Right});
    }
    // Comes after the loop, when all the rows are already children of the list.
    kit::Stagger(list);
}

void Marks(Node& sheet) {
    Node& tags = Line(sheet, 60, 24);
    kit::Badge(tags, {.place = Place::Size(50, 50), .text = "3"});
    // No text is passed, to show the bare badge between the numbered ones.
    kit::Badge(tags, {.place = Place::Size(50, 50)});
    kit::Badge(tags, {.place = Place::Size(50, 50), .text = "12", .color = kit::Volt});
    kit::Tag(tags, {.text = "New", .color = kit::Volt});
    kit::Tag(tags, {.text = "Best value"});
    kit::Tag(tags, {.text = "Combo ×7", .color = kit::Sun});
    Node& grades = Line(sheet, 70, 12);
    // Only the first entry names std::pair. The element type of the list is deduced from it, and
    // the other entries are converted to that type, so the first one cannot be shortened like the
    // rest.
    for (const auto& [mark, word] : {std::pair{Mark::Perfect, "Perfect"},
                                     {Mark::Excellent, "Excellent"},
                                     {Mark::Good, "Good"},
                                     {Mark::Miss, "Miss"}}) {
        kit::GradeMark(grades, mark);
        // The word takes its colour from the mark, so the two stay matched if the kit's colours
        // change.
        kit::Title(grades, {.text = word, .size = 36, .color = kit::ColorOf(mark)});
    }
}

// Builds the dialog hidden and returns its root, which the caller switches on. All the ways out
// run the same close action, and that only hides the root, so the dialog can be opened again
// without being rebuilt.
Node& CoinModal(Node& page) {
    const kit::ModalParts modal = kit::Modal(page, {.titleText = "Need coins", .closable = true});
    kit::Picture(modal.body, {.place = Place::Size(140, 140), .sprite = kit::CoinSprite()});
    kit::Body(modal.body, {.text = "You are 240 coins short."});
    kit::Body(modal.body,
              {.text = "Top up now to upgrade this trick, and take it into your next match?", .color = kit::Mute});
    const Action close = Bind(modal.root, &Node::SetActive, false);
    kit::SecondaryButton(modal.actions, {.text = "Later", .onClick = close});
    kit::GemButton(modal.actions, {.text = "24", .onClick = close});
    // The kit makes this button itself because closable is set, so its handler is added afterwards
    // instead of being passed in a descriptor.
    modal.close->wired.Add(&modal.root, close);
    // The page opens with the dialog out of sight, until the bound action shows it.
    modal.root.SetActive(false);
    return modal.root;
}

// One sample of each text style. The words include "õ" and an emoji, so a font that lacks such
// glyphs shows up here.
void TypeScale(Node& sheet) {
    kit::Hero(sheet, {.text = "Perfect!"});
    kit::Title(sheet, {.text = "Campeões"});
    kit::Heading(sheet, {.text = "Daily deals"});
    kit::Number(sheet, {.text = "11,860", .size = 150, .color = kit::Sun, .outlined = true});
    kit::Label(sheet, {.text = "Label Mika Sol"});
    kit::Body(sheet, {.text = "Keep the ball in the air. 🔥"});
}

} // namespace

void ControlsPage(Node& page) {
    Node& sheet = Sheet(page);
    Buttons(sheet);
    Inputs(sheet);
    Meters(sheet);
}

void PanelsPage(Node& page) {
    Node& sheet = Sheet(page);
    // The dialog is added to the page and not to the sheet, so the column does not lay it out
    // between the sections. The action is bound to the returned root and given to the button
    // below.
    const Action open = Bind(CoinModal(page), &Node::SetActive, true);
    kit::Section(sheet, {.text = "Modal and coach"});
    kit::SecondaryButton(sheet, {.place = Place::Size(480, 116), .text = "Open modal", .onClick = open});
    Node& coach = Line(sheet, 380, 0);
    kit::Picture(coach, {.place = Place::Size(420, 368), .sprite = Sprites::Load("Speakers/Coach")});
    kit::CoachBubble(
        coach, {.place = Place::Size(540, 230), .text = "Tap when the ring hugs the ball!", .speakerKey = "KitCoach"});
    kit::Section(sheet, {.text = "Panel and list rows"});
    Ranking(sheet);
    kit::Section(sheet, {.text = "Badges and grades"});
    Marks(sheet);
}

void CardsPage(Node& page) {
    const kit::HeaderParts header = kit::Header(page, {.text = "Card frames"});
    kit::Wallet(header.trailing, {.sprite = kit::BoltSprite(), .text = "8/10", .plus = true});
    // Does not use Sheet, because the column has to start below the header: HeaderHeight is its
    // top inset.
    Node& sheet =
        kit::Column(page, {.place = Place::Fill(kit::Margin, kit::HeaderHeight, kit::Margin, 0), .spacing = 14});
    Node& grid = kit::Grid(sheet);
    // Art and points follow from the level, so a call needs few arguments: level 7 loads trick_57
    // and shows 1080 - 770 = 310 points. The levels below all differ, and so do the pictures. The
    // card is returned by reference so that each call can add a state of its own.
    const auto card = [&](const char* title, Rarity rarity, int level) -> kit::CardView& {
        const SpritePtr art = Sprites::Load(Format("TrickCards/Illustrations/trick_{0}", 50 + level));
        return kit::Card(grid,
                         {.title = title, .rarity = rarity, .art = art, .level = level, .points = 1080 - 110 * level});
    };
    card("Knee pop", Rarity::Common, 7).SetCopies(31, 50);
    card("Crown", Rarity::Rare, 5).SetCopies(14, 20);
    // The one card whose copies exceed the number asked for, 12 of 10; the other counts fall short
    // of theirs.
    card("Sky kick", Rarity::Epic, 4).SetCopies(12, 10);
    card("Orbit", Rarity::Legendary, 2).SetCopies(1, 4);
    card("Comet", Rarity::Legendary, 1).SetLocked(true);
    // The longest title, to show how a card copes with a name that may not fit on one line.
    card("Around the whole world", Rarity::Rare, 10).glows = true;
    // The picture is put in a plain cell, so the grid places the cell while the picture keeps its
    // own band, 292 high.
    kit::Picture(grid.AddChild("Back"), {.place = Place::TopBand(0, 292), .sprite = kit::CardBackSprite()});
    TypeScale(sheet);
}

// Lays out a mock home screen. Widgets are anchored to corners and edges of the page and not
// stacked in a sheet, so moving one does not shift the others, and overlaps have to be avoided by
// hand.
void MenuPage(Node& page) {
    const kit::PlayerPlateParts player = kit::PlayerPlate(page);
    player.avatar.sprite = Face("Kairo");
    player.name.SetText("Kairo");
    player.level.SetText("12");
    player.experience.fillAmount = 0.64f;
    kit::Wallet(
        page, {.place = Place::TopLeft(506, 62, 262, 68), .sprite = kit::CoinSprite(), .text = "12,480", .plus = true});
    kit::Wallet(page,
                {.place = Place::TopRight(36, 62, 218, 68), .sprite = kit::GemSprite(), .text = "265", .plus = true});
    kit::Logo(page, Place::Top(190, 690, 280));

    Node& left = kit::Column(page, {.place = Place::TopLeft(42, 500, 128, 520), .spacing = 62});
    // The badge is shown with a count here, while the next button switches on the badge's node
    // without giving a number.
    kit::EmojiButton(left, {.text = "Goals", .emoji = "🎯"}).badge->SetCount(2);
    kit::EmojiButton(left, {.text = "Daily", .emoji = "🎁"}).badge->node().SetActive(true);
    kit::EmojiButton(left, {.text = "Season", .emoji = "🏅"}).interactable = false;
    kit::Button(
        page,
        {.place = Place::TopRight(50, 1060, 410, 146), .text = "Play", .costSprite = kit::BoltSprite(), .cost = "2"});
    kit::Button(page, {.place = Place::TopLeft(50, 1272, 300, 176),
                       .text = "Champions",
                       .tone = Tone::Alert,
                       .icon = "crown",
                       .stacked = true});
    // The pulse is applied to the button's node, so it works on the finished button with its text
    // and icon.
    kit::Pulse(
        kit::Button(page, {.place = Place::TopRight(50, 1272, 650, 200), .text = "Play", .icon = "play"}).node());

    // Three slots in different states: ready to open, counting down, and not started. Both
    // directions stretch, so the panels get no size and the row shares its space among them.
    Node& slots = kit::Row(
        page, {.place = Place::TopBand(1500, 190, kit::Margin), .along = Justify::Stretch, .across = Justify::Stretch});
    Node& ready = kit::Panel(slots, {.fill = kit::ColorsOf(Tone::Video).Face(), .glow = kit::Sun, .rays = true});
    kit::Title(ready, {.text = "Open!", .size = 48});
    kit::Bar(kit::Panel(slots),
             {.place = Place::BottomBand(18, 42, 26), .value = 0.6f, .tone = Tone::Gem, .count = "1:12:40"});
    kit::Caption(kit::Panel(slots), {.text = "Start 3h"});
}

void ResultPage(Node& page) {
    kit::Confetti(page, {.place = Place::TopBand(400, 700)});
    // Built with no earned stars and then awarded two, unlike the rating on the controls page,
    // which gets its count in the descriptor.
    kit::Rating(page, {.place = Place::Top(50, 620, 240), .arched = true}).Award(2);
    kit::Banner(page, {.place = Place::Top(296, 820, 124), .text = "Stage clear!"});
    Node& prize = page.AddChild("Prize", Place::Top(460, 520, 520));
    kit::Rays(prize);
    kit::Glow(prize, {.color = kit::Aqua});
    // Only the gem's own node bobs; the rays, glow and sparkles are its siblings under the prize.
    kit::Bob(kit::Picture(prize, {.place = Place::Centre(260, 260), .sprite = kit::GemSprite()}).node());
    kit::Sparkles(prize);

    Node& panel = kit::Panel(page, {.place = Place::TopBand(1010, 340, kit::Margin)});
    kit::Caption(panel,
                 {.place = Place::TopLeft(44, 28, 300, 40), .text = "Score", .size = 32, .align = TextAlign::Left});
    kit::Number(panel,
                {.place = Place::TopLeft(40, 66, 420, 140), .text = "11,860", .size = 140, .align = TextAlign::Left});
    Image& seal = kit::Picture(panel, {.place = Place::TopRight(40, 36, 160, 160), .sprite = kit::BurstSprite()});
    // A child of the seal, so the number is placed relative to it and follows if the seal is
    // moved.
    kit::Number(seal.node(), {.text = "-60%", .color = kit::Ink});
    Node& marks = kit::Row(kit::ListRow(panel, {.place = Place::BottomBand(32, 80, 28)}).node(), {.spacing = 12});
    // Draws one mark for each value from 0 up to Waiting. This relies on the values running
    // without gaps and on Waiting being the last; a mark added after it would not appear here.
    for (int mark = 0; mark <= static_cast<int>(Mark::Waiting); ++mark) kit::GradeMark(marks, static_cast<Mark>(mark));

    Node& rewards = kit::Row(page, {.place = Place::TopBand(1390, 104, 52), .along = Justify::Stretch});
    for (const SpritePtr& sprite : {kit::CoinSprite(), kit::ExperienceSprite(), kit::BallSprite()}) {
        kit::Amount(rewards, {.place = Place::Size(312, 104), .sprite = sprite, .text = "+320", .plated = true});
    }
    // The buttons and gaps need 126 + 300 + 500 + 2 × 32 = 990 in width, to be kept in mind when
    // one of them grows.
    Node& actions = kit::Row(page, {.place = Place::TopBand(1540, 140, kit::Margin), .spacing = 32});
    kit::IconButton(actions, {.place = Place::Size(126, 132), .icon = "replay"});
    kit::VideoButton(actions, {.place = Place::Size(300, 140), .text = "×2"});
    kit::Button(actions, {.place = Place::Size(500, 140), .text = "Continue"});
}

} // namespace QovGameLogic::gallery
