// What a document keeps of its data merge, the commands that change it, and the data-merge utilities.
#include "host/datamerge/DataMerge.h"
#include "host/datamerge/DataSourceReader.h"
#include "host/documents/DocumentBosses.h"
#include "host/documents/DocumentCmd.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/IPlacedPicture.h"
#include "host/documents/StyleLists.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/datamerge/DataMergeCommands.h"
#include "hostlib/datamerge/DataMergeUtils.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "platform/lumo/core/Unicode.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace {

constexpr auto kDataMergeChangedMessage = IdFromName<ClassID>("DataMergeChangedMessage");

class MergeRecordData final : public CZqUnknown<IMergeRecordData> {
public:
    using CZqUnknown::CZqUnknown;

    const std::string& GetSourcePath() const override { return path_; }
    const DataMergeTable& GetTable() const override { return table_; }
    void SetSource(const std::string& path, DataMergeTable table) override
    {
        PreDirty();
        path_ = path;
        table_ = std::move(table);
    }
    const std::vector<DataMergePlaceholder>& GetPlaceholders() const override { return placeholders_; }
    void AddPlaceholder(const DataMergePlaceholder& placeholder) override
    {
        PreDirty();
        // A picture frame shows one field; a new one replaces the old.
        if (placeholder.image)
            std::erase_if(placeholders_, [&](const auto& had) { return had.image && had.frame == placeholder.frame; });
        if (std::ranges::find(placeholders_, placeholder) == placeholders_.end())
            placeholders_.push_back(placeholder);
    }
    const std::vector<Original>& GetOriginals() const override { return originals_; }
    void SetOriginals(std::vector<Original> originals) override
    {
        PreDirty();
        originals_ = std::move(originals);
    }

    void ReadWrite(IZqStream& stream) { stream.Xfer(path_, table_, placeholders_, originals_); }

private:
    std::string path_;
    DataMergeTable table_;
    std::vector<DataMergePlaceholder> placeholders_;
    std::vector<Original> originals_;
};

class MergePreviewData final : public CZqUnknown<IMergePreviewData> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsPreviewOn() const override { return on_; }
    int32_t GetRecordShown() const override { return record_; }
    void SetPreview(bool on, int32_t record) override
    {
        PreDirty();
        on_ = on;
        record_ = on ? record : 0;
    }

    void ReadWrite(IZqStream& stream) { stream.Xfer(on_, record_); }

private:
    bool on_ = false;
    int32_t record_ = 0;
};

/// Every record.
class MergeSettings final : public CZqUnknown<IMergeSettings> {
public:
    using CZqUnknown::CZqUnknown;

    Range GetRange() const override { return {}; }
};

class DataMergeSource final : public CZqUnknown<IDataMergeSource> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsDataSourceLoaded(IDocument* document, int32_t /*which*/) const override
    {
        const auto data = DataMerge::DataOf(document ? GetUIDRef(document).GetDataBase() : nullptr);
        return data && !data->GetSourcePath().empty();
    }
};

/// The document's frames, in the order of its spreads, back to front.
class DocumentEntryList final : public CZqUnknown<IDocumentEntryList> {
public:
    using CZqUnknown::CZqUnknown;

    int32_t GetEntryCount() const override { return int32_t(Entries().size()); }
    UID GetNthEntryUID(int32_t index) const override
    {
        const auto entries = Entries();
        return index >= 0 && index < int32_t(entries.size()) ? entries[size_t(index)] : kInvalidUID;
    }

private:
    [[nodiscard]] std::vector<UID> Entries() const
    {
        std::vector<UID> frames;
        IDataBase* dataBase = ::GetDataBase(this);
        const InterfacePtr<IDocumentSpreads> spreads(dataBase ? UIDRef(dataBase, dataBase->GetRootUID()) : UIDRef());
        for (int32_t i = 0; spreads && i < spreads->GetSpreadCount(); ++i)
            DocumentModel::ForEachPageItem(UIDRef(dataBase, spreads->GetNthSpreadUID(i)), [&](const UIDRef& item) {
                if (dataBase->GetClass(item.GetUID()) == kFrameBoss)
                    frames.push_back(item.GetUID());
            });
        return frames;
    }
};

void AnnounceDataMergeChange(const UIDRef& document, ZqIID protocol)
{
    if (const InterfacePtr<ISubject> subject(document); subject)
        subject->Change(kDataMergeChangedMessage, protocol);
}

class DataSourceLoadedHook final : public CZqUnknown<IDataSourceLoadedHook> {
public:
    using CZqUnknown::CZqUnknown;

    void OnDataSourceLoaded() override { AnnounceDataMergeChange(GetUIDRef(this), FrameCommands::kContentProtocol); }
};

/// The base of the commands here: the document is the first of the item list, and it announces the change.
using DataMergeCmd = DocumentCmd<AnnounceDataMergeChange>;

class SelectDataSourceCmd final : public DataMergeCmd {
public:
    using DataMergeCmd::DataMergeCmd;

private:
    void Do() override
    {
        ArrangeAnnouncements();
        const auto data = DataMerge::DataOf(GetItemList().GetDataBase());
        const TyFile file = GetData<ISysFileData>(this);
        if (!data || file.IsEmpty()) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        DataSourceReader::Outcome read = DataSourceReader::Read(file.GetPath());
        if (!read.error.empty()) {
            ErrorUtils::ZqSetGlobalErrorCode(kDataSourceReadError, ZqString::Literal(read.error));
            return;
        }
        data->SetSource(file.GetPath().string(), std::move(read.table));
    }
    ZqString CreateName() override { return ZqString::Literal("Select Data Source"); }
};

class SetDataMergePreviewCmd final : public DataMergeCmd {
public:
    using DataMergeCmd::DataMergeCmd;

private:
    void Do() override
    {
        ArrangeAnnouncements();
        const auto preview = DataMerge::PreviewOf(GetItemList().GetDataBase());
        if (!preview) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        preview->SetPreview(GetData<IBooleanValue>(this), GetData<IIntegerValue>(this));
    }
    ZqString CreateName() override { return ZqString::Literal("Records Preview"); }
};

class MergeRecordCmdData final : public CZqUnknown<IMergeRecordCmdData> {
public:
    using CZqUnknown::CZqUnknown;

    void Set(const UIDRef& document, IMergeRecordData* /*data*/, int32_t recordIndex) override
    {
        // The merge data is the document's own; the command reaches it through the document.
        document_ = document;
        index_ = recordIndex;
    }
    UIDRef GetDocument() const override { return document_; }
    int32_t GetRecordIndex() const override { return index_; }

private:
    UIDRef document_;
    int32_t index_ = -1;
};

std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return stream ? std::string(std::istreambuf_iterator<char>(stream), {}) : std::string();
}

/// Puts a frame's content back as it was before the preview.
void Restore(IDataBase& dataBase, const IMergeRecordData::Original& original)
{
    const UIDRef frame(&dataBase, original.frame);
    const InterfacePtr<IFrameContent> content(dataBase.IsValidUID(original.frame) ? frame : UIDRef());
    if (!content || content->GetContent() != original.shown)
        return;
    content->SetContent(IFrameContent::Kind(original.kind), original.content);
    if (const InterfacePtr<IPlacedPicture> placed(frame); placed && placed->GetBytes() != original.picture)
        placed->SetBytes(original.picture);
}

class MergeRecordCmd final : public DataMergeCmd {
public:
    using DataMergeCmd::DataMergeCmd;

private:
    void Do() override
    {
        ArrangeAnnouncements();
        const InterfacePtr<IMergeRecordCmdData> given(this);
        IDataBase* dataBase = given ? given->GetDocument().GetDataBase() : nullptr;
        const auto data = DataMerge::DataOf(dataBase);
        if (!data) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        const int32_t index = given->GetRecordIndex();
        const DataMergeTable& table = data->GetTable();
        if (index >= int32_t(table.records.size())) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        std::map<UID, IMergeRecordData::Original> originals;
        for (const auto& original : data->GetOriginals())
            originals.emplace(original.frame, original);
        if (index < 0) {
            for (const auto& [frame, original] : originals)
                Restore(*dataBase, original);
            data->SetOriginals({});
            return;
        }
        const auto& record = table.records[size_t(index)];
        std::map<UID, std::vector<const DataMergePlaceholder*>> byFrame;
        for (const auto& placeholder : data->GetPlaceholders())
            byFrame[placeholder.frame].push_back(&placeholder);
        const UIDList& frames = GetItemList();
        for (int32_t i = 0; i < frames.Length(); ++i) {
            const UID frame = frames.At(i);
            const auto placed = byFrame.find(frame);
            const InterfacePtr<IFrameContent> content(UIDRef(dataBase, frame));
            if (placed == byFrame.end() || !content)
                continue;
            auto [kept, isNew] = originals.try_emplace(frame);
            auto& original = kept->second;
            if (isNew) {
                original.frame = frame;
                original.kind = int32_t(content->GetKind());
                original.content = content->GetContent();
                if (const InterfacePtr<IPlacedPicture> picture(UIDRef(dataBase, frame)); picture)
                    original.picture = picture->GetBytes();
            }
            if (!isNew && content->GetContent() != original.shown) {
                // Changed while the preview showed a record: what the person typed or placed is the frame's own now.
                originals.erase(kept);
                continue;
            }
            Show(UIDRef(dataBase, frame), *content, original, placed->second, *data, record);
            original.shown = content->GetContent();
        }
        std::vector<IMergeRecordData::Original> list;
        for (auto& [frame, original] : originals)
            list.push_back(std::move(original));
        data->SetOriginals(std::move(list));
    }

    static void Show(const UIDRef& frame, IFrameContent& content, const IMergeRecordData::Original& original,
                     const std::vector<const DataMergePlaceholder*>& placeholders, const IMergeRecordData& data,
                     const std::vector<std::string>& record)
    {
        const DataMergeTable& table = data.GetTable();
        std::vector<std::string> textFields;
        for (const auto* placeholder : placeholders) {
            if (!placeholder->image) {
                textFields.push_back(placeholder->field);
                continue;
            }
            const auto field = DataMerge::FieldIndex(table, placeholder->field);
            const std::string value = field && *field < record.size() ? record[*field] : std::string();
            const auto file = DataMerge::PictureFile(value, data.GetSourcePath());
            std::string bytes = value.empty() ? std::string() : ReadBytes(file);
            const InterfacePtr<IPlacedPicture> picture(frame);
            // A record without a picture shows an empty frame, as a merged page would.
            if (bytes.empty() || !picture) {
                content.SetContent(IFrameContent::Kind::kEmpty, {});
            } else {
                content.SetContent(IFrameContent::Kind::kPicture, ZqString::Literal(file.filename().string()));
                picture->SetBytes(std::move(bytes));
            }
            return;
        }
        if (!textFields.empty() && original.kind == int32_t(IFrameContent::Kind::kText))
            content.SetContent(
                IFrameContent::Kind::kText,
                ZqString::Literal(DataMerge::MergedText(original.content.GetUTF8String(), textFields, table, record)));
    }
    ZqString CreateName() override { return ZqString::Literal("Records Preview"); }
};

/// Adds a placeholder to the frame of the item list: `IStringValue` the field, `IIntegerValue` where its marker goes
/// in the text, `IBooleanValue` true for a picture.
class AddDataMergePlaceholderCmd final : public DataMergeCmd {
public:
    using DataMergeCmd::DataMergeCmd;

private:
    void Do() override
    {
        ArrangeAnnouncements();
        const UIDRef frame = GetItemList().GetRef(0);
        const auto data = DataMerge::DataOf(frame.GetDataBase());
        const InterfacePtr<IFrameContent> content(frame);
        const std::string field = GetData<IStringValue>(this).GetUTF8String();
        const bool image = GetData<IBooleanValue>(this);
        if (!data || !content || !DataMerge::FieldIndex(data->GetTable(), field)
            || (!image && content->GetKind() != IFrameContent::Kind::kText)) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        if (!image) {
            const std::u16string text(content->GetContent().GetWideString().begin(),
                                      content->GetContent().GetWideString().end());
            const auto at = size_t(std::clamp<int32_t>(GetData<IIntegerValue>(this), 0, int32_t(text.size())));
            std::u16string changed = text.substr(0, at) + lumocore::ToUTF16(DataMergeMarker(field)) + text.substr(at);
            content->SetContent(IFrameContent::Kind::kText, ZqString::Literal(std::u16string_view(changed)));
        }
        data->AddPlaceholder({frame.GetUID(), field, image});
    }
    ZqString CreateName() override { return ZqString::Literal("Add Placeholder"); }
};

class DataMergeSourceUtils final : public CZqUnknown<IDataMergeSourceUtils> {
public:
    using CZqUnknown::CZqUnknown;

    InterfacePtr<IDataMergeSource> QueryDataSource(IDocument* document) const override
    {
        if (!document)
            return {};
        return InterfacePtr<IDataMergeSource>(StyleLists::WorkspaceOfDocument(GetUIDRef(document).GetDataBase()));
    }
    void PrepareForLoad(ZqIID /*subject*/, const UIDRef& document, IZqUnknown* /*changedBy*/,
                        int32_t /*reason*/) override
    {
        // The preview shows values of the source that goes: the placeholders come back first.
        const auto preview = DataMerge::PreviewOf(document.GetDataBase());
        if (!preview || !preview->IsPreviewOn())
            return;
        if (const InterfacePtr<IDocument> root(document); root)
            DataMerge::ShowRecord(*root, 0);
    }
    void ListRecords(IDocument* document, IMergeSettings* settings, std::vector<int32_t>& records) const override
    {
        records.clear();
        const auto data = DataMerge::DataOf(document ? GetUIDRef(document).GetDataBase() : nullptr);
        if (!data)
            return;
        const auto count = int32_t(data->GetTable().records.size());
        const IMergeSettings::Range range = settings ? settings->GetRange() : IMergeSettings::Range{};
        const int32_t last = range.last <= 0 ? count : std::min(range.last, count);
        for (int32_t record = std::max(range.first, 1); record <= last; ++record)
            records.push_back(record);
    }
};

class MergePlaceholderUtils final : public CZqUnknown<IMergePlaceholderUtils> {
public:
    using CZqUnknown::CZqUnknown;

    bool HasPlaceholders(IDocument* document) const override
    {
        IDataBase* dataBase = document ? GetUIDRef(document).GetDataBase() : nullptr;
        const auto data = DataMerge::DataOf(dataBase);
        return data && std::ranges::any_of(data->GetPlaceholders(), [dataBase](const DataMergePlaceholder& p) {
                   return dataBase->IsValidUID(p.frame);
               });
    }
};

class MergePreparationUtils final : public CZqUnknown<IMergePreparationUtils> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode PrepareMerge(IDocument* document, int32_t /*which*/) override
    {
        IDataBase* dataBase = document ? GetUIDRef(document).GetDataBase() : nullptr;
        const auto data = DataMerge::DataOf(dataBase);
        if (!data || data->GetSourcePath().empty())
            return kNoDataSourceError;
        for (const auto& placeholder : data->GetPlaceholders()) {
            if (dataBase->IsValidUID(placeholder.frame) && !DataMerge::FieldIndex(data->GetTable(), placeholder.field))
                return kPlaceholderMismatchError;
        }
        return kSuccess;
    }
};

const AddIn kOnWorkspace{kDocumentWorkspaceBoss,
                         {Implementation<MergeRecordData>(), Implementation<MergePreviewData>(),
                          Implementation<MergeSettings>(), Implementation<DataMergeSource>()}};
const AddIn kOnDocument{kDocumentBoss, {Implementation<DocumentEntryList>(), Implementation<DataSourceLoadedHook>()}};
const AddIn kOnUtils{kUtilsBoss,
                     {Implementation<DataMergeSourceUtils>(), Implementation<MergePlaceholderUtils>(),
                      Implementation<MergePreparationUtils>()}};

const BossClass kSelectDataSourceCmd{kSelectDataSourceCmdBoss,
                                     {Implementation<SelectDataSourceCmd>(),
                                      Implementation<PersistentDataHolder<ISysFileData>>(),
                                      Implementation<DataHolder<ICommandFlagData>>(), kBooleanValueImpl}};
const BossClass kSetDataMergePreviewCmd{
    kSetDataMergePreviewCmdBoss, {Implementation<SetDataMergePreviewCmd>(), kBooleanValueImpl, kIntegerValueImpl}};
const BossClass kMergeRecordCmd{kMergeRecordCmdBoss,
                                {Implementation<MergeRecordCmd>(), Implementation<MergeRecordCmdData>()}};

} // namespace

namespace DataMerge {

inline constexpr auto kAddDataMergePlaceholderCmdBoss = IdFromName<ClassID>("AddDataMergePlaceholderCmdBoss");
const BossClass kAddDataMergePlaceholderCmd{
    kAddDataMergePlaceholderCmdBoss,
    {Implementation<AddDataMergePlaceholderCmd>(), kStringValueImpl, kIntegerValueImpl, kBooleanValueImpl}};

InterfacePtr<IMergeRecordData> DataOf(IDataBase* document)
{
    return InterfacePtr<IMergeRecordData>(StyleLists::WorkspaceOfDocument(document));
}

InterfacePtr<IMergePreviewData> PreviewOf(IDataBase* document)
{
    return InterfacePtr<IMergePreviewData>(StyleLists::WorkspaceOfDocument(document));
}

namespace {

ErrorCode AddPlaceholder(const UIDRef& frame, int32_t index, const std::string& field, bool image)
{
    const auto command = CmdUtils::CreateCommand(kAddDataMergePlaceholderCmdBoss);
    if (!command || !frame)
        return kFailure;
    command->SetItemList(UIDList(frame));
    SetData<IStringValue>(command, ZqString::Literal(field));
    SetData<IIntegerValue>(command, index);
    SetData<IBooleanValue>(command, image);
    return CmdUtils::ProcessCommand(command);
}

} // namespace

ErrorCode AddTextPlaceholder(const UIDRef& frame, int32_t index, const std::string& field)
{
    return AddPlaceholder(frame, index, field, false);
}

ErrorCode AddImagePlaceholder(const UIDRef& frame, const std::string& field)
{
    return AddPlaceholder(frame, 0, field, true);
}

ErrorCode ShowRecord(IDocument& document, int32_t record)
{
    const UIDRef documentRef = GetUIDRef(&document);
    IDataBase* dataBase = documentRef.GetDataBase();
    if (!dataBase)
        return kFailure;
    CmdUtils::AbortableSequence sequence(ZqString::Literal(record > 0 ? "Records Preview" : "Records Preview Off"));
    const auto preview = CmdUtils::CreateCommand(kSetDataMergePreviewCmdBoss);
    const auto merge = CmdUtils::CreateCommand(kMergeRecordCmdBoss);
    if (!preview || !merge)
        return kFailure;
    preview->SetItemList(UIDList(documentRef));
    SetData<IBooleanValue>(preview, record > 0);
    SetData<IIntegerValue>(preview, record);
    if (const ErrorCode code = CmdUtils::ProcessCommand(preview); code != kSuccess)
        return code;
    UIDList frames(dataBase);
    if (const InterfacePtr<IDocumentEntryList> entries(documentRef); entries)
        for (int32_t i = 0; i < entries->GetEntryCount(); ++i)
            frames.Append(entries->GetNthEntryUID(i));
    merge->SetItemList(frames);
    if (const InterfacePtr<IMergeRecordCmdData> data(merge); data)
        data->Set(documentRef, DataOf(dataBase).get(), record > 0 ? record - 1 : -1);
    if (const ErrorCode code = CmdUtils::ProcessCommand(merge); code != kSuccess)
        return code;
    sequence.End();
    return kSuccess;
}

} // namespace DataMerge
