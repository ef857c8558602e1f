#pragma once

#include "game/kit/kit.h"

/// The authoring tools share one form: a header over a scrolling list of rows, each row a caption and a choice, a
/// field, or a few buttons.
namespace QovGameLogic::authoring {

constexpr float RowHeight = 100, LabelWidth = 210, ChoiceWidth = 480, ActionWidth = 240;

struct ToolScreen {
    Node& screen;
    kit::HeaderParts header;
    /// Where the rows go.
    Node& list;
};

/// A screen over whatever it was opened on, titled `title`, that the back button and the back key unload.
ToolScreen BuildToolScreen(Scene& scene, const std::string& title, const std::string& sceneName);

Node& AddRow(Node& list, const std::string& name);
Dropdown& AddChoice(Node& row, const std::string& name, const std::string& caption, float width = ChoiceWidth);
kit::StyledButton& AddAction(Node& row, const std::string& name, const std::string& text, Action onClick,
                             kit::Tone tone = kit::Tone::Secondary);

} // namespace QovGameLogic::authoring
