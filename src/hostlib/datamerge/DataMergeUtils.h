#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/InterfacePtr.h"

#include <vector>

class IDocument;
class IDataMergeSource;
class IMergeSettings;

/// What the data merge's utilities tell a load about: the document whose source changes.
inline constexpr ZqIID kDataMergeLoadSubject{107009};
/// The Data Merge panel, which lists the data source's fields and steps through the records preview.
inline constexpr WidgetID kDataMergePanelWidget{108033};

/// A utility: a document's data source.
class IDataMergeSourceUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{107010};

    /// Empty for no document.
    [[nodiscard]] virtual InterfacePtr<IDataMergeSource> QueryDataSource(IDocument* document) const = 0;
    /// Called before a load: drops the records preview of `document`, which shows values of the source to go.
    /// `subject` is `kDataMergeLoadSubject`; `changedBy` and `reason` say who asks.
    virtual void PrepareForLoad(ZqIID subject, const UIDRef& document, IZqUnknown* changedBy, int32_t reason) = 0;
    /// The numbers (from 1) of the records that a merge with `settings` takes.
    virtual void ListRecords(IDocument* document, IMergeSettings* settings, std::vector<int32_t>& records) const = 0;
};

/// A utility: whether a document holds placeholders.
class IMergePlaceholderUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{107017};

    [[nodiscard]] virtual bool HasPlaceholders(IDocument* document) const = 0;
};

/// A utility: checks that a merge can run, every placeholder naming a field of the source.
class IMergePreparationUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{107024};

    /// A missing source or a field that the source lacks: `kPlaceholderMismatchError`, with the global error's text
    /// naming it. `which` is 0.
    virtual ErrorCode PrepareMerge(IDocument* document, int32_t which) = 0;

    static constexpr ErrorCode kPlaceholderMismatchError{107024};
    static constexpr ErrorCode kNoDataSourceError{107025};
};
