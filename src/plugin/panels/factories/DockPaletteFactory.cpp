/*
 * Makes docks, and the tab panes and control-bar panes that sit inside them, through the Tarn
 * library. Create first checks the arguments against the requested type, then branches on that
 * type: docks go to CreateDock, tab panes to CreateTabPane, and control-bar panes are made in
 * place. The feature-set test at the top decides both whether control-bar panes are offered and
 * which content value top and bottom docks get. When the library hands back no control, the caller
 * gets an empty PaletteRef, so results have to be tested before use.
 */
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/factories/PaletteFactoryIDs.h"

bool HasControlBarPaneFeatureSet()
{
    // The shift drops the low eight bits, so a featureSet of 0x0203 gives 0x02 and passes, while
    // 0x0103 gives 0x01 and does not.
    const auto product = WLocaleSetting::GetLocale().featureSet >> 8;
    return product == 0x02 || product == 0xFF;
}

namespace {

using PaletteRefUtils::DockLocation;

/// Docks on the frame's edges and floating, and the tab panes and control-bar panes inside them.
class DockPaletteFactory final : public CZqUnknown<IPaletteFactory> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool CanCreate(PaletteRefType type) const override
    {
        return type == PaletteRefType::kDock || type == PaletteRefType::kTabPane
               || (type == PaletteRefType::kControlBarPane && HasControlBarPaneFeatureSet());
    }

    [[nodiscard]] std::int32_t SelectKit(std::span<const std::int32_t>, PaletteRefType&) const override { return 0; }

    [[nodiscard]] PaletteRef Create(PaletteRefType type, const PaletteRef& container,
                                    const CreationParameters* parameters) override
    {
        // Has to run before the switch, because the branches read container.control and
        // parameters->value without checking them again.
        CheckArguments(type, container, parameters);
        switch (type) {
        case PaletteRefType::kDock:
            // The meaning of parameters->value depends on the type: a DockLocation for a dock, a
            // mode number for a tab pane. Without parameters a dock goes to the top and a tab pane
            // gets mode 1, expanded.
            return CreateDock(parameters ? static_cast<DockLocation>(parameters->value) : DockLocation::kTop);
        case PaletteRefType::kTabPane:
            return CreateTabPane(container, parameters ? parameters->value : 1);
        case PaletteRefType::kControlBarPane: {
            TarnControlRef pane = nullptr;
            TARN_CHECKRESULT(::TarnControlBarPaneCreate(container.control, nullptr, &pane));
            return pane ? PaletteRef{PaletteRefType::kControlBarPane, pane} : PaletteRef{};
        }
        default:
            return {};
        }
    }

    [[nodiscard]] bool HandlesType(PaletteRefType type) const override { return CanCreate(type); }

private:
    static void CheckArguments(PaletteRefType type, const PaletteRef& container, const CreationParameters* parameters)
    {
        if (type == PaletteRefType::kDock && container.IsValid())
            ASSERT_FAIL("kDockType palettes do not have a container");
        else if (type == PaletteRefType::kTabPane && !container.IsValid())
            ASSERT_FAIL("kTabPaneType must have a valid container");
        else if (type == PaletteRefType::kControlBarPane && !container.IsValid())
            ASSERT_FAIL("kControlBarPaneType must have a valid container");
        else if (type != PaletteRefType::kDock && type != PaletteRefType::kTabPane
                 && type != PaletteRefType::kControlBarPane)
            ASSERT_FAIL(
                "This factory can only create kDockType palettes (and tabPane or controlbarpane dock children)");
        // A mismatched type would let a number meant for one kind be read as another, for instance
        // a pane mode taken as a dock location.
        if (parameters && parameters->type != type)
            ASSERT_FAIL("CreationParameters are messed up");
    }

    static PaletteRef CreateDock(DockLocation location)
    {
        // Asking twice for the same location in this range gives back the dock found there instead
        // of a second one. The test relies on the order of the DockLocation enumerators from kLeft
        // to kBottom. A dock that is found is returned as it is, without the reopening step below.
        if (location >= DockLocation::kLeft && location <= DockLocation::kBottom)
            if (const PaletteRef existing = PaletteRefUtils::FindDockByLocation(location); existing.IsValid())
                return existing;
        std::int32_t content = 0;
        std::int32_t library = TarnDockLocation_Floating;
        switch (location) {
        case DockLocation::kLeft:
        case DockLocation::kRight:
        case DockLocation::kFloating:
            content = 3;
            library = location == DockLocation::kLeft    ? TarnDockLocation_Left
                      : location == DockLocation::kRight ? TarnDockLocation_Right
                                                         : TarnDockLocation_Floating;
            break;
        case DockLocation::kTop:
        case DockLocation::kBottom:
            content = HasControlBarPaneFeatureSet() ? 8 : 4;
            library = location == DockLocation::kTop ? TarnDockLocation_Top : TarnDockLocation_Bottom;
            break;
        default:
            ASSERT_FAIL("Unknown dock location");
        }
        TarnControlRef dock = nullptr;
        TARN_CHECKRESULT(::TarnDockCreate(library, content, &dock));
        if (!dock)
            return {};
        const PaletteRef ref = PaletteRefUtils::GetPaletteRefFromTarnPalette(dock);
        // A new dock may come up closed, so it is opened here. The closed state is asked for only
        // when the dock can close at all.
        if (PaletteRefUtils::CanClose(ref) && PaletteRefUtils::GetIsClosed(ref))
            PaletteRefUtils::ChangeIsClosed(ref, false);
        return ref;
    }

    static PaletteRef CreateTabPane(const PaletteRef& container, std::int32_t value)
    {
        // Value 1 keeps this expanded mode and 2 switches to iconic; other values reach the
        // assertion with the mode still expanded.
        std::int32_t mode = TarnTabPaneMode_Expanded;
        if (value == 2)
            mode = TarnTabPaneMode_Iconic;
        else if (value != 1)
            ASSERT_FAIL("Unknown tab pane mode to set");
        TarnControlRef pane = nullptr;
        TARN_CHECKRESULT(::TarnTabPaneCreate(container.control, nullptr, mode, &pane));
        return pane ? PaletteRef{PaletteRefType::kTabPane, pane} : PaletteRef{};
    }
};

} // namespace

REGISTER_IMPLEMENTATION(DockPaletteFactory, kDockPaletteFactoryImpl);
