#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/trees/IListRowSelector.h"

/// The base of a list box's controller, over the rows of its list. A list whose rows stand for data of their own
/// overrides GetRowText to read it, and FindRow then searches that.
class CTreeBasedListBoxController : public CZqUnknown<IListRowSelector> {
public:
    using CZqUnknown::CZqUnknown;

    void Select(int32_t row, bool scrollIntoView = true, bool notify = true) override;
    void DeselectAll(bool notify = true) override { Select(-1, false, notify); }
    [[nodiscard]] int32_t GetSelected() const override;
    [[nodiscard]] bool IsSelected(int32_t row) const override { return row >= 0 && row == GetSelected(); }
    [[nodiscard]] ZqString GetRowText(int32_t row) const override;
    [[nodiscard]] int32_t FindRow(const ZqString& text) const override;

protected:
    [[nodiscard]] int32_t RowCount() const;
};
