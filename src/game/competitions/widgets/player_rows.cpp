/*
 * Builds the rows that show other players, and the scrolling table that holds them, then fills
 * them in. The builders return references to the parts of each new row, and callers pass those to
 * the functions below to write the name, the face and the highlight. Sizing is left to components
 * attached here: one fits the table's panel to its rows, another spreads the rows where asked, and
 * others lay out an action row and cut a name to its width.
 */
#include "game/competitions/widgets/player_rows.h"

#include "game/backend/web_service.h"
#include "game/characters/cosmetics/cosmetic_profile.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/competitions/widgets/action_row_layout.h"
#include "game/competitions/widgets/fits_its_rows.h"
#include "game/competitions/widgets/name_cut_to_width.h"
#include "game/kit/views/spreads_to_fill.h"
#include "game/ui/localization/localization_manager.h"
#include "protocol/look.h"

namespace QovGameLogic {

namespace {

// Taken off the plate's height and given back as the list's spacing, so that rows repeat at the
// pitch: 140 - 14 = 126 for the plate, and 126 + 14 = 140 to the next. Both uses must keep the
// same value.
constexpr float TableRowGap = 14;

Text& AddName(Node& row, const Placement& place) {
    return kit::Label(row, {.name = "Name", .place = place, .size = 42, .align = TextAlign::Left, .personsName = true});
}

} // namespace

TableRowParts BuildTableRow(Node& list) {
    // The columns are fixed insets that depend on each other: the avatar ends at 122 + 96 = 218
    // and the name starts at 242, while the score takes 32 + 220 = 252 from the right and the name
    // stops at 270. Widening one means moving its neighbour.
    Shape& plate = kit::ListRow(list, {.name = "TableRow", .place = kit::FullWidth(list, TableRowPitch - TableRowGap)});
    Node& row = plate.node();
    Image& crown = kit::Icon(
        row, {.name = "Crown", .place = Place::Left(26, 72, 72), .icon = "crown", .color = kit::Sun, .outlined = true});
    // The crown lies over the position's column, so whoever shows it has to hide the position.
    crown.node().SetActive(false);
    return {
        .root = row,
        .plate = plate,
        .position = kit::Number(row, {.name = "Position", .place = Place::Left(14, 96, 80), .size = 62}),
        .crown = crown,
        .avatar = kit::Avatar(row, {.place = Place::Left(122, 96, 96), .rival = true}),
        .name = AddName(row, Place::Fill(242, 18, 270, 52)),
        .level = kit::Caption(row, {.name = "Level", .place = Place::Fill(242, 74, 270, 16), .align = TextAlign::Left}),
        .score = kit::Number(row, {.name = "Score",
                                   .place = Place::Right(32, 220, 84),
                                   .size = 66,
                                   .color = kit::Sun,
                                   .align = TextAlign::Right}),
    };
}

kit::ScrollParts BuildTable(Node& parent, std::string name, const Placement& place, const TableDesc& desc) {
    // The room keeps the place that the caller gave and the panel inside it changes height, so the
    // layouts are added to the room and measure against it.
    Node& room = parent.AddChild(name + "Room", place);
    Node& panel = kit::Panel(room, {.name = std::move(name)});
    constexpr float Edge = 12;
    const kit::ScrollParts list = kit::ScrollList(panel, {.place = Place::Fill(Edge, Edge, Edge, Edge + desc.footRoom),
                                                          .spacing = TableRowGap,
                                                          .padding = Padding::All(Edge),
                                                          .showsMoreBelow = desc.wholeRows});
    auto& fit = room.Add<FitsItsRows>();
    fit.panel = panel;
    fit.content = list.content;
    fit.edge = Edge;
    fit.foot = desc.footRoom;
    fit.view = list.view.node();
    // One row's pitch and the edge above and below it: 140 + 2 * 12 = 164.
    fit.smallest = TableRowPitch + 2 * Edge;
    fit.centred = desc.stands == TableStands::InTheMiddle;
    fit.wholeRows = desc.wholeRows;
    // With neither limit set the rows keep their laid-out height and gaps, and no spreading
    // component is added.
    if (desc.widestGap <= 0 && desc.largestRow <= 0) return list;
    auto& spread = room.Add<kit::SpreadsToFill>();
    spread.Hold(list.content, {.widest = desc.widestGap, .ends = false, .inset = 2 * Edge});
    if (desc.largestRow > 0)
        spread.Grow({.name = "TableRow", .height = TableRowPitch - TableRowGap, .largest = desc.largestRow});
    return list;
}

// Needs a plate from BuildTableRow: the child named "Level" and the avatar's AvatarView are used
// without a check. Nothing here undoes it, so a row that is reused for another player keeps the
// highlight.
void Highlight(Shape& plate, Image& avatar) {
    plate.style = kit::RowStyle(true);
    plate.node().FindChild("Level")->Get<Text>()->color = kit::Paper;
    avatar.node().Get<kit::AvatarView>()->background = kit::AvatarView::Warm;
}

ActionRowParts BuildActionRow(Node& list, std::string name, std::string buttonName) {
    Node& row = kit::Panel(list, {.name = std::move(name), .place = kit::FullWidth(list, ActionRowLayout::Height)});
    kit::Enter(row);
    const ActionRowParts parts{
        .root = row,
        .avatar = kit::Avatar(row, {.place = Place::Left(26, 116, 116), .rival = true}),
        .name = AddName(row, Place::Fill(166, 28, 370, 72)),
        .note = kit::Caption(row, {.name = "Note", .place = Place::Fill(166, 90, 370, 30), .align = TextAlign::Left}),
        .button = kit::Button(row, {.name = std::move(buttonName), .place = Place::Right(30, 320, 104), .text = " "}),
    };
    // The layout works on these same nodes, so it is handed each of them once the row is complete.
    auto& layout = row.Add<ActionRowLayout>();
    layout.avatar = parts.avatar.node();
    layout.name = parts.name.node();
    layout.note = parts.note.node();
    layout.button = parts.button.node();
    return parts;
}

void ShowName(Text& name, std::string_view text) {
    // GetOrAdd lets a row be renamed without stacking up components. The component keeps the whole
    // name and writes the text again when the width changes, so a text set directly on the label
    // would be overwritten.
    name.node().GetOrAdd<NameCutToWidth>().Show(text);
}

void ShowFace(Image& avatar, const std::string& address, const std::string& look) {
    // The look comes from another player, so it is parsed only once its form is checked; a
    // malformed one leaves the avatar's sprite as it was.
    if (protocol::IsWellFormedLook(look)) avatar.sprite = LookAvatar(CosmeticProfile(look));
    if (address.empty()) return;
    // The answer may come later, and the callback holds the avatar by reference, hence the Guard
    // on it. An answer without a picture keeps the face already drawn.
    WebService::Instance()->GetSprite(address, Guard(&avatar, [&avatar](const WebService::SpriteResult& picture) {
                                          if (picture.Data) avatar.sprite = picture.Data;
                                      }));
}

std::string LevelLabel(const protocol::PublicProfile& profile) {
    // The first statistic of that name decides.
    for (const protocol::StatisticValue& statistic : profile.Statistics) {
        if (statistic.StatisticName == "Level") return Localized("RankingLevel", statistic.Value);
    }
    return {};
}

} // namespace QovGameLogic
