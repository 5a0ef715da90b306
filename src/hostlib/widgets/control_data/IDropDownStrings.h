#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/IZqUnknown.h"

/// The entries of a drop-down list. Its protocol tells of the user's choices, and of a program's that asked to
/// notify, with the change `kDropDownSelectionChangedMessage`; which entry is chosen is `IDropDownSelection`'s.
class IDropDownStrings : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1591};

    /// At `index`, or at the end for -1 or an index past the end. A key is translated unless `translate` is false.
    virtual void AddString(const ZqString& text, int32_t index = -1, bool translate = true) = 0;
    /// Nothing for an index outside the entries; the chosen entry stays chosen while it is there.
    virtual void RemoveString(int32_t index) = 0;
    /// Nothing for an index outside the entries.
    virtual void ReplaceString(int32_t index, const ZqString& text, bool translate = true) = 0;
    virtual void Clear() = 0;
    [[nodiscard]] virtual int32_t Length() const = 0;
    /// Empty for an index outside the entries.
    [[nodiscard]] virtual ZqString GetString(int32_t index) const = 0;
    /// The first entry whose text is `text`; -1 when none is.
    [[nodiscard]] virtual int32_t FindString(const ZqString& text) const = 0;
    /// A disabled entry shows dimmed and cannot be chosen by the user. Nothing for an index outside the entries.
    virtual void EnableString(int32_t index, bool enabled) = 0;
    /// False outside the entries.
    [[nodiscard]] virtual bool IsStringEnabled(int32_t index) const = 0;
};

/// On a drop-down of a document's pages: fills its entries, one for each page and master spread, with the objects
/// that they stand for in its `IObjectListValue`, entry for entry; an entry that stands for nothing has `kInvalidUID`.
class IPageListFiller : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1739};

    /// Replaces the entries with those of `document`'s pages, by their numbers, and its master spreads, by their
    /// names, without telling the drop-down's observers. An empty reference leaves no entries.
    virtual void Fill(const UIDRef& document) = 0;
};
