// What a merge makes of a document: its pages once for each record, with the records' values in place of the
// placeholders, as a new document or a PDF file.
#include "host/datamerge/DataMerge.h"

#include "host/documents/DocumentBosses.h"
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/IPlacedPicture.h"
#include "host/documents/StyleLists.h"
#include "host/export/PdfExport.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/database/Transaction.h"
#include "hostlib/datamerge/DataMergeUtils.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IFrameFitting.h"
#include "hostlib/document/IFrameTextStyle.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/ISpreadContents.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/tasks/TaskProgress.h"

#include <fstream>
#include <map>
#include <unordered_map>

namespace DataMerge {

std::optional<size_t> FieldIndex(const DataMergeTable& table, const std::string& field)
{
    const auto found = std::ranges::find(table.fields, field);
    return found == table.fields.end() ? std::nullopt : std::optional<size_t>(size_t(found - table.fields.begin()));
}

std::string MergedText(std::string_view text, const std::vector<std::string>& fields, const DataMergeTable& table,
                       const std::vector<std::string>& record)
{
    std::string merged;
    merged.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find("<<", at);
        const size_t close = open == std::string_view::npos ? open : text.find(">>", open + 2);
        if (close == std::string_view::npos) {
            merged.append(text.substr(at));
            break;
        }
        const std::string name(text.substr(open + 2, close - open - 2));
        const bool ours = std::ranges::find(fields, name) != fields.end();
        const size_t field = ours ? FieldIndex(table, name).value_or(std::string::npos) : std::string::npos;
        merged.append(text.substr(at, open - at));
        if (field != std::string::npos) {
            if (field < record.size())
                merged.append(record[field]);
            at = close + 2;
        } else {
            // Not a marker of this frame: the first "<" stays, and the search goes on after it.
            merged.push_back('<');
            at = open + 1;
        }
    }
    return merged;
}

std::filesystem::path PictureFile(const std::string& value, const std::string& sourcePath)
{
    const std::filesystem::path given(value);
    if (given.is_absolute() || sourcePath.empty())
        return given;
    return std::filesystem::path(sourcePath).parent_path() / given;
}

namespace {

/// What a frame of the document shows in the merged pages.
struct FramePlan {
    std::vector<std::string> textFields;
    std::optional<std::string> imageField;
};

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return stream ? std::string(std::istreambuf_iterator<char>(stream), {}) : std::string();
}

/// A frame of the document as every record's copy starts from it, read once for the whole merge.
struct FrameTemplate {
    ZqRect bounds;
    IFrameContent::Kind kind = IFrameContent::Kind::kEmpty;
    ZqString text;
    /// The text as UTF-8, for a frame whose text has placeholders.
    std::string markedText;
    std::string picture;
    std::optional<TextStyle> style;
    std::optional<IFrameFitting::Fitting> fitting;
    const FramePlan* plan = nullptr;
};

/// What every record's copy of `item` starts from; none for an item that is no frame to copy.
std::optional<FrameTemplate> TemplateOf(const UIDRef& item, const FramePlan* plan,
                                        const std::map<UID, const IMergeRecordData::Original*>& originals)
{
    const InterfacePtr<IPageItemGeometry> geometry(item);
    const InterfacePtr<IFrameContent> content(item);
    if (!geometry || !content)
        return std::nullopt;
    FrameTemplate made{.bounds = geometry->GetBoundingBox(), .kind = content->GetKind(), .text = content->GetContent()};
    if (const InterfacePtr<IPlacedPicture> placed(item); placed)
        made.picture = placed->GetBytes();
    // While the preview shows a record, the frame's own content is what it held before.
    if (const auto original = originals.find(item.GetUID());
        original != originals.end() && original->second->shown == made.text) {
        made.kind = IFrameContent::Kind(original->second->kind);
        made.text = original->second->content;
        made.picture = original->second->picture;
    }
    if (const InterfacePtr<IFrameTextStyle> style(item); style)
        made.style = style->GetStyle();
    if (const InterfacePtr<IFrameFitting> fitting(item); fitting)
        made.fitting = fitting->GetFitting();
    made.plan = plan;
    if (plan && !plan->imageField && made.kind == IFrameContent::Kind::kText && !plan->textFields.empty())
        made.markedText = made.text.GetUTF8String();
    return made;
}

/// Makes a frame like the template's in `layer`, showing the record.
void CopyFrame(const FrameTemplate& frame, const UIDRef& layer, const IMergeRecordData& data,
               const std::vector<std::string>& record, std::unordered_map<std::string, std::string>& pictures)
{
    auto kind = frame.kind;
    ZqString text = frame.text;
    std::string picture = frame.picture;
    if (frame.plan && frame.plan->imageField) {
        const auto field = FieldIndex(data.GetTable(), *frame.plan->imageField);
        const std::string value = field && *field < record.size() ? record[*field] : std::string();
        const auto file = PictureFile(value, data.GetSourcePath());
        auto cached = pictures.find(file.string());
        if (cached == pictures.end())
            cached = pictures.emplace(file.string(), value.empty() ? std::string() : ReadBytes(file)).first;
        picture = cached->second;
        kind = picture.empty() ? IFrameContent::Kind::kEmpty : IFrameContent::Kind::kPicture;
        text = picture.empty() ? ZqString() : ZqString::Literal(file.filename().string());
    } else if (!frame.markedText.empty()) {
        text = ZqString::Literal(MergedText(frame.markedText, frame.plan->textFields, data.GetTable(), record));
    }
    const UIDRef made = DocumentModel::CreateFrame(layer, frame.bounds, kind, text);
    if (!made)
        return;
    if (const InterfacePtr<IFrameTextStyle> to(made); to && frame.style)
        to->SetStyle(*frame.style);
    if (const InterfacePtr<IFrameFitting> to(made); to && frame.fitting)
        to->SetFitting(*frame.fitting);
    if (const InterfacePtr<IPlacedPicture> to(made); to && kind == IFrameContent::Kind::kPicture && !picture.empty())
        to->SetBytes(std::move(picture));
}

/// A spread like `spread`, with its pages, at the end of `target`; answers its front layer.
UIDRef AppendSpreadLike(const UIDRef& spread, IDataBase& target)
{
    const InterfacePtr<ISpreadContents> contents(spread);
    const InterfacePtr<IDocumentSpreads> spreads(UIDRef(&target, target.GetRootUID()));
    if (!contents || !spreads || contents->GetPageBounds().empty())
        return {};
    const std::vector<ZqRect>& bounds = contents->GetPageBounds();
    const UIDRef firstPage = DocumentModel::InsertSpreadOfOnePage(target, spreads->GetSpreadCount(), bounds.front());
    const UID made = spreads->GetNthSpreadUID(spreads->GetSpreadCount() - 1);
    const InterfacePtr<ISpreadContents> madeContents(UIDRef(&target, made));
    if (bounds.size() > 1 && madeContents) {
        std::vector<UID> pages{firstPage.GetUID()};
        for (size_t i = 1; i < bounds.size(); ++i)
            pages.push_back(DocumentModel::NewPage(target, made));
        madeContents->SetPages(bounds, std::move(pages));
    }
    const InterfacePtr<IPageItemHierarchy> layers(UIDRef(&target, made));
    return layers && layers->GetChildCount() > 0 ? UIDRef(&target, layers->GetChildUID(layers->GetChildCount() - 1))
                                                 : UIDRef();
}

/// Appends the merged pages to `target`, whose own spreads go once they are there. False with `error` when there is
/// nothing to merge.
bool AppendMergedRecords(IDataBase& document, IDataBase& target, std::string& error)
{
    const auto data = DataOf(&document);
    const InterfacePtr<IDocument> root(UIDRef(&document, document.GetRootUID()));
    if (!data || !root || data->GetSourcePath().empty()) {
        error = "The document has no data source.";
        return false;
    }
    std::vector<int32_t> records;
    if (const Utils<IDataMergeSourceUtils> utils; utils)
        utils->ListRecords(root.get(), InterfacePtr<IMergeSettings>(StyleLists::WorkspaceOfDocument(&document)).get(),
                           records);
    if (records.empty()) {
        error = "The data source has no records.";
        return false;
    }
    std::map<UID, FramePlan> plans;
    for (const auto& placeholder : data->GetPlaceholders()) {
        if (placeholder.image)
            plans[placeholder.frame].imageField = placeholder.field;
        else
            plans[placeholder.frame].textFields.push_back(placeholder.field);
    }
    std::map<UID, const IMergeRecordData::Original*> originals;
    for (const auto& original : data->GetOriginals())
        originals.emplace(original.frame, &original);

    const InterfacePtr<IDocumentSpreads> sourceSpreads(UIDRef(&document, document.GetRootUID()));
    const InterfacePtr<IDocumentSpreads> targetSpreads(UIDRef(&target, target.GetRootUID()));
    if (!sourceSpreads || !targetSpreads) {
        error = "The document has no pages.";
        return false;
    }
    std::vector<UID> before;
    for (int32_t i = 0; i < targetSpreads->GetSpreadCount(); ++i)
        before.push_back(targetSpreads->GetNthSpreadUID(i));
    // Each spread's frames, read once: every record's copy of the spread starts from them.
    std::vector<std::vector<FrameTemplate>> frames(size_t(sourceSpreads->GetSpreadCount()));
    for (int32_t i = 0; i < sourceSpreads->GetSpreadCount(); ++i)
        DocumentModel::ForEachPageItem(UIDRef(&document, sourceSpreads->GetNthSpreadUID(i)), [&](const UIDRef& item) {
            if (document.GetClass(item.GetUID()) != kFrameBoss)
                return;
            const auto plan = plans.find(item.GetUID());
            if (auto made = TemplateOf(item, plan == plans.end() ? nullptr : &plan->second, originals))
                frames[size_t(i)].push_back(std::move(*made));
        });
    std::unordered_map<std::string, std::string> pictures;
    for (const int32_t number : records) {
        const auto& record = data->GetTable().records[size_t(number - 1)];
        for (int32_t i = 0; i < sourceSpreads->GetSpreadCount(); ++i) {
            const UIDRef layer = AppendSpreadLike(UIDRef(&document, sourceSpreads->GetNthSpreadUID(i)), target);
            if (!layer)
                continue;
            for (const FrameTemplate& frame : frames[size_t(i)])
                CopyFrame(frame, layer, *data, record, pictures);
        }
    }
    for (const UID spread : before)
        DocumentModel::DeleteSpread(UIDRef(&target, spread));
    return true;
}

class ExportProgress final : public TaskProgress {
public:
    void SetCompletion(double) override { }
    void RaiseAlert(AlertMessage alert) override { message = alert.message.Translated().GetUTF8String(); }
    bool IsCancelRequested() const override { return false; }
    bool WaitForCancel(std::chrono::milliseconds) override { return false; }

    std::string message;
};

} // namespace

std::shared_ptr<IDataBase> MergedDataBase(IDataBase& document, std::string& error)
{
    const Transaction::Suspension unrecorded;
    auto merged = DBUtils::CreateDataBase(kDocumentFileOptions);
    DocumentModel::BuildNewDocument(*merged);
    if (!AppendMergedRecords(document, *merged, error))
        return nullptr;
    return merged;
}

IDocument* MergeToNewDocument(IDataBase& document, std::string& error)
{
    DocumentList* list = DocumentList::Get();
    IDocument* made = list ? list->New() : nullptr;
    IDataBase* target = made ? DocumentList::DataBaseOf(*made) : nullptr;
    if (!target) {
        error = "No document can be made.";
        return nullptr;
    }
    bool merged = false;
    {
        // The merged document is made as it is, as a new one is: no step of Edit > Undo takes its pages back.
        const Transaction::Suspension unrecorded;
        merged = AppendMergedRecords(document, *target, error);
        target->SetModified(merged);
    }
    if (!merged) {
        list->Close(*made);
        return nullptr;
    }
    if (const auto history = FromSession<IUndoHistory>())
        history->ClearHistory(UIDRef(target, target->GetRootUID()));
    // Its views show the merged pages in place of the page that it was made with.
    if (const InterfacePtr<ISubject> subject(UIDRef(target, target->GetRootUID())); subject)
        subject->Change(IdFromName<ClassID>("DataMergeChangedMessage"), FrameCommands::kContentProtocol);
    return made;
}

ErrorCode ExportPdf(IDataBase& document, const std::filesystem::path& target, std::string& error)
{
    const auto merged = MergedDataBase(document, error);
    if (!merged)
        return kFailure;
    const InterfacePtr<IDocument> root(UIDRef(&document, document.GetRootUID()));
    const PdfExport::Snapshot snapshot =
        PdfExport::TakeSnapshot(*merged, root ? root->GetName().GetUTF8String() : std::string());
    ExportProgress progress;
    const ErrorCode code = PdfExport::WritePdf(snapshot, target, progress);
    if (code != kSuccess)
        error = progress.message.empty() ? "The PDF file cannot be written." : progress.message;
    return code;
}

} // namespace DataMerge
