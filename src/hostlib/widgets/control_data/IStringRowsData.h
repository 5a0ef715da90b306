#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <vector>

/// The text rows of a list and which of them are selected. Its protocol tells of selection changes, with the change
/// `kListSelectionChangedMessage`, whether the user or a program made them.
class IStringRowsData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1540};

    /// At `index`, or at the end for -1. Keys are translated.
    virtual void AddString(const ZqString& text, int32_t index = -1) = 0;
    virtual void RemoveString(int32_t index) = 0;
    /// Nothing for an index outside the rows; the selection stays as it is.
    virtual void ReplaceString(int32_t index, const ZqString& text) = 0;
    virtual void Clear() = 0;
    [[nodiscard]] virtual int32_t Length() const = 0;
    /// Empty for an index outside the rows.
    [[nodiscard]] virtual ZqString GetString(int32_t index) const = 0;

    /// The list holds at most one selected row; -1, or an index outside the rows, selects none.
    virtual void Select(int32_t index, bool notify = true) = 0;
    [[nodiscard]] virtual std::vector<int32_t> GetSelected() const = 0;
};
