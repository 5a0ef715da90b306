#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/datamerge/DataMergeData.h"
#include "hostlib/object_model/InterfacePtr.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class IDataBase;
class IDocument;

/// The data merge of a document: its placeholders, the records that fill them, and what a merge makes of them.
namespace DataMerge {

/// Null for a document without a workspace.
[[nodiscard]] InterfacePtr<IMergeRecordData> DataOf(IDataBase* document);
[[nodiscard]] InterfacePtr<IMergePreviewData> PreviewOf(IDataBase* document);

/// The index of the field named so, exactly; none for no such field.
[[nodiscard]] std::optional<size_t> FieldIndex(const DataMergeTable& table, const std::string& field);

/// `text` with the marker of each of `fields` replaced by the record's value of it; other text, markers of other
/// fields included, stays as it is.
[[nodiscard]] std::string MergedText(std::string_view text, const std::vector<std::string>& fields,
                                     const DataMergeTable& table, const std::vector<std::string>& record);

/// The picture file that a value names: as it stands when absolute, else beside the data source's file.
[[nodiscard]] std::filesystem::path PictureFile(const std::string& value, const std::string& sourcePath);

/// Puts the field's marker into the text frame's story at `index` (brought inside its text), as one step of Edit >
/// Undo with the placeholder. Fails for a frame that holds no text or a field that the source lacks.
ErrorCode AddTextPlaceholder(const UIDRef& frame, int32_t index, const std::string& field);
/// Makes the frame show the picture that the field names in each record.
ErrorCode AddImagePlaceholder(const UIDRef& frame, const std::string& field);

/// The pages of the document once for each record to merge, in a database of their own; null with `error` when
/// there is nothing to merge.
[[nodiscard]] std::shared_ptr<IDataBase> MergedDataBase(IDataBase& document, std::string& error);
/// A new document of the merged records, opened as the user's; null with `error` when nothing could be merged.
IDocument* MergeToNewDocument(IDataBase& document, std::string& error);
/// The merged records as a PDF file, written beside `target` and renamed.
ErrorCode ExportPdf(IDataBase& document, const std::filesystem::path& target, std::string& error);

/// Switches the records preview of the document to `record` (from 1), or off for 0, as one step of Edit > Undo.
ErrorCode ShowRecord(IDocument& document, int32_t record);

} // namespace DataMerge
