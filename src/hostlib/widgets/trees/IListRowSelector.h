#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

/// The controller of a list box: which row is selected, and the text that a row shows.
class IListRowSelector : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1584};

    /// -1, or a row outside the list, selects none.
    virtual void Select(int32_t row, bool scrollIntoView = true, bool notify = true) = 0;
    virtual void DeselectAll(bool notify = true) = 0;
    /// The selected row; -1 when none is.
    [[nodiscard]] virtual int32_t GetSelected() const = 0;
    [[nodiscard]] virtual bool IsSelected(int32_t row) const = 0;
    /// The text of a row; empty outside the list.
    [[nodiscard]] virtual ZqString GetRowText(int32_t row) const = 0;
    /// The first row whose text is `text`; -1 when none is.
    [[nodiscard]] virtual int32_t FindRow(const ZqString& text) const = 0;
};
