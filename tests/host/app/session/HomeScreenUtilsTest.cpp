/*
 * Runs the start screen's utilities and the style pack service against a session kept in a
 * temporary file. A helper opens the session on that file and saves it when it goes out of scope,
 * so a second helper on the same file sees what the first one stored. The tests reach the services
 * through the current session, which is why the helper has to be alive before they are queried.
 * Refused requests are read from a status value in the shared session data.
 */
#include "host/app/session/HomeScreenUtils.h"
#include "host/documents/HostModule.h"
#include "hostlib/database/SessionDataBase.h"
#include "hostlib/document/IStylePackService.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

/// The host's session on a session file, opened again to see what it kept.
class HostSessionOnFile {
public:
    explicit HostSessionOnFile(const std::filesystem::path& file)
        : dataBase_(TyFile(file))
    {
        context_.Model().RegisterModule(kHostPluginID, HostModuleRecords());
        // Singletons are answered from the session database, so what they keep goes to the file.
        // The callback holds this object's address, which is why copying is deleted.
        context_.SetSingletonSource([this](ClassID bossClass) { return dataBase_.QuerySingleton(bossClass); });
    }
    ~HostSessionOnFile()
    {
        // The context's objects are released before the save. They also have to go before the
        // members do, because the database is declared last and is therefore destroyed first.
        context_.ReleaseObjects();
        EXPECT_EQ(dataBase_.Save(), kSuccess);
    }
    HostSessionOnFile(const HostSessionOnFile&) = delete;
    HostSessionOnFile& operator=(const HostSessionOnFile&) = delete;

private:
    ExecutionContext context_;
    SessionDataBase dataBase_;
};

TEST(HomeScreenUtilsTest, TheRecordedStartIsKeptWithTheSessionAndTheStartWorkspaceIsSpecialInAnyCase)
{
    // The folder is declared outside the inner block, so the file outlives the first session. That
    // session is saved at the block's closing brace, before the second one opens the file.
    const TempFolder folder;
    {
        const HostSessionOnFile session(folder / "Session.tydb");
        const Utils<IHomeScreenUtils> home;
        ASSERT_TRUE(home);
        EXPECT_TRUE(home->GetStartupWorkspaceName().IsEmpty());
        home->SetStartupWorkspaceName(ZqString::Literal("Layout"));
        // The second name replaces the first, and only this one is expected after reopening.
        home->SetStartupWorkspaceName(ZqString::Key("PW_StartupWorkspaceFileName"));
    }

    const HostSessionOnFile session(folder / "Session.tydb");
    const Utils<IHomeScreenUtils> home;
    ASSERT_TRUE(home);
    // The start-up workspace's key is translated in the language of the start that shows it.
    EXPECT_EQ(home->GetStartupWorkspaceName(), ZqString::Key("PW_StartupWorkspaceFileName"));
    EXPECT_TRUE(home->GetStartupWorkspaceName().IsTranslatable());
    EXPECT_EQ(home->GetStartExperienceWorkspaceName(), ZqString::Literal(kStartExperienceWorkspaceName));
    EXPECT_TRUE(home->IsSpecialWorkspaceName(home->GetStartExperienceWorkspaceName()));
    // The comparison ignores case but takes the whole name, so "START" is special while "Start 1"
    // below is not.
    EXPECT_TRUE(home->IsSpecialWorkspaceName(ZqString::Literal("START")));
    EXPECT_FALSE(home->IsSpecialWorkspaceName(ZqString::Literal("Essentials")));
    EXPECT_FALSE(home->IsSpecialWorkspaceName(ZqString::Literal("Start 1")));
}

TEST(HomeScreenUtilsTest, TheStartScreenShowsAtTheStartUntilItIsPutAway)
{
    const TempFolder folder;
    const HostSessionOnFile session(folder / "Session.tydb");
    const Utils<IHomeScreenUtils> home;
    ASSERT_TRUE(home);
    std::string answer;
    EXPECT_TRUE(home->IsHomeScreenShown());
    home->PrepareToOpenDocument();
    EXPECT_FALSE(home->IsHomeScreenShown());
    home->GetHomeScreenText(answer, "shown");
    EXPECT_EQ(answer, "false");
    home->RunHomeScreenCommand();
    EXPECT_TRUE(home->IsHomeScreenShown());
    home->ShowHomeScreen(false);
    EXPECT_FALSE(home->IsHomeScreenShown());
    // A question that is not known clears the answer, which still held "false" from the call
    // above.
    home->GetHomeScreenText(answer, "anything else");
    EXPECT_EQ(answer, "");
}

TEST(HomeScreenUtilsTest, ADescriptionNamesASampleByItsNameOrADocumentByItsUrlAndIsOtherwiseAPreset)
{
    // Two sample names lead to the same document. A JSON object gives its url as the path.
    EXPECT_EQ(DescribedDocumentPath("TryGenEffect").filename(), "brochure.tysd");
    EXPECT_EQ(DescribedDocumentPath("SampleAiAssistantFile").filename(), "brochure.tysd");
    EXPECT_EQ(DescribedDocumentPath(R"({"mime_type":"image/tessary","url":"/a/b.tysd"})"), "/a/b.tysd");
    // None of these names a document: an object without a url, a url that is a number, an array,
    // an unknown name, broken JSON and empty text. All give an empty path and no exception.
    for (const char* preset : {R"({"pages":3})", R"({"url":3})", R"(["/a/b.tysd"])", "TryFlexLayout", "{", ""})
        EXPECT_TRUE(DescribedDocumentPath(preset).empty()) << preset;
}

TEST(HomeScreenUtilsTest, ThePanelsTextsNoteTheViewChooseTheStartAndOpenOrAreRefused)
{
    const TempFolder folder;
    const HostSessionOnFile session(folder / "Session.tydb");
    const Utils<IHomeScreenUtils> home;
    ASSERT_TRUE(home);
    auto& data = TessarySessionDataManager::GetInstance();
    // Reads the status and then removes it, so each check tells only of the calls since the
    // previous one. The value 1 means refused, and an absent value reads as 0.
    const auto refused = [&] {
        const bool was = GetSessionShortValue(kHomeScreenStatusKey, 0) == 1;
        data.Remove(kHomeScreenStatusKey);
        return was;
    };
    std::string answer;

    home->NoteHomeScreenView("recent");
    home->GetHomeScreenText(answer, "view");
    EXPECT_EQ(answer, "recent");
    EXPECT_FALSE(refused());

    home->ChooseStartupWorkspace("Layout");
    EXPECT_FALSE(refused());
    EXPECT_EQ(home->GetStartupWorkspaceName(), ZqString::Literal("Layout"));
    // An empty name is refused, and so is the start workspace itself, here in lower case. The
    // choice made before has to survive both.
    for (const char* name : {"", "start"}) {
        home->ChooseStartupWorkspace(name);
        EXPECT_TRUE(refused()) << name;
    }
    EXPECT_EQ(home->GetStartupWorkspaceName(), ZqString::Literal("Layout"));

    // Without the program's windows no document opens, and the start screen stays.
    for (const char* path : {"", "/nowhere/a.tysd"}) {
        home->OpenDocumentFromHomeScreen(path);
        EXPECT_TRUE(refused()) << path;
    }
    // The text is filled beforehand to show that a failed call clears it.
    std::string opened = "before";
    EXPECT_FALSE(home->OpenDescribedDocument(R"({"url":"/nowhere/a.tysd"})", opened));
    EXPECT_EQ(opened, "");
    // A description without a url is taken as a preset, and one with zero pages opens nothing.
    EXPECT_FALSE(home->OpenDescribedDocument(R"({"pages":0})", opened));
    EXPECT_TRUE(home->IsHomeScreenShown());
}

TEST(StylePacksTest, PacksAreMadeRenamedListedAndDeletedByTheirIds)
{
    const TempFolder folder;
    const HostSessionOnFile session(folder / "Session.tydb");
    const auto packs = FromSession<IStylePackService>();
    ASSERT_TRUE(packs);
    std::string text;
    packs->GetStylePackText("list", text);
    EXPECT_EQ(text, "[]");
    packs->NewStylePack(UIDList());
    // New packs get ids and default names with a running number, so the second becomes pack-2.
    packs->NewStylePack(UIDList());
    packs->EditStylePack(R"({"id":"pack-2","name":"Headings"})");
    // Edits that name no pack, or no name, change nothing.
    for (const char* edit : {R"({"id":"pack-9","name":"X"})", R"({"id":"pack-1","name":""})", R"(["pack-1"])", "{"})
        packs->EditStylePack(edit);
    packs->GetStylePackText("list", text);
    EXPECT_EQ(text,
              R"([{"id":"pack-1","name":"Style Pack 1","styles":0},{"id":"pack-2","name":"Headings","styles":0}])");
    EXPECT_TRUE(packs->QueryStylePack("pack-2", text));
    EXPECT_EQ(text, "Headings");
    packs->DeleteStylePack("pack-1");
    EXPECT_FALSE(packs->QueryStylePack("pack-1", text));
    // A failed query clears the text, which held "Headings" until now.
    EXPECT_EQ(text, "");
    // Deleting pack-1 does not renumber the other pack. Asking by id gives a single object, not a
    // list.
    packs->GetStylePackText("pack-2", text);
    EXPECT_EQ(text, R"({"id":"pack-2","name":"Headings","styles":0})");
}

} // namespace
