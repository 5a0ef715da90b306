#pragma once

#include "hostlib/actions/ActionUpdateRun.h"
#include "hostlib/actions/IActionStateList.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>
#include <optional>
#include <string_view>

class WindowMenuEntries;

/// Performs the Window menu's arrangement items (cascade, tile, minimise, the fixed document layouts, consolidate and
/// float)
/// and its open-window entries, and says when each is enabled: a layout once enough windows are open, an entry
/// always, checked while its window is the front one.
class SelectWindowComponent {
public:
    static constexpr ActionID kCascadeAction{284};
    static constexpr ActionID kTileAction{285};
    static constexpr ActionID kMinimizeAction{289};
    /// The palette library's own arrangement items, by the numbers its menu component answers to.
    static constexpr ActionID kFloatInWindowAction{91220};
    static constexpr ActionID kFloatAllAction{91221};
    static constexpr ActionID kConsolidateAllAction{91222};
    static constexpr ActionID kFirstLayoutAction{137307};
    static constexpr ActionID kLastLayoutAction{137320};

    /// One fixed document layout: its action, the value the palette library takes, its name and the windows it needs.
    struct DocumentLayout {
        ActionID action;
        std::int32_t value;
        std::string_view name;
        int windowsNeeded;
    };
    [[nodiscard]] static std::optional<DocumentLayout> LayoutOf(ActionID action);

    explicit SelectWindowComponent(const WindowMenuEntries& entries)
        : entries_(entries)
    {
    }

    void DoAction(ActionID action);
    void UpdateActionStates(IActionStateList& actions);

private:
    void BringToFront(ActionID entry);
    /// Minimises the front window when it floats in a window of its own, or else the application's frame.
    static void Minimize();

    const WindowMenuEntries& entries_;
    // Each layout item asks; a menu being shown counts the windows once for all of them.
    PerUpdateRun<int> openWindows_;
    PerUpdateRun<int> floatingWindows_;
};
