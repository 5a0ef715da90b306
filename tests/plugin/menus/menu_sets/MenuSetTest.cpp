/*
 * Tests a menu set, which keeps hidden and coloured menus under one name: in memory, as XML, as a
 * file, in the workspace and as the dialog's copy. The fixture's set sits on a test class that
 * also carries a subject and an observer, so its announcements add up in gAnnounced. Many tests
 * call Fill, send the set along one of these routes and let ExpectFilled judge what arrives. The
 * announcement counter and the error code are global, so the constructor resets them; gTracked and
 * gWorkspaceHeard are cleared by the tests that read them.
 */
#include "hostlib/base/FileUtils.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/services/ISettingsFileTracker.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/xml/XMLWriter.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationData.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationDialogData.h"
#include "plugin/menus/menu_sets/api/UICustomizationUtils.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Used both to build the test class and to look up the factory that streams a set.
constexpr ImplementationOf<IMenuCustomizationData> kMenuCustomizationDataImpl{53790};
constexpr ActionID kNew{257};
constexpr ActionID kFind{0x1a2b};
const ZqString kEdit = ZqString::Literal("Main:&Edit");
// Holds ampersands inside a word and on their own, so the XML tests have something to escape.
const ZqString kArrange = ZqString::Literal("Main:&Window:Arr&ange & Tile");

int gAnnounced = 0;

/// Counts what the set announces on its own subject.
class CountingObserver final : public CObserver {
public:
    explicit CountingObserver(IZqUnknown* boss)
        : CObserver(boss)
    {
    }
    void Attach() { AttachTo(this, kMenuSetProtocol); }
    void Update(ClassID change, ISubject*, ZqIID, void*) override
    {
        // Other changes heard on the same protocol do not count.
        if (change == kMenuSetChangedMessage)
            ++gAnnounced;
    }
};

/// The files that the menu sets said they wrote.
std::vector<std::filesystem::path> gTracked;

// Records written files only; removals are ignored here.
class RecordingTracker final : public CZqUnknown<ISettingsFileTracker> {
public:
    using CZqUnknown::CZqUnknown;
    void FileWritten(const TyFile& file) override { gTracked.push_back(file.GetPath()); }
    void FileRemoved(const TyFile&) override { }
};

const AddIn kTrackerOnUtils{kUtilsBoss, {Implementation<RecordingTracker>()}};

const BossClass kTestSetBoss{ClassID{0x7fff0101},
                             {kMenuCustomizationDataImpl, kSubjectImpl, Implementation<CountingObserver>()}};

// Gives the bare XML of the set in memory, without touching the disk.
std::string Format(const IMenuCustomizationData& set)
{
    XMLWriter writer;
    set.WriteXMLMenuFile(writer);
    return writer.Finish();
}

class MenuSetTest : public testing::Test {
protected:
    MenuSetTest()
    {
        FileUtils::SetProfileFolder(TyFile(folder_.Path()));
        // An error left by an earlier test would otherwise still stand when this one reads the
        // code.
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        // The observer is part of the same object as the set, so it is reached by a query and
        // needs no owner of its own.
        InterfacePtr<CountingObserver> observer{set_.get(), IObserver::kIID};
        observer->Attach();
        gAnnounced = 0;
    }

    InterfacePtr<IMenuCustomizationData> NewSet()
    {
        return CreateObject<IMenuCustomizationData>(kTestSetBoss.bossClass);
    }

    // The returned code does not tell the whole outcome: a file of another version gives kSuccess
    // here and sets the global error code instead.
    ErrorCode Read(IMenuCustomizationData& set, std::string xml)
    {
        MemoryReadStream stream(std::move(xml));
        return set.ReadMenuSetFromStream(stream);
    }

    /// A user set with one of each kind of entry, not modified.
    void Fill(IMenuCustomizationData& set)
    {
        set.HideSubMenu(kArrange);
        set.HideMenuItem(kFind);
        set.SetSubMenuColor(kEdit, 2);
        set.SetMenuActionColor(kNew, 0);
        // Must come last: the four calls above mark the set modified, and the first false takes
        // that back. The second makes it a user set, and the third says not to load a file.
        set.SetCurrentMenuSetInfo(ZqString::Literal("Mine"), false, false, false);
    }

    // The counterpart of Fill, to be changed together with it. ElementsAre also fails on surplus
    // entries, so this notices leftovers as well as losses.
    void ExpectFilled(const IMenuCustomizationData& set)
    {
        EXPECT_THAT(set.GetHiddenSubMenus(), ElementsAre(kArrange));
        EXPECT_THAT(set.GetHiddenMenuItems(), ElementsAre(kFind));
        EXPECT_EQ(set.GetSubMenuColor(kEdit), 2u);
        EXPECT_EQ(set.GetMenuActionColor(kNew), 0u);
        EXPECT_EQ(set.GetCurrentMenuSetName(), ZqString::Literal("Mine"));
        EXPECT_FALSE(set.IsPreset());
        EXPECT_FALSE(set.IsModified());
    }

    TempFolder folder_;
    ExecutionContext context_;
    // Declared after the context, because creating the object needs the running model. NewSet uses
    // no members, so it may be called this early.
    InterfacePtr<IMenuCustomizationData> set_ = NewSet();
};

TEST_F(MenuSetTest, AFreshSetIsTheUnmodifiedDefaultPreset)
{
    EXPECT_EQ(set_->GetCurrentMenuSetName(), set_->GetDefaultMenuSetName());
    EXPECT_EQ(set_->GetDefaultMenuSetName(), ZqString::Literal("Tessary Default"));
    EXPECT_TRUE(set_->IsPreset());
    EXPECT_FALSE(set_->IsModified());
    EXPECT_FALSE(set_->HasCustomizations());
}

TEST_F(MenuSetTest, TheDefaultSetIsNamedAfterTheProductOfTheInterfaceLocale)
{
    // The locale is shared with the tests that follow and is put back at the end.
    const ZqLocaleId running = WLocaleSetting::GetLocale();
    const struct {
        ProductFeatureSet product;
        const char* name;
    } cases[] = {
        {ProductFeatureSet::kTessary, "Tessary Default"},
        {ProductFeatureSet::kQuirel, "Quirel Default"},
        {ProductFeatureSet::kAllProducts, "Quirel Default"},
        {ProductFeatureSet::kTessaryServer, "Tessary Default"},
    };
    for (const auto& [product, name] : cases) {
        WLocaleSetting::SetLocale(ZqLocaleId::Of(product, UILanguage::kEnglishUS));
        // A new set is made for each product, since set_ was created under the running locale.
        const auto set = NewSet();
        EXPECT_EQ(set->GetDefaultMenuSetName(), ZqString::Literal(name)) << name;
        EXPECT_EQ(set->GetCurrentMenuSetName(), ZqString::Literal(name)) << name;
    }
    WLocaleSetting::SetLocale(running);
}

TEST_F(MenuSetTest, ANameGivenAsAKeyIsReportedAndTakenAllTheSame)
{
    const ExpectedAssertions expected{"should be translated"};
    // The assertion is a report and not a refusal: the call succeeds and the untranslated key
    // becomes the name.
    EXPECT_TRUE(set_->SetCurrentMenuSetInfo(ZqString::Key("AppnameDefaultMenuSet"), false, false, false));
    EXPECT_EQ(set_->GetCurrentMenuSetName(), ZqString::Key("AppnameDefaultMenuSet"));
}

TEST_F(MenuSetTest, HidingIsStoredOnceAndOnlyAnEffectiveChangeMarksTheSetModified)
{
    // Showing what is not hidden changes nothing, so there is no mark and no announcement.
    set_->ShowSubMenu(kEdit);
    set_->ShowMenuItem(kNew);
    EXPECT_FALSE(set_->IsModified());
    EXPECT_EQ(gAnnounced, 0);

    set_->HideSubMenu(kEdit);
    set_->HideSubMenu(kEdit);
    set_->HideMenuItem(kNew);
    EXPECT_THAT(set_->GetHiddenSubMenus(), ElementsAre(kEdit));
    EXPECT_TRUE(set_->IsModified());
    // Three calls, two of them effective, give one announcement: it comes when the set turns
    // modified, and the hidden item finds it modified already.
    EXPECT_EQ(gAnnounced, 1);

    set_->ShowSubMenu(kEdit);
    EXPECT_THAT(set_->GetHiddenSubMenus(), IsEmpty());
    EXPECT_TRUE(set_->IsMenuItemHidden(kNew));
}

TEST_F(MenuSetTest, TheNameAnnouncesOnceMoreWhenTheModifiedFlagChanges)
{
    // The preset flag changes here too, from true to false, but this adds no announcement of its
    // own.
    set_->SetCurrentMenuSetInfo(ZqString::Literal("A"), false, false, false);
    EXPECT_EQ(gAnnounced, 1);
    // This adds two, one for the name and one for the modified flag, which makes three.
    set_->SetCurrentMenuSetInfo(ZqString::Literal("B"), true, false, false);
    EXPECT_EQ(gAnnounced, 3);
}

TEST_F(MenuSetTest, RecolouringMovesAnEntryToTheEndAndNoColourRemovesIt)
{
    set_->SetSubMenuColor(kEdit, 1);
    set_->SetSubMenuColor(kArrange, 3);
    // The old entry with colour 1 is removed and the new one appended, so the order becomes
    // kArrange, kEdit.
    set_->SetSubMenuColor(kEdit, 4);
    EXPECT_THAT(set_->GetSubMenuColors(), ElementsAre(ColouredSubMenu{kArrange, 3}, ColouredSubMenu{kEdit, 4}));
    set_->SetSubMenuColor(kArrange, kNoMenuColor);
    EXPECT_EQ(set_->GetSubMenuColor(kArrange), kNoMenuColor);

    // Without a colour to remove, the set still counts as changed.
    set_->SetModified(false);
    set_->SetMenuActionColor(kNew, kNoMenuColor);
    EXPECT_THAT(set_->GetMenuActionColors(), IsEmpty());
    EXPECT_TRUE(set_->IsModified());

    // Colour 7 is reported and stored all the same.
    const ExpectedAssertions expected{"SetMenuActionColor got bogus color index"};
    set_->SetMenuActionColor(kNew, 7);
    EXPECT_EQ(set_->GetMenuActionColor(kNew), 7u);
}

TEST_F(MenuSetTest, ClearingEverythingKeepsTheNameAndFlags)
{
    Fill(*set_);
    // Removes the entries alone; the set is still the user's set "Mine" and does not fall back to
    // the default preset.
    set_->ClearAllCustomizations();
    EXPECT_FALSE(set_->HasCustomizations());
    EXPECT_EQ(set_->GetCurrentMenuSetName(), ZqString::Literal("Mine"));
    EXPECT_FALSE(set_->IsPreset());
}

TEST_F(MenuSetTest, AnEmptySetIsOneElementWithItsSixAttributes)
{
    // The whole text is compared, the final newline included, so an empty list element would fail
    // the test.
    EXPECT_EQ(Format(*set_), R"(<menu-set platform="win" file-version="1" application-version="21.4" )"
                             R"(build-number="44" name="Tessary Default" is-preset="true"/>)"
                             "\n");
}

TEST_F(MenuSetTest, WhatIsWrittenReadsBackTheSame)
{
    Fill(*set_);
    const std::string xml = Format(*set_);
    // Ids are written in lower-case hexadecimal with the prefix.
    EXPECT_THAT(xml, HasSubstr(R"(<action-id value="0x1a2b"/>)"));
    EXPECT_THAT(xml, HasSubstr(R"(value="Main:&amp;Window:Arr&amp;ange &amp; Tile")"));

    const auto read = NewSet();
    // Marked modified first, so that ExpectFilled can tell that reading takes the mark away.
    read->SetModified(true);
    ASSERT_EQ(Read(*read, xml), kSuccess);
    ExpectFilled(*read);
}

TEST_F(MenuSetTest, ASetReadUnderANewNameTellsItsObservers)
{
    ASSERT_EQ(Read(*set_, R"(<menu-set file-version="1" name="Other" is-preset="false"/>)"), kSuccess);
    EXPECT_EQ(set_->GetCurrentMenuSetName(), ZqString::Literal("Other"));
    EXPECT_FALSE(set_->IsPreset());
    EXPECT_FALSE(set_->IsModified());
    // One announcement for the new name. The set was not modified before, so the flag adds none.
    EXPECT_EQ(gAnnounced, 1);
}

TEST_F(MenuSetTest, ActionIdsReadInEitherCaseWithOrWithoutThePrefix)
{
    // Three spellings of the same number, kFind.
    for (const char* value : {"0x1A2B", "1a2b", "0X1a2b"}) {
        const auto read = NewSet();
        ASSERT_EQ(Read(*read, std::string(R"(<menu-set file-version="1"><hidden-menuitem-list><hidden-menuitem>)")
                                  + R"(<action-id value=")" + value
                                  + R"("/></hidden-menuitem></hidden-menuitem-list></menu-set>)"),
                  kSuccess);
        EXPECT_THAT(read->GetHiddenMenuItems(), ElementsAre(kFind)) << value;
    }
}

TEST_F(MenuSetTest, AColourlessSubMenuAtTheStartOfAListAddsNoRecord)
{
    ASSERT_EQ(Read(*set_, R"(<menu-set file-version="1"><colored-submenu-list>
        <colored-submenu><path value="A"/></colored-submenu>
        <colored-submenu><path value="B"/><color-index value="5"/></colored-submenu>
        <colored-submenu><path value="C"/></colored-submenu>
        </colored-submenu-list></menu-set>)"),
              kSuccess);
    // A colour carries over to the entries after it: A comes before any colour and is dropped, B
    // brings 5, and C, which has none, takes that 5 as well.
    EXPECT_THAT(set_->GetSubMenuColors(),
                ElementsAre(ColouredSubMenu{ZqString::Literal("B"), 5}, ColouredSubMenu{ZqString::Literal("C"), 5}));
}

TEST_F(MenuSetTest, ANameThatIsEmptyOrLeadsOutOfTheFolderKeepsTheSetsName)
{
    set_->SetCurrentMenuSetInfo(ZqString::Literal("Mine"), false, false, false);
    // An unusable name does not fail the read. The set keeps its own name and its preset flag,
    // although the file says true, while the entries are taken over.
    for (const char* name : {"", "../../escape", "a\\b", ".."}) {
        ASSERT_EQ(Read(*set_, std::string(R"(<menu-set file-version="1" is-preset="true" name=")") + name
                                  + R"("><hidden-submenu-list><hidden-submenu><path value="X"/></hidden-submenu>)"
                                  + "</hidden-submenu-list></menu-set>"),
                  kSuccess);
        EXPECT_EQ(set_->GetCurrentMenuSetName(), ZqString::Literal("Mine")) << name;
        EXPECT_FALSE(set_->IsPreset());
        // X is there once after each round, so a read replaces the entries and does not add to
        // them.
        EXPECT_THAT(set_->GetHiddenSubMenus(), ElementsAre(ZqString::Literal("X")));
    }
}

TEST_F(MenuSetTest, ASavedSetLoadsByItsName)
{
    Fill(*set_);
    ASSERT_TRUE(set_->SaveCurrentMenuSetToFile(ZqString::Literal("Mine")));
    EXPECT_TRUE(std::filesystem::exists(folder_ / "Menu Sets" / "Mine.tyms"));
    // The file opens with an XML declaration, which the text from WriteXMLMenuFile alone does not
    // have.
    EXPECT_THAT(folder_.Read("Menu Sets/Mine.tyms"), testing::StartsWith("<?xml version=\"1.0\""));

    const auto loaded = NewSet();
    // The last argument asks for the file of that name to be loaded.
    ASSERT_TRUE(loaded->SetCurrentMenuSetInfo(ZqString::Literal("Mine"), false, false, true));
    ExpectFilled(*loaded);
}

TEST_F(MenuSetTest, TheDefaultNameOrOneThatLeavesTheFolderIsNeverSaved)
{
    Fill(*set_);
    // The default name is refused in whatever case it is written, and so are names with a slash or
    // backslash and the empty name.
    for (const char* name : {"Tessary Default", "TESSARY default", "../Mine", "a/b", "a\\b", ""})
        EXPECT_FALSE(set_->SaveCurrentMenuSetToFile(ZqString::Literal(name))) << name;
    EXPECT_FALSE(std::filesystem::exists(folder_ / "Menu Sets" / "Tessary Default.tyms"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "Mine.tyms"));
    // Loading refuses a name that leaves the folder, just as saving does.
    EXPECT_FALSE(set_->SetCurrentMenuSetInfo(ZqString::Literal("../Mine"), false, false, true));
}

TEST_F(MenuSetTest, OnlyASavedSetTellsTheSettingsTrackerOfItsFile)
{
    Fill(*set_);
    gTracked.clear();
    // Refused because of its name, so the tracker hears nothing of it.
    EXPECT_FALSE(set_->SaveCurrentMenuSetToFile(ZqString::Literal("Tessary Default")));
    ASSERT_TRUE(set_->SaveCurrentMenuSetToFile(ZqString::Literal("Mine")));
    EXPECT_THAT(gTracked, ElementsAre(folder_ / "Menu Sets" / "Mine.tyms"));

    // Writing a file below Theirs.tyms makes that a folder, so the save has a good name and fails
    // only when it opens the file.
    folder_.Write("Menu Sets/Theirs.tyms/blocked", "a folder where the file would go");
    const ExpectedAssertions expected{"failed to create write stream for file"};
    EXPECT_FALSE(set_->SaveCurrentMenuSetToFile(ZqString::Literal("Theirs")));
    EXPECT_EQ(gTracked.size(), 1u) << "a write that failed is not told";
}

TEST_F(MenuSetTest, AFailedWriteIsNoSave)
{
    Fill(*set_);
    // The folder of the sets cannot be made where a file stands.
    folder_.Write("Menu Sets", "not a folder");
    const ExpectedAssertions expected{"failed to create write stream for file"};
    EXPECT_FALSE(set_->SaveCurrentMenuSetToFile(ZqString::Literal("Mine")));
}

TEST_F(MenuSetTest, AFailedLoadLeavesTheSetAsItWas)
{
    const struct {
        const char* what;
        const char* contents;
    } cases[] = {
        {"missing", nullptr},
        {"malformed", R"(<menu-set file-version="1"><hidden-submenu-list><hidden-submenu><path value="X"/>)"},
        {"other version", R"(<menu-set file-version="2" name="Other"><hidden-submenu-list><hidden-submenu>)"
                          R"(<path value="X"/></hidden-submenu></hidden-submenu-list></menu-set>)"},
    };
    Fill(*set_);
    // Set to true so that a failed load that reset the flag would be noticed.
    set_->SetModified(true);
    for (const auto& [what, contents] : cases) {
        // The file of the round before must go. In the first round there is none, which
        // std::filesystem::remove does not treat as an error.
        std::filesystem::remove(folder_ / "Menu Sets" / "Broken.tyms");
        if (contents)
            folder_.Write("Menu Sets/Broken.tyms", contents);
        EXPECT_FALSE(set_->SetCurrentMenuSetInfo(ZqString::Literal("Broken"), false, false, true)) << what;
        // A failed load by name leaves no global error behind, unlike a read straight from a
        // stream, as in the next test.
        EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess) << what;
        EXPECT_THAT(set_->GetHiddenSubMenus(), ElementsAre(kArrange)) << what;
        EXPECT_THAT(set_->GetHiddenMenuItems(), ElementsAre(kFind)) << what;
        EXPECT_EQ(set_->GetCurrentMenuSetName(), ZqString::Literal("Mine")) << what;
        EXPECT_FALSE(set_->IsPreset()) << what;
        EXPECT_TRUE(set_->IsModified()) << what;
    }
}

TEST_F(MenuSetTest, AnOtherVersionIsTheGlobalErrorOfTheRead)
{
    // "1.0" is not accepted for "1". The call still returns kSuccess, so a caller has to look at
    // the global error code as well.
    EXPECT_EQ(Read(*set_, R"(<menu-set file-version="1.0"/>)"), kSuccess);
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kMenuSetVersionError);
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    // Broken XML, by contrast, is told by the returned code.
    EXPECT_EQ(Read(*set_, "<menu-set"), kMenuSetParseError);
}

TEST_F(MenuSetTest, TheWorkspaceFormRoundTripsAndACutOneFailsTheRead)
{
    Fill(*set_);
    const auto* factory = context_.Model().FindFactory(kMenuCustomizationDataImpl);
    ASSERT_TRUE(factory && factory->readWrite);
    MemoryWriteStream out;
    // One function both writes and reads; the stream it is given decides which.
    factory->readWrite(set_.get(), out, kMenuCustomizationDataImpl);
    ASSERT_TRUE(out.IsGood());

    const auto read = NewSet();
    MemoryReadStream in(out.GetBytes());
    factory->readWrite(read.get(), in, kMenuCustomizationDataImpl);
    ASSERT_TRUE(in.IsGood());
    ExpectFilled(*read);

    // Counts that promise more than the rest of the stream holds are not believed.
    MemoryReadStream cut(out.GetBytes().substr(0, out.GetBytes().size() - 6));
    factory->readWrite(read.get(), cut, kMenuCustomizationDataImpl);
    EXPECT_FALSE(cut.IsGood());
}

TEST_F(MenuSetTest, SetsDifferByNameFlagAndEntriesButNotByOrderOrModified)
{
    const auto a = NewSet();
    const auto b = NewSet();
    // Both sets hide the same two items in opposite order, and only a stays modified. Neither
    // counts as a difference.
    a->HideMenuItem(kNew);
    a->HideMenuItem(kFind);
    b->HideMenuItem(kFind);
    b->HideMenuItem(kNew);
    b->SetModified(false);
    EXPECT_FALSE(UICustomizationUtils::IsMenuSetDifferent(*a, *b));

    b->SetSubMenuColor(kEdit, 1);
    a->SetSubMenuColor(kEdit, 2);
    EXPECT_TRUE(UICustomizationUtils::IsMenuSetDifferent(*a, *b));
    a->SetSubMenuColor(kEdit, 1);
    EXPECT_FALSE(UICustomizationUtils::IsMenuSetDifferent(*a, *b));
    // The true keeps the preset flag of a fresh set, so the name alone makes the difference here.
    a->SetCurrentMenuSetInfo(ZqString::Literal("Other"), false, true, false);
    EXPECT_TRUE(UICustomizationUtils::IsMenuSetDifferent(*a, *b));
}

TEST_F(MenuSetTest, AFileIsASetByItsExtensionInAnyCase)
{
    EXPECT_EQ(UICustomizationUtils::GetMenuSetName(TyFile("/x/Mine.TYMS")), ZqString::Literal("Mine"));
    EXPECT_EQ(UICustomizationUtils::GetMenuSetName(TyFile("/x/Mine.tyms")), ZqString::Literal("Mine"));
    // A file with another extension is no set and gives an empty name.
    EXPECT_TRUE(UICustomizationUtils::GetMenuSetName(TyFile("/x/Mine.xml")).IsEmpty());
    // A name that would leave the folder gives an empty file, not a path elsewhere.
    EXPECT_TRUE(UICustomizationUtils::GetMenuSetFile(ZqString::Literal("a/b"), false).IsEmpty());
}

TEST_F(MenuSetTest, ASetListedByAnExtensionInCapitalsLoadsAndIsReplacedByItsName)
{
    Fill(*set_);
    XMLWriter writer;
    set_->WriteXMLMenuFile(writer);
    folder_.Write("Menu Sets/Mine.TYMS", writer.Finish());
    // Its last extension is .bak, so it must not be taken for a set.
    folder_.Write("Menu Sets/mine.tyms.bak", "<menu-set/>");

    const auto loaded = NewSet();
    ASSERT_TRUE(loaded->SetCurrentMenuSetInfo(ZqString::Literal("Mine"), false, false, true));
    ExpectFilled(*loaded);
    // Case is ignored in the extension but not in the name: "Mine" finds Mine.TYMS, "mine" finds
    // nothing.
    EXPECT_FALSE(NewSet()->SetCurrentMenuSetInfo(ZqString::Literal("mine"), false, false, true)) << "the name is exact";

    ZqString name = ZqString::Literal("Mine");
    EXPECT_EQ(UICustomizationUtils::CheckMenuSetName(name, set_->GetDefaultMenuSetName()),
              UICustomizationUtils::MenuSetNameCheck::kFileExists);
    // Emptied so that the replaced file can be told from the old one, which had hidden entries.
    set_->ClearAllCustomizations();
    ASSERT_TRUE(set_->SaveCurrentMenuSetToFile(name));
    // The save goes to the file that already bears the name, whatever the case of its extension.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "Menu Sets" / "Mine.tyms")) << "no second set of that name";
    EXPECT_THAT(folder_.Read("Menu Sets/Mine.TYMS"), testing::Not(HasSubstr("hidden")));
}

TEST_F(MenuSetTest, ANameForSaveAsIsStrippedAndRefusedWhenItLeavesTheFolderOrIsTheDefault)
{
    using enum UICustomizationUtils::MenuSetNameCheck;
    folder_.Write("Menu Sets/Taken.tyms", "<menu-set/>");
    const struct {
        const char* typed;
        const char* name;
        UICustomizationUtils::MenuSetNameCheck check;
    } cases[] = {
        {"  Mine ", "Mine", kUsable},
        {"a/b", "a/b", kInvalidFileName},
        {"..\\up", "..\\up", kInvalidFileName},
        {"   ", "", kInvalidFileName},
        {" tessary DEFAULT", "tessary DEFAULT", kDefaultName},
        {"Taken ", "Taken", kFileExists},
    };
    for (const auto& [typed, name, check] : cases) {
        ZqString text = ZqString::Literal(typed);
        EXPECT_EQ(UICustomizationUtils::CheckMenuSetName(text, set_->GetDefaultMenuSetName()), check) << typed;
        // The stripped text is written back even when the name is refused, so an alert can quote
        // it.
        EXPECT_EQ(text, ZqString::Literal(name)) << typed;
    }
}

TEST_F(MenuSetTest, TheCommandsPutASetIntoTheWorkspaceAndShowTheFullMenus)
{
    const auto command = CmdUtils::CreateCommand(kSetMenuCustomizationPrefsCmdBoss);
    // The command carries a menu set of its own. It is filled before the command is processed,
    // which then brings it into the workspace.
    const InterfacePtr<IMenuCustomizationData> data(command);
    ASSERT_TRUE(data);
    Fill(*data);
    ASSERT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
    const auto workspace = FromWorkspace<IMenuCustomizationData>();
    ASSERT_TRUE(workspace);
    ExpectFilled(*workspace);

    ASSERT_EQ(CmdUtils::ProcessCommand(CmdUtils::CreateCommand(kShowFullMenusCmdBoss)), kSuccess);
    EXPECT_FALSE(workspace->HasCustomizations());
    // Showing the full menus removes the entries but leaves the name, like ClearAllCustomizations.
    EXPECT_EQ(workspace->GetCurrentMenuSetName(), ZqString::Literal("Mine"));
}

/// What the workspace said on the menu set's protocol: the change and who caused it.
std::vector<std::pair<ClassID, void*>> gWorkspaceHeard;

class WorkspaceObserver final : public CObserver {
public:
    using CObserver::CObserver;
    void Update(ClassID change, ISubject*, ZqIID protocol, void* changedBy) override
    {
        // Keeps out changes announced on other protocols of the same subject.
        if (protocol == IMenuCustomizationData::kIID)
            gWorkspaceHeard.emplace_back(change, changedBy);
    }
};

const BossClass kWorkspaceObserverBoss{ClassID{0x7fff0103}, {Implementation<WorkspaceObserver>(IObserver::kIID)}};

TEST_F(MenuSetTest, EachCommandTellsTheWorkspacesObserversThatItChangedTheSet)
{
    const auto observer = CreateObject<IObserver>(kWorkspaceObserverBoss.bossClass);
    const auto subject = FromWorkspace<ISubject>();
    ASSERT_TRUE(observer && subject);
    subject->AttachObserver(observer.get(), IMenuCustomizationData::kIID);
    // Cleared after attaching, so that only what the two commands cause is recorded.
    gWorkspaceHeard.clear();

    const auto apply = CmdUtils::CreateCommand(kSetMenuCustomizationPrefsCmdBoss);
    Fill(*InterfacePtr<IMenuCustomizationData>(apply));
    ASSERT_EQ(CmdUtils::ProcessCommand(apply), kSuccess);
    const auto showAll = CmdUtils::CreateCommand(kShowFullMenusCmdBoss);
    ASSERT_EQ(CmdUtils::ProcessCommand(showAll), kSuccess);

    // The change is the command's class and the cause is the command itself. Both commands are
    // still held here, so their addresses cannot coincide.
    EXPECT_EQ(gWorkspaceHeard, (std::vector<std::pair<ClassID, void*>>{
                                   {kSetMenuCustomizationPrefsCmdBoss, static_cast<void*>(apply.get())},
                                   {kShowFullMenusCmdBoss, static_cast<void*>(showAll.get())}}));
    // Detached while the observer still exists.
    subject->DetachObserver(observer.get(), IMenuCustomizationData::kIID);
}

const BossClass kTestDialogBoss{ClassID{0x7fff0102},
                                {kMenuCustomizationDialogDataImpl,
                                 kAnsweredBy<IMenuCustomizationData, IMenuCustomizationDialogData>, kSubjectImpl}};

TEST_F(MenuSetTest, TheDialogsCopyComesFromTheWorkspaceAndGoesBackOnlyWhenItDiffers)
{
    const auto workspace = FromWorkspace<IMenuCustomizationData>();
    Fill(*workspace);
    // The copy is an object apart from the workspace's set, so edits to it stay there until they
    // are applied.
    const auto copy = CreateObject<IMenuCustomizationDialogData>(kTestDialogBoss.bossClass);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetCategory(), IMenuCustomizationDialogData::kApplicationMenus);
    copy->CopyFromWorkspace();
    ExpectFilled(*copy);

    // Differing only in being modified, the copy is not applied.
    copy->SetModified(true);
    copy->ApplyToWorkspace();
    EXPECT_FALSE(workspace->IsModified());

    // A further hidden item is a real difference, so this time the whole copy goes back, its
    // modified flag included.
    copy->HideMenuItem(kNew);
    copy->ApplyToWorkspace();
    EXPECT_THAT(workspace->GetHiddenMenuItems(), ElementsAre(kFind, kNew));
    EXPECT_TRUE(workspace->IsModified());
}

TEST_F(MenuSetTest, TheDialogsCopyKeepsOnlyItsCategoryInItsStream)
{
    const auto copy = CreateObject<IMenuCustomizationDialogData>(kTestDialogBoss.bossClass);
    Fill(*copy);
    // Category and entries are both set, so the stream could hold either.
    copy->SetCategory(IMenuCustomizationDialogData::kContextAndPanelMenus);
    const auto* factory = context_.Model().FindFactory(kMenuCustomizationDialogDataImpl);
    ASSERT_TRUE(factory && factory->readWrite);
    MemoryWriteStream out;
    factory->readWrite(copy.get(), out, kMenuCustomizationDialogDataImpl);
    // Four bytes in all leave no room for the name or entries from Fill. The length is given
    // because the text would otherwise end at its first zero byte.
    EXPECT_EQ(out.GetBytes(), std::string("\x02\0\0\0", 4));
}

} // namespace
