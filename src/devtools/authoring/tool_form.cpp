/*
 * Builds the parts that the authoring tools put their forms together from: a covering screen whose
 * back button unloads its scene, and the rows of its list. A tool passes the list from
 * BuildToolScreen to AddRow, and the row that it gets back to AddChoice or AddAction, which fill
 * it from the left.
 */
#include "devtools/authoring/tool_form.h"

#include "game/ui/shell/back_key.h"

namespace QovGameLogic::authoring {

ToolScreen BuildToolScreen(Scene& scene, const std::string& title, const std::string& sceneName) {
    // Over the status bar of the screen that it may be opened over.
    Node& screen = kit::Screen(scene, {.order = kit::Order::Cover});
    // The callback copies sceneName, as a press comes long after this function has returned and
    // the caller's string may be gone.
    const kit::HeaderParts header =
        kit::Header(screen, {.text = title, .onBack = [sceneName] { Scenes::Unload(sceneName); }});
    AddBackKey(*header.back);
    Node& list =
        kit::ScrollList(screen, {.place = Place::Fill(kit::Margin, kit::HeaderHeight, kit::Margin, 40), .spacing = 20})
            .content;
    return {screen, header, list};
}

Node& AddRow(Node& list, const std::string& name) {
    return kit::Row(list, {.name = name, .place = kit::FullWidth(list, RowHeight), .along = Justify::Start});
}

// With the default width, caption and choice take 210 + 480 = 690 of the row, before any spacing.
Dropdown& AddChoice(Node& row, const std::string& name, const std::string& caption, float width) {
    kit::Label(row, {.place = Place::Size(LabelWidth, RowHeight), .text = caption, .align = TextAlign::Left});
    return kit::Dropdown(row, {.name = name, .place = Place::Size(width, RowHeight)});
}

kit::StyledButton& AddAction(Node& row, const std::string& name, const std::string& text, Action onClick,
                             kit::Tone tone) {
    return kit::Button(row, {.name = name,
                             .place = Place::Size(ActionWidth, RowHeight),
                             .text = text,
                             .tone = tone,
                             .onClick = std::move(onClick)});
}

} // namespace QovGameLogic::authoring
