/*
 * Holds the colour list as one fixed table and translates between a place in it and a menu set's
 * colour index by looking into that table.
 */
#include "plugin/menus/customization/MenuColorList.h"

#include "platform/lumo/core/Assertions.h"
#include "plugin/menus/menu_sets/api/MenuSetIds.h"

#include <array>

namespace menucolorlist {

namespace {

struct Entry {
    const char* key;
    std::uint32_t color;
};

// Sorted by the colours' names, as the list shows them.
constexpr std::array<Entry, kEntries> kList{{
    {"$$$/MenuSets/Color/None", kNoMenuColor},
    {"-", kNoMenuColor},
    {"$$$/MenuSets/Color/Red", 4},
    {"$$$/MenuSets/Color/Orange", 3},
    {"$$$/MenuSets/Color/Yellow", 6},
    {"$$$/MenuSets/Color/Green", 2},
    {"$$$/MenuSets/Color/Blue", 0},
    {"$$$/MenuSets/Color/Violet", 5},
    {"$$$/MenuSets/Color/Gray", 1},
}};

} // namespace

const char* KeyAt(int32_t position)
{
    return position >= 0 && position < kEntries ? kList[size_t(position)].key : "";
}

// The way back from PositionOf: position 5, green, gives 2. Blue's index is 0, so no colour has to
// be an empty optional and cannot be a zero.
std::optional<std::uint32_t> ColorAt(int32_t position)
{
    if (position == 1)
        ASSERT_FAIL("unknown color index selected");
    if (position < 2 || position >= kEntries)
        return std::nullopt;
    return kList[size_t(position)].color;
}

int32_t PositionOf(std::uint32_t color)
{
    if (color == kNoMenuColor)
        return 0;
    // Starts at 2 because the first two entries both hold kNoMenuColor and are not colours. Index
    // 4 is found at once, at position 2.
    for (int32_t position = 2; position < kEntries; ++position) {
        if (kList[size_t(position)].color == color)
            return position;
    }
    ASSERT_FAIL("unknown menu color");
    return 0;
}

} // namespace menucolorlist
