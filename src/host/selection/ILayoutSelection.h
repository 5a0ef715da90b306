#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/IZqUnknown.h"

class IDataBase;

/// The layout selection of a view: the page items selected there. A change is told to the abstract selection, and
/// one made by a command is undone and redone with it.
class ILayoutSelection : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ILayoutSelection");

    enum class Mode {
        kReplace,
        /// Adds the items; with Shift a click adds.
        kAdd,
    };

    /// The document whose items it selects.
    virtual void SetDataBase(IDataBase* dataBase) = 0;
    virtual void Select(const UIDList& items, Mode mode) = 0;
    /// Selects the page items of the first spread that are not inside a group.
    virtual void SelectAllItems() = 0;
    virtual void Clear() = 0;
    /// In the order in which they were selected, without those that have left the document since.
    [[nodiscard]] virtual UIDList GetItems() const = 0;
    [[nodiscard]] virtual bool IsSelected(UID item) const = 0;
    /// The union of the selected items' bounding boxes, in pasteboard points; `kEmptyRect` when none is selected.
    [[nodiscard]] virtual ZqRect GetBounds() const = 0;
};
