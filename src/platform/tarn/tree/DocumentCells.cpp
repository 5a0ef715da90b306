#include "platform/tarn/tree/DocumentCells.h"

#include <cmath>

namespace tarn {

namespace {

struct LayoutValue {
    std::int32_t value;
    DocumentCells::Shape shape;
    int cells;
};

// The fixed layouts: all documents in one place, or two to six side by side, one above the other, a large one beside
// a stack, or in a grid.
constexpr LayoutValue kLayouts[] = {
    {DocumentCells::kOneUp, DocumentCells::Shape::kColumns, 1},
    {DocumentCells::kTileAllGrid, DocumentCells::Shape::kGrid, 0},
    {DocumentCells::kTileAllVertical, DocumentCells::Shape::kColumns, 0},
    {DocumentCells::kTileAllHorizontal, DocumentCells::Shape::kRows, 0},
    {5, DocumentCells::Shape::kColumns, 2},
    {6, DocumentCells::Shape::kRows, 2},
    {7, DocumentCells::Shape::kStacked, 3},
    {9, DocumentCells::Shape::kRows, 3},
    {10, DocumentCells::Shape::kColumns, 3},
    {11, DocumentCells::Shape::kGrid, 4},
    {12, DocumentCells::Shape::kStacked, 4},
    {14, DocumentCells::Shape::kColumns, 4},
    {15, DocumentCells::Shape::kRows, 4},
    {16, DocumentCells::Shape::kStacked, 5},
    {19, DocumentCells::Shape::kGrid, 6},
    {20, DocumentCells::Shape::kStacked, 6},
};

const LayoutValue* Find(std::int32_t layout)
{
    for (const LayoutValue& known : kLayouts)
        if (known.value == layout)
            return &known;
    return nullptr;
}

/// `count` equal strips of `area`, across it when `across`, else down it; the last takes what rounding leaves.
std::vector<Bounds> Strips(Bounds area, int count, bool across)
{
    std::vector<Bounds> strips;
    const float length = across ? area.width : area.height;
    float at = 0;
    for (int i = 0; i < count; ++i) {
        const float next = i + 1 == count ? length : std::floor(length * static_cast<float>(i + 1) / count);
        strips.push_back(across ? Bounds{area.left + at, area.top, next - at, area.height}
                                : Bounds{area.left, area.top + at, area.width, next - at});
        at = next;
    }
    return strips;
}

} // namespace

DocumentCells::Shape DocumentCells::ShapeOf(std::int32_t layout)
{
    const LayoutValue* known = Find(layout);
    return known ? known->shape : Shape::kColumns;
}

int DocumentCells::CellCountOf(std::int32_t layout)
{
    const LayoutValue* known = Find(layout);
    return known ? known->cells : 0;
}

bool DocumentCells::IsKnown(std::int32_t layout)
{
    return Find(layout) != nullptr;
}

std::vector<Bounds> DocumentCells::Cut(std::int32_t layout, int count, Bounds area)
{
    if (count <= 0)
        return {};
    if (count == 1)
        return {area};
    switch (ShapeOf(layout)) {
    case Shape::kColumns:
        return Strips(area, count, true);
    case Shape::kRows:
        return Strips(area, count, false);
    case Shape::kStacked: {
        // The first document takes the left half; the others share the right half from top to bottom.
        std::vector<Bounds> halves = Strips(area, 2, true);
        std::vector<Bounds> cells{halves[0]};
        for (const Bounds& cell : Strips(halves[1], count - 1, false))
            cells.push_back(cell);
        return cells;
    }
    case Shape::kGrid: {
        const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
        const int rows = (count + columns - 1) / columns;
        std::vector<Bounds> cells;
        const std::vector<Bounds> lines = Strips(area, rows, false);
        for (int row = 0; row < rows; ++row) {
            // The last row spreads what is left of the documents over its width.
            const int inRow = row + 1 == rows ? count - columns * (rows - 1) : columns;
            for (const Bounds& cell : Strips(lines[row], inRow, true))
                cells.push_back(cell);
        }
        return cells;
    }
    }
    return Strips(area, count, true);
}

} // namespace tarn
