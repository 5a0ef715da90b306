// The styles of workspaces: each style a boss of the workspace's database, listed by kind on the workspace, saved with
// it, and each change one step of the history that the workspace announces lazily.
#include "host/documents/StyleLists.h"

#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/observers/LazyNotificationData.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/streams/IZqStream.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

using Kind = StyleEntry::Kind;

// Sizes the lists and the names below and limits the kinds accepted from a stream, so a new kind
// needs this raised and a name added.
constexpr std::size_t kKindCount = 3;

std::size_t IndexOf(Kind kind)
{
    // A kind out of range shares the last list instead of indexing past the array: 7 gives 2, and
    // a negative one, huge once converted, gives 2 as well.
    return std::min(static_cast<std::size_t>(kind), kKindCount - 1);
}

// One style's kind, name and look. It announces nothing itself; ChangeAsOneStep does that around a
// change.
class StyleEntryData final : public CZqUnknown<IStyleEntryData> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] const StyleEntry& GetValue() const override { return value_; }
    void SetValue(const StyleEntry& value) override
    {
        if (value == value_)
            return;
        PreDirty();
        value_ = value;
    }

    void ReadWrite(IZqStream& stream)
    {
        // The locals carry the value out when writing and bring the saved one in when reading, so
        // one Xfer call serves both.
        auto kind = static_cast<std::int32_t>(value_.kind);
        // The look as its declarations, as a frame keeps its own.
        std::string declarations = FormatTextStyle(value_.look);
        stream.Xfer(kind, value_.name, declarations);
        // A saved kind of 3 or -1 is outside 0 to 2 and reads as kParagraph.
        value_.kind =
            kind >= 0 && static_cast<std::size_t>(kind) < kKindCount ? static_cast<Kind>(kind) : Kind::kParagraph;
        value_.look = ParseTextStyle(declarations);
    }

private:
    StyleEntry value_;
};

// Lists the styles of each kind by UID, in the order they were added. The styles themselves are
// objects of the database: this class neither creates nor deletes them.
class WorkspaceStyles final : public CZqUnknown<IStyleLists> {
public:
    using CZqUnknown::CZqUnknown;

    // The list is returned as a copy, so a caller can go on using it while styles are added or
    // removed.
    [[nodiscard]] std::vector<UID> GetStyles(Kind kind) const override { return styles_[IndexOf(kind)]; }
    [[nodiscard]] UID FindStyle(Kind kind, const ZqString& name) const override
    {
        IDataBase* dataBase = ::GetDataBase(this);
        // Only the one kind is searched, so a paragraph style and a character style may share a
        // name. Styles without an entry are passed over.
        for (const UID style : styles_[IndexOf(kind)]) {
            const InterfacePtr<IStyleEntryData> entry(UIDRef(dataBase, style));
            if (entry && entry->GetValue().name == name)
                return style;
        }
        return kInvalidUID;
    }
    void AddStyle(Kind kind, UID style) override
    {
        PreDirty();
        // No check for duplicates here; NewStyle has looked for the name before it adds a style.
        styles_[IndexOf(kind)].push_back(style);
    }
    void RemoveStyle(Kind kind, UID style) override
    {
        auto& list = styles_[IndexOf(kind)];
        // A style that is not listed leaves the workspace undirtied.
        if (std::ranges::find(list, style) == list.end())
            return;
        PreDirty();
        std::erase(list, style);
    }

    void ReadWrite(IZqStream& stream) { stream.Xfer(styles_); }

private:
    std::array<std::vector<UID>, kKindCount> styles_;
};

// Leads from the document to its workspace in the same database; the UID is invalid until
// AddDocumentWorkspace sets it.
class DocumentWorkspace final : public CZqUnknown<IDocumentWorkspace> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] UIDRef GetWorkspaceRef() const override
    {
        return workspace_ == kInvalidUID ? UIDRef() : UIDRef(::GetDataBase(this), workspace_);
    }
    void SetWorkspace(UID workspace)
    {
        PreDirty();
        workspace_ = workspace;
    }

    void ReadWrite(IZqStream& stream) { stream.Xfer(workspace_); }

private:
    UID workspace_ = kInvalidUID;
};

// The subject is what ChangeAsOneStep posts through; without it, styles would change but nobody
// would be told.
const BossClass kDocumentWorkspace{
    kDocumentWorkspaceBoss, kWorkspaceBoss, {Implementation<WorkspaceStyles>(), kSubjectImpl}};
const BossClass kStyle{kStyleBoss, {Implementation<StyleEntryData>()}};
const AddIn kOnDocument{kDocumentBoss, {Implementation<DocumentWorkspace>()}};
// The session's styles, which new documents begin with; its workspace already has a subject.
const AddIn kOnSessionWorkspace{kSessionWorkspaceBoss, {Implementation<WorkspaceStyles>()}};

/// After an undo or redo, anything in the lists may have changed.
void AnnounceWithoutData(const UIDRef& workspace, ZqIID protocol)
{
    if (const InterfacePtr<ISubject> subject(workspace); subject)
        subject->PostLazyNotification(protocol);
}

enum class Change { kAdded, kChanged, kDeleted };

/// Makes `change` one step named `step`, and has the workspace tell its lazy observers of the style as the step
/// ends.
template <class Body>
bool ChangeAsOneStep(const UIDRef& workspace, Kind kind, const char* step, Change change, const Body& body)
{
    const ZqIID protocol = StyleListProtocolOf(kind);
    // Lives until the function returns, so the change and its announcement fall within one step.
    const CmdUtils::SequenceContext sequence(ZqString::Literal(step));
    // Undo and redo do not run the body again, so the announcement for them is arranged
    // separately.
    DBUtils::AnnounceOnUndoAndRedo(workspace, protocol, AnnounceWithoutData);
    const UID style = body();
    // The body answers with the style it changed; kInvalidUID means there is nothing to announce.
    if (style == kInvalidUID)
        return false;
    const InterfacePtr<ISubject> subject(workspace);
    // The change has been made by now, so a workspace without a subject still counts as success.
    if (!subject)
        return true;
    auto data = std::make_unique<ListLazyNotificationData<UID>>();
    if (change == Change::kAdded)
        data->ItemAdded(style);
    else if (change == Change::kChanged)
        data->ItemChanged(style);
    else
        data->ItemDeleted(style);
    subject->PostLazyNotification(protocol, std::move(data));
    return true;
}

/// The style's entry when it is one of the workspace's styles.
InterfacePtr<IStyleEntryData> EntryOf(const UIDRef& workspace, UID style)
{
    const InterfacePtr<IStyleLists> lists(workspace);
    InterfacePtr<IStyleEntryData> entry(UIDRef(workspace.GetDataBase(), style));
    if (!lists || !entry)
        return {};
    // The entry's own kind picks the list to search. A style that exists in the database but is
    // not listed on this workspace gives null, which keeps RedefineStyle and DeleteStyle to the
    // workspace they were given.
    const auto listed = lists->GetStyles(entry->GetValue().kind);
    return std::ranges::find(listed, style) != listed.end() ? entry : InterfacePtr<IStyleEntryData>{};
}

// Indexed through IndexOf, so the order must follow the values of StyleEntry::Kind.
constexpr const char* kKindNames[kKindCount] = {"Paragraph Style", "Character Style", "Object Style"};

} // namespace

namespace StyleLists {

void AddDocumentWorkspace(IDataBase& dataBase)
{
    const InterfacePtr<IDocumentWorkspace> document(UIDRef(&dataBase, dataBase.GetRootUID()));
    // A document that already has a workspace keeps it, so a second call does not replace its
    // styles.
    if (!document || document->GetWorkspaceRef())
        return;
    const UID workspace = dataBase.NewUID(kDocumentWorkspaceBoss);
    // SetWorkspace is not in the interface. The cast holds only while DocumentWorkspace is the
    // implementation that the document boss has for IDocumentWorkspace.
    static_cast<DocumentWorkspace*>(document.get())->SetWorkspace(workspace);
}

UIDRef WorkspaceOfDocument(IDataBase* dataBase)
{
    // A null database or a document without a workspace ends in an empty reference, which callers
    // have to expect.
    const InterfacePtr<IDocumentWorkspace> document(dataBase ? UIDRef(dataBase, dataBase->GetRootUID()) : UIDRef());
    return document ? document->GetWorkspaceRef() : UIDRef();
}

UIDRef NewStyle(const UIDRef& workspace, const StyleEntry& entry)
{
    const InterfacePtr<IStyleLists> lists(workspace);
    IDataBase* dataBase = workspace.GetDataBase();
    // All refusals come before the step begins, so an empty or taken name leaves nothing in the
    // history.
    if (!lists || !dataBase || entry.name.IsEmpty() || lists->FindStyle(entry.kind, entry.name) != kInvalidUID)
        return {};
    UID made = kInvalidUID;
    ChangeAsOneStep(workspace, entry.kind, "New Style", Change::kAdded, [&] {
        made = dataBase->NewUID(kStyleBoss);
        const InterfacePtr<IStyleEntryData> style(UIDRef(dataBase, made));
        if (!style)
            return kInvalidUID;
        // The value is set before the style is listed, so a listed style already has its name and
        // kind for FindStyle and EntryOf.
        style->SetValue(entry);
        lists->AddStyle(entry.kind, made);
        return made;
    });
    return made == kInvalidUID ? UIDRef() : UIDRef(dataBase, made);
}

ErrorCode RedefineStyle(const UIDRef& workspace, UID style, const TextStyle& look)
{
    const auto entry = EntryOf(workspace, style);
    if (!entry)
        return kFailure;
    // Works on a copy in which only the look changes; name and kind stay, so the style remains in
    // the right list.
    StyleEntry value = entry->GetValue();
    value.look = look;
    ChangeAsOneStep(workspace, value.kind, "Redefine Style", Change::kChanged, [&] {
        entry->SetValue(value);
        return style;
    });
    return kSuccess;
}

ErrorCode DeleteStyle(const UIDRef& workspace, UID style)
{
    const auto entry = EntryOf(workspace, style);
    const InterfacePtr<IStyleLists> lists(workspace);
    if (!entry || !lists)
        return kFailure;
    // Read ahead of the step, because the entry cannot be asked once its style is deleted.
    const Kind kind = entry->GetValue().kind;
    ChangeAsOneStep(workspace, kind, "Delete Style", Change::kDeleted, [&] {
        // Off the list first, so that the list does not name a deleted object.
        lists->RemoveStyle(kind, style);
        workspace.GetDataBase()->DeleteUID(style);
        // Observers get the UID of a style that is gone: it tells them which one, but no longer
        // leads to an entry.
        return style;
    });
    return kSuccess;
}

ZqString NextStyleName(const UIDRef& workspace, Kind kind)
{
    const InterfacePtr<IStyleLists> lists(workspace);
    // Takes the first free number, gaps included: with "Object Style 1" and "Object Style 3" in
    // use, the answer is "Object Style 2". Without lists, number 1 is returned at once. The name
    // is not reserved, so NewStyle checks it again.
    for (int number = 1;; ++number) {
        const ZqString name = ZqString::Literal(std::string(kKindNames[IndexOf(kind)]) + " " + std::to_string(number));
        if (!lists || lists->FindStyle(kind, name) == kInvalidUID)
            return name;
    }
}

} // namespace StyleLists
