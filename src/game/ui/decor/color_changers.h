#pragma once

#include "game/prelude.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace QovGameLogic {

/// Lets a screen recolour a node without knowing what it shows.
class IColor {
public:
    virtual void ChangeColor(Color color) = 0;

protected:
    ~IColor() = default;
};

template <class Target>
class GraphicColorChange : public Component, public IColor {
public:
    void ChangeColor(Color color) override {
        if (Target* target = node().template Get<Target>()) target->color = color;
    }
};

/// For a picture, a shape or a drawing.
using ImageColorChange = GraphicColorChange<Graphic>;
using TextColorChange = GraphicColorChange<Text>;

class OutlineColorChange : public Component, public IColor {
public:
    void ChangeColor(Color color) override {
        if (Text* text = node().Get<Text>()) text->style.outlineColor = color;
    }
};

} // namespace QovGameLogic
