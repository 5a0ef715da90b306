#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>
#include <vector>

/// The entries of one suppressed-UI file, in file order, duplicates and all, as its reader collects them.
class SuppressedUIEntries {
public:
    struct Widget {
        /// 1 to disable, 0 to hide.
        std::uint32_t disable = 1;
        WidgetID widget{};
        /// None: everywhere; otherwise only inside a widget of this id.
        WidgetID ancestor{};
    };
    struct DragDrop {
        WidgetID widget{};
        WidgetID ancestor{};
    };
    struct Action {
        std::uint32_t disable = 1;
        ActionID action{};
    };
    struct Menu {
        std::uint32_t disable = 1;
        ZqString path;
    };

    void AddSuppressedWidget(WidgetID widget, WidgetID ancestor, bool disable);
    void AddSuppressedDragDrop(WidgetID widget, WidgetID ancestor);
    void AddSuppressedAction(ActionID action, bool disable);
    void AddSuppressedMenu(const ZqString& path, bool disable);
    void AddSuppressedPlatformDialogControl(const ZqString& identifier);

    // Each removes the first entry with those keys, if there is one.
    void RemoveSuppressedWidget(WidgetID widget, WidgetID ancestor);
    void RemoveSuppressedDragDrop(WidgetID widget, WidgetID ancestor);
    void RemoveSuppressedAction(ActionID action);
    void RemoveSuppressedMenu(const ZqString& path);
    /// All five lists: an emptied file suppresses nothing, dialog controls included.
    void ClearSuppressedItems();

    [[nodiscard]] const std::vector<Widget>& GetSuppressedWidgets() const { return widgets_; }
    [[nodiscard]] const std::vector<DragDrop>& GetSuppressedDragDrops() const { return dragDrops_; }
    [[nodiscard]] const std::vector<Action>& GetSuppressedActions() const { return actions_; }
    [[nodiscard]] const std::vector<Menu>& GetSuppressedMenus() const { return menus_; }
    [[nodiscard]] const std::vector<ZqString>& GetSuppressedPlatformDialogControls() const { return controls_; }

private:
    std::vector<Widget> widgets_;
    std::vector<DragDrop> dragDrops_;
    std::vector<Action> actions_;
    std::vector<Menu> menus_;
    std::vector<ZqString> controls_;
};
