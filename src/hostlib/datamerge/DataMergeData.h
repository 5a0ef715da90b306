#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

#include <string>
#include <vector>

class IDocument;

// What a document keeps of its data merge, on its workspace: the data source read from its file, the placeholders
// that stand for its fields, and the records preview.

/// The fields and records of a data source, as read from its file. Every record has one value for each field.
struct DataMergeTable {
    std::vector<std::string> fields;
    std::vector<std::vector<std::string>> records;

    void ReadWrite(IZqStream& stream) { stream.Xfer(fields, records); }
};

/// A field that a frame shows: in a text frame, its marker "<<NAME>>" stands in the text; a picture frame shows the
/// picture whose file the field names.
struct DataMergePlaceholder {
    UID frame = kInvalidUID;
    std::string field;
    bool image = false;

    void ReadWrite(IZqStream& stream) { stream.Xfer(frame, field, image); }
    bool operator==(const DataMergePlaceholder&) const = default;
};

/// The marker of a field in the text of a frame.
[[nodiscard]] inline std::string DataMergeMarker(const std::string& field)
{
    return "<<" + field + ">>";
}

/// The merge data of a document: its data source and placeholders, and what a frame held before the preview showed
/// a record in it.
class IMergeRecordData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{107019};

    /// The data source's file; empty when none is loaded.
    [[nodiscard]] virtual const std::string& GetSourcePath() const = 0;
    [[nodiscard]] virtual const DataMergeTable& GetTable() const = 0;
    virtual void SetSource(const std::string& path, DataMergeTable table) = 0;

    [[nodiscard]] virtual const std::vector<DataMergePlaceholder>& GetPlaceholders() const = 0;
    virtual void AddPlaceholder(const DataMergePlaceholder& placeholder) = 0;

    /// A frame's content from before the preview, which the preview puts back when it ends.
    struct Original {
        UID frame = kInvalidUID;
        int32_t kind = 0;
        ZqString content;
        /// A placed picture's bytes.
        std::string picture;
        /// What the preview put in the frame. A frame that holds anything else now was changed since, and keeps
        /// that change when the preview ends.
        ZqString shown;

        void ReadWrite(IZqStream& stream) { stream.Xfer(frame, kind, content, picture, shown); }
    };
    [[nodiscard]] virtual const std::vector<Original>& GetOriginals() const = 0;
    virtual void SetOriginals(std::vector<Original> originals) = 0;
};

/// Which records a merge takes: from `first` to `last`, counted from 1; `last` 0 means to the end.
class IMergeSettings : public IZqUnknown {
public:
    static constexpr ZqIID kIID{107018};

    struct Range {
        int32_t first = 1;
        int32_t last = 0;
    };
    [[nodiscard]] virtual Range GetRange() const = 0;
};

/// Whether the document shows a record of its data source in place of its placeholders, and which.
class IMergePreviewData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{107047};

    [[nodiscard]] virtual bool IsPreviewOn() const = 0;
    /// Counted from 1; meaningful while the preview is on.
    [[nodiscard]] virtual int32_t GetRecordShown() const = 0;
    virtual void SetPreview(bool on, int32_t record) = 0;
};

/// A document's data source object, from the data-merge utilities.
class IDataMergeSource : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IDataMergeSource");

    /// `which` is 0, the document's own source.
    [[nodiscard]] virtual bool IsDataSourceLoaded(IDocument* document, int32_t which) const = 0;
};

/// On a document: the frames that the merge-record command updates, in the order of the document's spreads.
class IDocumentEntryList : public IZqUnknown {
public:
    static constexpr ZqIID kIID{79105};

    [[nodiscard]] virtual int32_t GetEntryCount() const = 0;
    [[nodiscard]] virtual UID GetNthEntryUID(int32_t index) const = 0;
};

/// On a document: told once a data source has loaded, so that the document's views and panels show it.
class IDataSourceLoadedHook : public IZqUnknown {
public:
    static constexpr ZqIID kIID{107042};

    virtual void OnDataSourceLoaded() = 0;
};
