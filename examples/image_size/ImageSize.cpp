// The model behind an Image Size dialog: whichever field the user edits, the others follow.

#include "libs/property_model/sheet/Expressions.h"

#include <cstdio>

using namespace corvane;

namespace {

constexpr name_t kWidth = "width"_name;
constexpr name_t kHeight = "height"_name;
constexpr name_t kRatio = "ratio"_name;
constexpr name_t kKeepProportions = "keep_proportions"_name;

// The ratio starts empty and is added first, so it is the least recent of the three related cells.
// The first update therefore derives it from the other two: 1600 / 1200 = 1.333.
void Describe(sheet_t& sheet)
{
    look_up_own_cells(sheet);
    sheet.add_interface(kRatio, empty_t{});
    sheet.add_interface(kHeight, 1200);
    sheet.add_interface(kWidth, 1600);
    relate(sheet, {{{kWidth}, {}, binary(variable(kHeight), ".multiply"_name, variable(kRatio))},
                   {{kHeight}, {}, binary(variable(kWidth), ".divide"_name, variable(kRatio))},
                   {{kRatio}, {}, binary(variable(kWidth), ".divide"_name, variable(kHeight))}});
    sheet.add_input(kKeepProportions, {}, {true});
    sheet.update();
}

void Edit(sheet_t& sheet, name_t field, double value)
{
    std::printf("Set %s to %g\n", field.c_str(), value);

    // The two most recent cells keep their values, and the third is derived.
    const name_t other_side = field == kWidth ? kHeight : kWidth;
    // With proportions kept, the ratio is held: width 800 gives height 800 / 1.333 = 600, then
    // height 300 gives width 400. Otherwise the other side is held, and the ratio gives way.
    const name_t held = sheet[kKeepProportions] == true ? kRatio : other_side;
    // The held cell is touched before the field is set, so the edited field ends up as the most
    // recent and the held one as the second.
    sheet.touch(&held, &held + 1);
    sheet.set(field, value);
    sheet.update();
}

} // namespace

int main()
{
    sheet_t sheet;
    Describe(sheet);
    for (const name_t field : {kWidth, kHeight, kRatio}) {
        sheet.monitor_value(field, [field](const any_regular_t& value) {
            std::printf("  %s is %g\n", field.c_str(), value.cast<double>());
        });
    }

    Edit(sheet, kWidth, 800);
    Edit(sheet, kHeight, 300);

    std::puts("Stop keeping the proportions");
    // Edit updates the sheet. Its width of 600 now holds the height of 300, so the ratio becomes
    // 2.
    sheet.set(kKeepProportions, false);
    Edit(sheet, kWidth, 600);
}
