#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>
#include <string>
#include <string_view>

class ApplicationMenus;
class IUndoHistory;

/// Turns Edit > Undo and Redo into sub-menus while there is something to undo or redo: the application's own item
/// first, then the earlier steps, most recent first, up to 49 in all; choosing the n-th entry takes n steps at once.
/// With nothing to undo (or redo) the application's item stands alone in the Edit menu, disabled.
class UndoRedoDynamicMenu {
public:
    static constexpr ActionID kUndoAction{265};
    static constexpr ActionID kRedoAction{266};
    /// Undo step i (1 to 48) is this plus i; step 0 is the application's own Undo.
    static constexpr ActionID kFirstUndoStep{91236};
    static constexpr ActionID kLastUndoStep{91285};
    static constexpr ActionID kFirstRedoStep{91286};
    static constexpr ActionID kLastRedoStep{91335};
    static constexpr int32_t kMostEntries = 49;

    explicit UndoRedoDynamicMenu(ApplicationMenus& application)
        : application_(application)
    {
    }

    /// Puts the items in for the history as it is now, taking out those of the last rebuild.
    void RebuildMenu();
    /// Removes every item and action that a rebuild added, leaving the application's own two in the Edit menu.
    void Clear();

    /// Performs a dynamic entry: undo step i undoes i + 1 commands.
    static void DoAction(ActionID action);
    /// "&Undo Move" for the step named "Move"; the verb alone for a step without a name.
    [[nodiscard]] static std::u16string StepTitle(std::u16string_view verb, const ZqString& step);
    /// What Edit > Undo works on: the document in front, or the session when none is open.
    [[nodiscard]] static UIDRef Target();

private:
    /// One of the two halves: Undo or Redo.
    struct Half {
        ActionID ownAction;
        ActionID firstStep;
        ActionID lastStep;
        const char* subMenu;
        const char* entries;
        double position;
        const char16_t* verb;
        const char* tooMany;
        int32_t* count;
    };

    void Rebuild(const Half& half, bool can, int32_t steps, IUndoHistory& history, const UIDRef& target);
    void RemovePrevious(const Half& half);

    ApplicationMenus& application_;
    int32_t undoItemCount_ = 0;
    int32_t redoItemCount_ = 0;
};
