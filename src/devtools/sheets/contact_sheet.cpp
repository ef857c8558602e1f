/*
 * Turns a function that makes cells into a scene with one full-screen graphic. The graphic divides
 * its area evenly among the cells and paints each picture with its caption below.
 */
#include "devtools/sheets/contact_sheet.h"

#include "engine/paint/painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/kit/theme.h"

namespace QovGameLogic::sheets {
namespace {

class PictureGrid : public Graphic {
public:
    void Paint(Painter& painter, Vec2 whole) override {
        painter.Box({0, 0, whole.x, whole.y}, {.fill = kit::Mute});
        // Rounds up, so that a part-filled last row still counts: 13 cells in 6 columns make 3
        // rows.
        const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
        const Vec2 size = whole / Vec2{columns, rows};
        for (int i = 0; i < std::ssize(cells); ++i) {
            const Vec2 corner = size * Vec2{i % columns, i / columns};
            // The picture is dereferenced without a test, so a cell must not hold a null one.
            painter.Image(*cells[i].picture, {corner.x, corner.y, size.x, size.y - CaptionHeight});
            painter.Text(cells[i].caption, {corner.x, corner.y + size.y - CaptionHeight, size.x, CaptionHeight},
                         {.size = 14, .color = kit::Ink});
        }
    }

    static constexpr float CaptionHeight = 18;
    std::vector<Cell> cells;
    int columns = 1;
};

} // namespace

// The cells are made when the scene is built, not when it is registered, so registering a sheet
// loads and renders no pictures.
SceneRegistration Sheet(std::string name, int columns, std::function<std::vector<Cell>()> cells) {
    return {std::move(name), [columns, cells](Scene& scene) {
                Node& root = scene.AddRoot("Sheet");
                AddCanvas(root, kit::Order::Cover);
                PictureGrid& grid = root.Add<PictureGrid>();
                grid.columns = columns;
                grid.cells = cells();
            }};
}

} // namespace QovGameLogic::sheets
