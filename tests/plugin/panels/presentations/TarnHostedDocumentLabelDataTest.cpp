/*
 * Checks the interfaces that a document presentation's boss offers for a tabbed document of the
 * palette library: three text controls that read and write the document's labels, and its IWindow.
 * The fixture makes the document, hands its widget to a test presentation, and the tests then ask
 * that one boss for each interface. Text that is set goes through to the library, where the tests
 * read it back directly, and changes announced on the presentation reach an observer living in the
 * same boss. Later tests keep such a window in a database, or check its size limits.
 */
#include "hostlib/database/DBUtils.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/window/IWindow.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/theme/ThemeLookup.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/windows/system/Monitors.h"
#include "tests/platform/tarn/api/TarnFixture.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/OwnerWindow.h"
#include "tests/support/StubDocumentPresentation.h"
#include "tests/support/TempFolder.h"

#include <utility>
#include <vector>

namespace {

/// A window shown by the document widget that the test gives it.
class TestPresentation final : public StubDocumentPresentation {
public:
    using StubDocumentPresentation::StubDocumentPresentation;
    [[nodiscard]] void* GetPaletteDocument() const override { return widget; }
    // Null until SetUp fills it in. The test without a document widget sets it back to null.
    void* widget = nullptr;
};

/// Notes each change that the presentation announces, with its protocol.
class LabelObserver final : public CObserver {
public:
    using CObserver::CObserver;
    // The observer passes itself, as it belongs to the boss whose subject it watches. Changes
    // under a protocol that was not attached are not heard.
    void Attach(ZqIID protocol) { AttachTo(this, protocol); }
    void Update(ClassID change, ISubject*, ZqIID protocol, void*) override { heard.emplace_back(change, protocol); }
    std::vector<std::pair<ClassID, ZqIID>> heard;
};

// Defined at namespace scope, so it exists before a fixture creates the boss. The label and window
// interfaces are not among the implementations given here, so the tests meet the boss's own.
const BossClass kPresentation{kDocumentPresentationBoss,
                              {Implementation<TestPresentation>(), kSubjectImpl, Implementation<LabelObserver>()}};

class LabelDataTest : public TarnFixture {
protected:
    void SetUp() override
    {
        // The base goes first, as the document calls below need the library it sets up. An ASSERT
        // that fails in SetUp makes gtest skip the test body, so the tests can take `widget` and
        // `presentation` as present.
        TarnFixture::SetUp();
        ASSERT_EQ(TarnDocumentCreateTabbed(u"Poster", &widget), kTarnNoError);
        // Creation sets label 0, the title. Label 1 gets a different text, so that mixing up the
        // two labels shows.
        ASSERT_EQ(TarnDocumentChangeLabel(widget, 1, u"/home/poster.tysd"), kTarnNoError);
        ASSERT_TRUE(presentation);
        // The cast holds because kPresentation names TestPresentation as the boss's presentation.
        static_cast<TestPresentation&>(*presentation).widget = widget;
    }

    [[nodiscard]] InterfacePtr<ITextControlData> Label(ZqIID iid) const
    {
        // The three labels share the type ITextControlData, so the interface id is what tells them
        // apart.
        return InterfacePtr<ITextControlData>(presentation.get(), iid);
    }
    [[nodiscard]] std::u16string LibraryLabel(std::int32_t label) const
    {
        // Asks the library itself, past the interface under test, so that a set is known to have
        // arrived there. A null text is taken as empty.
        const char16_t* text = nullptr;
        TarnDocumentGetLabel(widget, label, &text);
        return text ? text : u"";
    }

    // The order counts: members are initialised from the top, so the display and the context exist
    // before CreateObject makes the presentation, and they are destroyed after it.
    display::OffscreenDisplay display;
    ExecutionContext context;
    TarnLeafControlRef widget = nullptr;
    InterfacePtr<IDocumentPresentation> presentation = CreateObject<IDocumentPresentation>(kDocumentPresentationBoss);
};

TEST_F(LabelDataTest, TheTitleIsLabelZeroAndTheTipAndExtendedTitleAreBothLabelOne)
{
    const struct {
        ZqIID iid;
        const char* read;
        std::int32_t label;
    } cases[] = {{kDocumentTitleDataIID, "Poster", 0},
                 {kDocumentTooltipDataIID, "/home/poster.tysd", 1},
                 {kDocumentExtendedTitleDataIID, "/home/poster.tysd", 1}};
    // The reads have a loop of their own, ahead of the writes: setting the tip changes label 1,
    // which the extended title reads too.
    for (const auto& each : cases) {
        const auto label = Label(each.iid);
        ASSERT_TRUE(label) << each.read;
        EXPECT_EQ(label->GetString().GetUTF8String(), each.read);
    }
    for (const auto& each : cases) {
        // The id's number makes each text different, so a write that went to the wrong label
        // cannot pass for the right one.
        const std::string text = "Changed " + std::to_string(static_cast<std::uint32_t>(each.iid));
        Label(each.iid)->SetString(ZqString::Literal(text), true, false, false);
        EXPECT_EQ(lumocore::ToUTF8(LibraryLabel(each.label)), text);
    }
    // Label 0 still holds what the first write put there, after two later writes to label 1; 91187
    // is the number of the title's id.
    EXPECT_EQ(lumocore::ToUTF8(LibraryLabel(0)), "Changed 91187") << "the tip's label is not the title's";
}

TEST_F(LabelDataTest, ASetTellsThePresentationsObserversUnderItsOwnProtocolOnlyWhenAsked)
{
    const InterfacePtr<LabelObserver> observer{presentation.get(), IObserver::kIID};
    ASSERT_TRUE(observer);
    for (const ZqIID protocol : {kDocumentTitleDataIID, kDocumentTooltipDataIID})
        observer->Attach(protocol);
    // The third argument asks for the announcement. It is true for "Tip" and "Loud" and false for
    // "Quiet", so three sets leave two entries, in the order they were made.
    Label(kDocumentTooltipDataIID)->SetString(ZqString::Literal("Tip"), true, true, false);
    Label(kDocumentTitleDataIID)->SetString(ZqString::Literal("Quiet"), true, false, false);
    Label(kDocumentTitleDataIID)->SetString(ZqString::Literal("Loud"), true, true, false);
    constexpr ClassID kLabelChanged{1908};
    EXPECT_EQ(observer->heard, (std::vector<std::pair<ClassID, ZqIID>>{{kLabelChanged, kDocumentTooltipDataIID},
                                                                       {kLabelChanged, kDocumentTitleDataIID}}));
}

TEST_F(LabelDataTest, APresentationWithoutADocumentWidgetAsserts)
{
    static_cast<TestPresentation&>(*presentation).widget = nullptr;
    // The library is still asked, with no document, and says so.
    const ExpectedAssertions expected{"couldn't get document ref.", "TarnDocumentGetLabel"};
    // The read goes on past both reports and ends in an empty string, not in the "Poster" that
    // label 0 still holds.
    EXPECT_TRUE(Label(kDocumentTitleDataIID)->GetString().IsEmpty());
}

/// The window object of a document window that the library shows.
using HostedDocumentWindowTest = LabelDataTest;

TEST_F(HostedDocumentWindowTest, OpensWithTheThemesDocumentWindowFontsAndShowsAsTheLibraryTellsIt)
{
    const InterfacePtr<IWindow> window{presentation.get()};
    ASSERT_TRUE(window);
    lm_utils::ThemeFonts faces;
    std::int16_t plain = -1;
    std::int16_t emphasis = -1;
    // The expected fonts are looked up in the theme and not written out here, so the test follows
    // the theme. Both fonts use face 0 and differ in style: plain for the primary one, emphasis
    // for the secondary.
    ASSERT_TRUE(lm_utils::GetThemeData(2, faces, plain, emphasis));
    window->OpenWindow();
    EXPECT_EQ(window->GetPrimaryFont(), (InterfaceFontInfo{ZqString::Literal(faces.GetFontName(0)),
                                                           static_cast<std::int32_t>(faces.GetFontSize(0)),
                                                           static_cast<InterfaceFontStyle>(plain)}));
    EXPECT_EQ(window->GetSecondaryFont().style, static_cast<InterfaceFontStyle>(emphasis));
    EXPECT_EQ(window->GetSecondaryFont().name, window->GetPrimaryFont().name);

    // The library shows and hides the window; there is no system window of its own to show.
    window->Show(SW_SHOW, true);
    EXPECT_TRUE(window->IsOpen());
    window->Show(SW_HIDE, true);
    EXPECT_FALSE(window->IsOpen());
}

TEST_F(HostedDocumentWindowTest, HasNoFrameOfItsOwnOnTheScreenSoNothingMovesItBack)
{
    const InterfacePtr<IWindow> window{presentation.get()};
    ASSERT_TRUE(window);
    // The library's window that shows the document, off every monitor as the library may keep it while the document
    // is not shown: the library places it, so it is not brought back.
    const HWND shown = OpenOwnerWindow(u"TestHostedDocumentWindow", u"Poster");
    window->SetSysWindow(shown);
    // 1000 wide and 700 high, with negative coordinates far from the offscreen display.
    const RECT away{-40000, -40000, -39000, -39300};
    // MONITOR_DEFAULTTONULL gives null when the rectangle touches no monitor. Without this check,
    // the window staying put below would prove nothing.
    ASSERT_EQ(MonitorFromRect(&away, MONITOR_DEFAULTTONULL), nullptr);
    window->SetFrameBounds(away);
    EXPECT_TRUE(window->IsWindowOnScreen());
    window->MakeSureWindowIsVisible();
    // Read from the system and not from the window object, to see where the real window ended up.
    RECT frame{};
    GetWindowRect(shown, &frame);
    EXPECT_EQ(frame.left, away.left);
    EXPECT_EQ(frame.top, away.top);
    EXPECT_EQ(frame.right - frame.left, 1000);
    // The object must let go of the handle before the window is destroyed, or it would be left
    // with a dead one.
    window->ForgetSysWindow();
    CloseOwnerWindow(shown, u"TestHostedDocumentWindow");
}

TEST_F(HostedDocumentWindowTest, ClosingIsAnnouncedOnThePresentationBeforeAndAfter)
{
    const InterfacePtr<IWindow> window{presentation.get()};
    const InterfacePtr<LabelObserver> observer{presentation.get(), IObserver::kIID};
    ASSERT_TRUE(window && observer);
    // Attached before the window opens, so comparing the whole list also shows that opening
    // announces nothing under this protocol.
    observer->Attach(IWindow::kIID);
    window->OpenWindow();
    window->CloseWindow();
    EXPECT_EQ(observer->heard, (std::vector<std::pair<ClassID, ZqIID>>{{IWindow::kClosingChange, IWindow::kIID},
                                                                       {IWindow::kClosedChange, IWindow::kIID}}));
    EXPECT_FALSE(window->IsOpen());
}

// A window kept with its boss in a document's store: each change marks the store, so that saving keeps it, and reading
// its bounds changes nothing.
TEST_F(HostedDocumentWindowTest, ItsStateIsSavedWithItsBossAfterEachChange)
{
    const DBUtils::Options kind{"WINDOWS"};
    const auto store = DBUtils::CreateDataBase(kind);
    const auto window = store->NewObject<IWindow>(kDocumentPresentationBoss);
    ASSERT_TRUE(window);
    // The id is what finds the same object again in the reopened file.
    const UID uid = GetUID(window.get());
    const TempFolder folder;
    const TyFile file{folder / "windows"};
    // Expects the change just made to have marked the store, then saves, which clears the mark.
    // Each call thus judges the one setter before it; a setter that left the store unmarked would
    // fail here.
    const auto saved = [&] {
        EXPECT_TRUE(store->IsModified());
        EXPECT_EQ(store->SaveAs(file), kSuccess);
    };
    // Saves the new object first, so that creating it does not count as the change that the title
    // is to make.
    ASSERT_EQ(store->SaveAs(file), kSuccess);
    window->SetTitle(ZqString::Literal("Poster"));
    saved();
    window->SetFrameBounds({10, 20, 410, 320});
    saved();
    window->SetSizeLimit(IWindow::kMinimumWidth, 200);
    saved();
    window->SetActiveFlag(1);
    saved();
    (void)window->GetFrameBounds();
    EXPECT_FALSE(store->IsModified()) << "a read is no change";

    // A second database read from the file: the values below come from what was saved, not from
    // the live object.
    const auto reopened = DBUtils::OpenDataBase(file, kind).dataBase;
    ASSERT_TRUE(reopened);
    const InterfacePtr<IWindow> read{reopened->Instantiate(uid).get()};
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetTitle().GetUTF8String(), "Poster");
    EXPECT_EQ(read->GetFrameBounds(), (RECT{10, 20, 410, 320}));
    EXPECT_EQ(read->GetSizeLimit(IWindow::kMinimumWidth), 200);
    EXPECT_EQ(read->GetActiveFlag(), 1);
}

// The size asked for keeps within the window's limits, a limit of 0 being none.
TEST_F(HostedDocumentWindowTest, ItsSizeKeepsWithinItsLimits)
{
    const InterfacePtr<IWindow> window{presentation.get()};
    ASSERT_TRUE(window);
    window->SetFrameBounds({100, 100, 600, 500});
    window->SetSizeLimit(IWindow::kMinimumWidth, 300);
    window->SetSizeLimit(IWindow::kMaximumHeight, 250);
    // The width of 120 is raised to the minimum of 300, and the height of 900 is cut to the
    // maximum of 250. One limit is set for each direction, which leaves the opposite side free for
    // the second call.
    window->SetSize(120, 900);
    // SetSize is measured on the content and not on the frame.
    const RECT content = window->GetContentBounds();
    EXPECT_EQ(content.right - content.left, 300);
    EXPECT_EQ(content.bottom - content.top, 250);
    window->SetSize(4000, 10);
    EXPECT_EQ(window->GetContentBounds().right - window->GetContentBounds().left, 4000) << "no maximum width";
    EXPECT_EQ(window->GetContentBounds().bottom - window->GetContentBounds().top, 10) << "no minimum height";
}

} // namespace
