/*
 * Runs styles through real documents and checks that each change reaches the observers of the
 * document's workspace, can be undone, and survives a save and reopen. The fixture registers the
 * host module, and a test then makes a document, takes its workspace reference and edits styles
 * through StyleLists. A watcher object attached to that workspace turns each lazy notification
 * into lines of text. Reading those lines also empties them, so an expectation covers just what
 * happened since the previous read, and a step whose notification is not of interest has to be
 * read away first.
 */
#include "host/documents/StyleLists.h"
#include "host/documents/DocumentList.h"
#include "host/documents/HostModule.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IStyleLists.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/observers/LazyNotificationData.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = StyleEntry::Kind;

/// Hears a workspace's style lists lazily: "protocol added/changed/deleted UID", or "protocol anything" without data.
class StyleListWatcher final : public CObserver {
public:
    static constexpr auto kBoss = IdFromName<ClassID>("StyleListWatcherBoss");
    using CObserver::CObserver;

    void LazyUpdate(ISubject*, ZqIID protocol, const LazyNotificationData* data) override
    {
        const std::string name = std::to_string(static_cast<unsigned>(protocol));
        const auto* list = dynamic_cast<const ListLazyNotificationData<UID>*>(data);
        // The cast gives null both when no data came and when the data is of another type, so
        // either case is written down as "anything".
        if (!list) {
            heard.push_back(name + " anything");
            return;
        }
        std::vector<UID> added, deleted, changed;
        list->BreakoutChanges(&added, &deleted, &changed);
        // Lines come out as added, deleted, changed, whatever order the edits had. The first
        // element spells out std::pair because the bare braces after it take their type from it.
        for (const auto& [word, uids] : {std::pair{"added", &added}, {"deleted", &deleted}, {"changed", &changed}})
            for (const UID uid : *uids)
                heard.push_back(name + " " + word + " " + std::to_string(static_cast<unsigned>(uid)));
    }

    std::vector<std::string> heard;
};

const BossClass kWatcher{StyleListWatcher::kBoss, {Implementation<StyleListWatcher>()}};

class StyleListsTest : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the documents close while the context,
    // the undo history and the watcher still exist.
    ~StyleListsTest() override { list_->CloseAll(); }

    UIDRef WorkspaceOf(IDocument* document) const
    {
        return StyleLists::WorkspaceOfDocument(DocumentList::DataBaseOf(*document));
    }
    // Undo is asked for by document, and the document is named by the root UID of its own
    // database.
    UIDRef DocumentRef(IDocument* document) const
    {
        IDataBase* dataBase = DocumentList::DataBaseOf(*document);
        return {dataBase, dataBase->GetRootUID()};
    }
    /// What the watcher heard since the last look: each step tells it as it ends.
    std::vector<std::string> Heard() { return std::exchange(watcher_->heard, {}); }
    // Leaves out the database and keeps the number alone, since that is what the watcher writes.
    static std::string Id(const UIDRef& style) { return std::to_string(static_cast<unsigned>(style.GetUID())); }
    // Names in the order GetStyles returns them. A UID means something only within its database,
    // so each one is paired with the workspace's database before it is read.
    static std::vector<std::string> Names(const UIDRef& workspace, Kind kind)
    {
        std::vector<std::string> names;
        for (const UID style : InterfacePtr<IStyleLists>(workspace)->GetStyles(kind))
            names.push_back(
                InterfacePtr<IStyleEntryData>(UIDRef(workspace.GetDataBase(), style))->GetValue().name.GetUTF8String());
        return names;
    }
    // Returns void because the ASSERT macros need it. A failed assertion leaves this helper only,
    // and the calling test goes on without a watcher attached.
    void Watch(const UIDRef& workspace)
    {
        const InterfacePtr<ISubject> subject(workspace);
        ASSERT_TRUE(subject);
        // Both protocols are needed: paragraph styles are announced under the first and object
        // styles under the second.
        for (const ZqIID protocol : {kStyleListProtocol, IStyleEntryData::kIID})
            subject->AttachObserver(watcher_.get(), protocol, Attachment::kLazy);
    }

    ExecutionContext context_;
    // The comma expression lets the registration run as a member initialiser: after context_
    // exists and before the members below, which use the session and create objects. Keep the
    // declaration order.
    bool registered_ = (context_.Model().RegisterModule(kHostPluginID, HostModuleRecords()), true);
    DocumentList* list_ = DocumentList::Get();
    InterfacePtr<IUndoHistory> history_ = FromSession<IUndoHistory>();
    InterfacePtr<StyleListWatcher> watcher_ = CreateObject<StyleListWatcher>(StyleListWatcher::kBoss, IObserver::kIID);
    TempFolder folder_;
};

// Prefixes of the watcher's lines: the protocol number as text, just as LazyUpdate writes it.
const std::string kTextStyles = std::to_string(static_cast<unsigned>(kStyleListProtocol));
const std::string kObjectStyles = std::to_string(static_cast<unsigned>(IStyleEntryData::kIID));

TEST_F(StyleListsTest, EachChangeOfAStyleIsAStepThatItsWorkspaceAnnouncesWithTheStyle)
{
    IDocument* document = list_->New();
    const UIDRef workspace = WorkspaceOf(document);
    ASSERT_TRUE(workspace);
    EXPECT_FALSE(document->IsModified());
    Watch(workspace);

    const TextStyle serif{.family = "Georgia", .size = 14};
    const UIDRef body = StyleLists::NewStyle(workspace, {Kind::kParagraph, ZqString::Literal("Body"), serif});
    const UIDRef box = StyleLists::NewStyle(workspace, {Kind::kObject, ZqString::Literal("Box"), {}});
    ASSERT_TRUE(body);
    ASSERT_TRUE(box);
    // Lists of a kind, and another name of the same kind.
    EXPECT_THAT(Heard(), ElementsAre(kTextStyles + " added " + Id(body), kObjectStyles + " added " + Id(box)));
    // A name is taken once per kind. A second paragraph style "Body" and one with a
    // default-constructed name are refused, while the character style "Body" is made.
    EXPECT_FALSE(StyleLists::NewStyle(workspace, {Kind::kParagraph, ZqString::Literal("Body"), {}}));
    EXPECT_FALSE(StyleLists::NewStyle(workspace, {Kind::kParagraph, ZqString(), {}}));
    EXPECT_TRUE(StyleLists::NewStyle(workspace, {Kind::kCharacter, ZqString::Literal("Body"), {}}));
    // Drops what the character style announced, so that the next look hears the redefinition
    // alone.
    Heard();
    EXPECT_EQ(StyleLists::NextStyleName(workspace, Kind::kParagraph).GetUTF8String(), "Paragraph Style 1");

    ASSERT_EQ(StyleLists::RedefineStyle(workspace, body.GetUID(), TextStyle{.size = 20}), kSuccess);
    EXPECT_THAT(Heard(), ElementsAre(kTextStyles + " changed " + Id(body)));
    EXPECT_EQ(InterfacePtr<IStyleEntryData>(body)->GetValue().look.size, 20);
    // A UID that is no style of this workspace changes nothing.
    EXPECT_EQ(StyleLists::RedefineStyle(workspace, workspace.GetUID(), {}), kFailure);

    ASSERT_EQ(StyleLists::DeleteStyle(workspace, box.GetUID()), kSuccess);
    EXPECT_THAT(Heard(), ElementsAre(kObjectStyles + " deleted " + Id(box)));
    EXPECT_THAT(Names(workspace, Kind::kObject), IsEmpty());
    EXPECT_TRUE(document->IsModified());

    // Undone, anything may have changed, and the deleted style is back.
    history_->Undo(1, DocumentRef(document));
    EXPECT_THAT(Heard(), ElementsAre(kObjectStyles + " anything"));
    EXPECT_THAT(Names(workspace, Kind::kObject), ElementsAre("Box"));
    // The second undo takes back the redefinition, from size 20 to Georgia 14. The refused
    // redefinition came between that and the deletion, so this also shows that it left no step
    // behind.
    history_->Undo(1, DocumentRef(document));
    EXPECT_EQ(InterfacePtr<IStyleEntryData>(body)->GetValue().look, serif);
}

TEST_F(StyleListsTest, StylesAreSavedWithTheDocument)
{
    IDocument* document = list_->New();
    const TextStyle red{.color = 0xb03a2e};
    ASSERT_TRUE(StyleLists::NewStyle(WorkspaceOf(document), {Kind::kParagraph, ZqString::Literal("Heading"), red}));
    ASSERT_TRUE(StyleLists::NewStyle(WorkspaceOf(document), {Kind::kCharacter, ZqString::Literal("Emphasis"), {}}));
    const TyFile file(folder_ / "styled.tysd");
    ASSERT_EQ(list_->SaveAs(*document, file), kSuccess);
    // Closed before it is opened again, so that what is checked below was read from the file.
    list_->Close(*document);

    IDocument* reopened = list_->Open(file).document;
    ASSERT_TRUE(reopened);
    const UIDRef workspace = WorkspaceOf(reopened);
    EXPECT_THAT(Names(workspace, Kind::kParagraph), ElementsAre("Heading"));
    EXPECT_THAT(Names(workspace, Kind::kCharacter), ElementsAre("Emphasis"));
    // Looked up by name, because references from before the save belong to the closed document's
    // database.
    const UID heading = InterfacePtr<IStyleLists>(workspace)->FindStyle(Kind::kParagraph, ZqString::Literal("Heading"));
    EXPECT_EQ(InterfacePtr<IStyleEntryData>(UIDRef(workspace.GetDataBase(), heading))->GetValue().look, red);
    // Opening the file and reading its styles do not count as edits.
    EXPECT_FALSE(reopened->IsModified());
}

} // namespace
