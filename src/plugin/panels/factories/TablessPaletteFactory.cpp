/*
 * Makes toolbars and control bars, which take no container at creation. Create checks its
 * arguments, calls the library function for the type, and wraps the resulting control under the
 * type that was asked for. SelectKit leads from a kit list to a control bar, never to a toolbar.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/factories/PaletteFactoryIDs.h"

#include <algorithm>

namespace {

/// Control bars and toolbars, which stand on their own until they are placed in a dock.
class TablessPaletteFactory final : public CZqUnknown<IPaletteFactory> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool CanCreate(PaletteRefType type) const override
    {
        return type == PaletteRefType::kToolbar || type == PaletteRefType::kControlBar;
    }

    [[nodiscard]] std::int32_t SelectKit(std::span<const std::int32_t> kits, PaletteRefType& type) const override
    {
        // The position of kVerticalWideKit in the list does not matter. Without it, or with an
        // empty list, the result is 0 and type keeps the caller's value.
        if (std::find(kits.begin(), kits.end(), kVerticalWideKit) == kits.end())
            return 0;
        type = PaletteRefType::kControlBar;
        return kVerticalWideKit;
    }

    [[nodiscard]] PaletteRef Create(PaletteRefType type, const PaletteRef& container,
                                    const CreationParameters* parameters) override
    {
        if (!CanCreate(type))
            ASSERT_FAIL("This factory can only create kControlBarType and kToolbarType palettes");
        if (container.IsValid())
            ASSERT_FAIL("This factory takes no container");
        // Only control bars refuse parameters. A toolbar request may carry them, but nothing here
        // reads them.
        if (parameters && type == PaletteRefType::kControlBar)
            ASSERT_FAIL("kControlBarType factory takes no params");

        // Both branches fill this one variable, and it stays null if neither runs, so the return
        // below covers every outcome with a single test.
        TarnLeafControlRef made = nullptr;
        if (type == PaletteRefType::kToolbar) {
            // The reader gives the toolbar its variant afterwards; it starts at the vertical-wide size.
            const TarnSize defaultVerticalWideSize{53.0f, 199.0f};
            TARN_CHECKRESULT(::TarnToolbarCreate(&defaultVerticalWideSize, &made));
        } else if (type == PaletteRefType::kControlBar) {
            TARN_CHECKRESULT(::TarnControlBarCreate(&made));
        }
        return made ? PaletteRef{type, made} : PaletteRef{};
    }

    [[nodiscard]] bool HandlesType(PaletteRefType type) const override { return CanCreate(type); }
};

} // namespace

REGISTER_IMPLEMENTATION(TablessPaletteFactory, kTablessPaletteFactoryImpl);
