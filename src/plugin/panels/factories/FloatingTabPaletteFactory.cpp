/*
 * Makes floating palettes and the tab groups inside panes. A floating palette is built in two
 * steps, a floating dock and then an expanded tab pane within it, and is handed out as a reference
 * to the pane. A tab group instead needs a container from the caller. SelectKit lets a caller that
 * knows only a panel's kit numbers find out which palette type to ask for.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/factories/PaletteFactoryIDs.h"

#include <algorithm>

namespace {

/// Floating palettes (a floating dock with one tab pane, named by the pane) and the tab groups inside panes.
class FloatingTabPaletteFactory final : public CZqUnknown<IPaletteFactory> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool CanCreate(PaletteRefType type) const override
    {
        return type == PaletteRefType::kTabGroupCluster || type == PaletteRefType::kTabGroup
               || type == PaletteRefType::kTabPanelContainer;
    }

    // Zero means that none of the offered kits suits this factory, and type is then left
    // untouched. On a match type is overwritten, so a list holding kTabPanelKit anywhere yields
    // that kit and kTabGroupCluster.
    [[nodiscard]] std::int32_t SelectKit(std::span<const std::int32_t> kits, PaletteRefType& type) const override
    {
        if (std::find(kits.begin(), kits.end(), kTabPanelKit) == kits.end())
            return 0;
        type = PaletteRefType::kTabGroupCluster;
        return kTabPanelKit;
    }

    [[nodiscard]] PaletteRef Create(PaletteRefType type, const PaletteRef& container,
                                    const CreationParameters* parameters) override
    {
        if (type != PaletteRefType::kTabGroupCluster && type != PaletteRefType::kTabGroup)
            ASSERT_FAIL("This factory can only create kTabGroups and their floating parents");
        // The two types have opposite rules: a cluster brings its own dock and so refuses a
        // container, while a tab group passes container.control to the library as its parent.
        if (type == PaletteRefType::kTabGroupCluster && container.IsValid())
            ASSERT_FAIL("kTabGroupClusterType factory takes no container");
        if (type == PaletteRefType::kTabGroup && !container.IsValid())
            ASSERT_FAIL("kTabGroupType factory requires a valid container");
        if (parameters)
            ASSERT_FAIL("kFloatingPaletteType factory takes no params");

        if (type == PaletteRefType::kTabGroupCluster)
            return CreateCluster();
        if (type == PaletteRefType::kTabGroup) {
            TarnControlRef group = nullptr;
            TARN_CHECKRESULT(::TarnTabGroupCreate(container.control, nullptr, &group));
            return group ? PaletteRef{PaletteRefType::kTabGroup, group} : PaletteRef{};
        }
        return {};
    }

    [[nodiscard]] bool HandlesType(PaletteRefType type) const override { return CanCreate(type); }

private:
    static PaletteRef CreateCluster()
    {
        TarnControlRef dock = nullptr;
        TARN_CHECKRESULT(::TarnDockCreate(TarnDockLocation_Floating, 3, &dock));
        if (!dock)
            return {};
        TarnControlRef pane = nullptr;
        // The dock must exist first, since it is the parent given to the pane.
        TARN_CHECKRESULT(::TarnTabPaneCreate(dock, nullptr, TarnTabPaneMode_Expanded, &pane));
        if (!pane)
            return {};
        bool canClose = false;
        TARN_CHECKRESULT(::TarnWidgetCanClose(dock, &canClose));
        // The closed state belongs to the dock, not to the pane, and is read only if the dock can
        // close. A dock that starts closed is opened before the palette is returned.
        if (canClose) {
            bool closed = false;
            TARN_CHECKRESULT(::TarnWidgetGetIsClosed(dock, &closed));
            if (closed)
                TARN_CHECKRESULT(::TarnWidgetChangeIsClosed(dock, false));
        }
        // The reference is typed as a cluster but carries the pane's control. Passed back as the
        // container of a kTabGroup, it therefore puts the group straight into the pane.
        return {PaletteRefType::kTabGroupCluster, pane};
    }
};

} // namespace

REGISTER_IMPLEMENTATION(FloatingTabPaletteFactory, kFloatingTabPaletteFactoryImpl);
