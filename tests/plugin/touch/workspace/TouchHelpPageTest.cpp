// The touch help's page: its script object, its host with a real page of the browser engine, and its node in the
// touch window.

#include "platform/lumo/core/Assertions.h"
#include "plugin/touch/HTMLHost.h"
#include "plugin/touch/TY_LUMOHTMLHostWin.h"
#include "plugin/touch/TouchHelpJSDispatch.h"
#include "plugin/touch/api/TyTouchFrontisController.h"
#include "tests/plugin/touch/workspace/TouchWorkspaceFixture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using web::WebPage;

// Drives the touch help from three sides: its script object through bare IDispatch calls, hosts
// that load temporary pages in a real engine, and the help node inside the touch workspace. The
// engine works asynchronously, so tests start something and then pump the page until an expected
// event or state appears. Pages report back by calling hostAppTWSGestureHelpPlayed, which appends
// to NotedUsage::events; scroll positions and script results are read from that list. It is shared
// by all hosts of a test, so tests clear it or compare its size between steps.
constexpr auto kPatience = 20s;

/// Holds a new script object for the length of a test.
struct ScriptObject {
    // A new object starts with no references, so the constructor's AddRef makes the count 1, and
    // the destructor's Release gives that one back. The reference tests below rely on this base of
    // 1.
    IDispatch* object = new TouchHelpJSDispatch();
    ScriptObject() { object->AddRef(); }
    ~ScriptObject() { object->Release(); }

    /// Calls the method with the arguments in the script's order, and answers its status and text.
    std::pair<HRESULT, std::u16string> Call(DISPID id, std::vector<VARIANT> arguments, WORD flags = DISPATCH_METHOD)
    {
        // With "the first" and "$$$/TouchHelp/Back" the object finds the Back key at index 0,
        // which is how a script's last argument becomes the one that is translated.
        std::vector<VARIANT> passed(arguments.rbegin(), arguments.rend()); // the script's last argument first
        DISPPARAMS parameters{passed.data(), nullptr, static_cast<UINT>(passed.size()), 0};
        VARIANT result;
        const HRESULT status = object->Invoke(id, IID_NULL, 0x400, flags, &parameters, &result, nullptr, nullptr);
        // The text is copied by its stored length, before the result is cleared. "-" stands for an
        // answer that is no string, which keeps it apart from an empty string.
        std::u16string text =
            result.vt == VT_BSTR ? std::u16string(result.bstrVal, SysStringLen(result.bstrVal)) : u"-";
        VariantClear(&result);
        // Call takes over the strings in its arguments and frees them here, so a VARIANT made by
        // Text must not be passed to it a second time.
        for (VARIANT& argument : passed)
            VariantClear(&argument);
        return {status, text};
    }
};

VARIANT Text(std::u16string_view text)
{
    VARIANT variant;
    variant.vt = VT_BSTR;
    // Allocates by length, so the view need not end in a null. The string belongs to the VARIANT
    // until Call clears it.
    variant.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return variant;
}

VARIANT Boolean(bool value)
{
    VARIANT variant;
    variant.vt = VT_BOOL;
    // VARIANT_TRUE is -1, not 1, so a plain conversion from bool would give the wrong value.
    variant.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return variant;
}

VARIANT Number(LONG value)
{
    VARIANT variant;
    variant.vt = VT_I4;
    variant.lVal = value;
    return variant;
}

// Names are matched with their case, and one unknown name fails the whole call while the known
// names beside it still get their ids: the third case answers 2 and DISPID_UNKNOWN together. An
// empty list succeeds.
TEST(TouchHelpScriptObject, KnowsItsFourMethodsByTheirExactNames)
{
    ScriptObject help;
    const struct {
        std::vector<std::u16string> names;
        HRESULT status;
        std::vector<DISPID> ids;
    } cases[] = {
        {{u"hostAppCloseHtmlWindow", u"hostAppGetTranslatedString", u"hostAppOpenTouchNewDocumentDialog",
          u"hostAppTWSGestureHelpPlayed"},
         S_OK,
         {1, 2, 3, 4}},
        {{u"HostAppCloseHtmlWindow"}, DISP_E_UNKNOWNNAME, {DISPID_UNKNOWN}},
        {{u"hostAppGetTranslatedString", u"hostappgettranslatedstring"}, DISP_E_UNKNOWNNAME, {2, DISPID_UNKNOWN}},
        {{}, S_OK, {}},
    };
    for (const auto& c : cases) {
        // GetIDsOfNames takes pointers to writable characters, so the constant case is copied. The
        // pointers lead into these strings, which therefore must not change or move until the call
        // is done.
        std::vector<std::u16string> names = c.names;
        std::vector<LPOLESTR> pointers;
        for (auto& name : names)
            pointers.push_back(name.data());
        // 99 is not an id that any case expects, so an entry that the call leaves unwritten shows
        // up in the comparison.
        std::vector<DISPID> ids(names.size(), 99);
        EXPECT_EQ(help.object->GetIDsOfNames(IID_NULL, pointers.data(), static_cast<UINT>(pointers.size()), 0x400,
                                             ids.data()),
                  c.status);
        EXPECT_EQ(ids, c.ids);
    }
}

TEST(TouchHelpScriptObject, IsAnIDispatchWithoutTypeInformation)
{
    ScriptObject help;
    void* got = nullptr;
    EXPECT_EQ(help.object->QueryInterface(IID_IDispatch, &got), S_OK);
    EXPECT_EQ(got, help.object);
    // The count goes from 1 to 2 with the query and back to 1 here; an answer of 0 would mean that
    // the query had handed out the pointer without a reference.
    EXPECT_EQ(help.object->Release(), 1u) << "the query added a reference";
    EXPECT_EQ(help.object->QueryInterface(IID_IUnknown, &got), S_OK);
    EXPECT_EQ(help.object->Release(), 1u);
    // The pointer still holds the object from the query before, so the null check after this
    // proves that a refused query overwrites it.
    EXPECT_EQ(help.object->QueryInterface(IID_IDataObject, &got), E_NOINTERFACE);
    EXPECT_EQ(got, nullptr);
    // Starts at 7 so that the 0 expected below must have been written by the call.
    UINT count = 7;
    EXPECT_EQ(help.object->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(help.object->GetTypeInfo(0, 0, nullptr), E_FAIL);
}

class TouchHelpPageTest : public TouchWorkspaceTest { };

// A Boolean, a number or no argument at all succeeds with an empty string rather than an error,
// and text that is no known key comes back unchanged.
TEST_F(TouchHelpPageTest, TranslatesTheScriptsLastArgumentAndAnswersNothingForOtherKinds)
{
    ScriptObject help;
    const struct {
        std::vector<VARIANT> arguments;
        std::u16string text;
    } cases[] = {
        {{Text(u"$$$/TouchHelp/Next")}, u"Next"},
        {{Text(u"the first"), Text(u"$$$/TouchHelp/Back")}, u"Back"},
        {{Boolean(true)}, u""},
        {{Number(5)}, u""},
        {{}, u""},
        {{Text(u"Not a key of any table")}, u"Not a key of any table"},
    };
    // Each case is used once, because Call frees the strings that the case's arguments point to.
    for (const auto& c : cases)
        EXPECT_EQ(help.Call(TouchHelpJSDispatch::kGetTranslatedString, c.arguments), std::make_pair(S_OK, c.text));
}

// Text is noted as it is and a Boolean as UNDEFINED_ARG. A property read fails for both methods
// tried, and "Read" must be missing from the list, so the refusal comes before anything is noted.
// The unknown id 99 succeeds but notes nothing.
TEST_F(TouchHelpPageTest, NotesTheGestureHelpAndRefusesToBeRead)
{
    ScriptObject help;
    EXPECT_EQ(help.Call(TouchHelpJSDispatch::kGestureHelpPlayed, {Text(u"Pinch")}).first, S_OK);
    EXPECT_EQ(help.Call(TouchHelpJSDispatch::kGestureHelpPlayed, {Boolean(false)}).first, S_OK);
    EXPECT_EQ(help.Call(TouchHelpJSDispatch::kGestureHelpPlayed, {Text(u"Read")}, DISPATCH_PROPERTYGET).first, E_FAIL);
    EXPECT_EQ(help.Call(TouchHelpJSDispatch::kGetTranslatedString, {Text(u"$$$/TouchHelp/Next")}, DISPATCH_PROPERTYGET),
              std::make_pair(E_FAIL, std::u16string(u"-")));
    EXPECT_EQ(help.Call(99, {}).first, S_OK);
    EXPECT_THAT(NotedUsage::events,
                ElementsAre("TWS/TWSGestureHelpPlayed/Pinch", "TWS/TWSGestureHelpPlayed/UNDEFINED_ARG"));
}

/// A help folder of test pages, and a host of the kind that the test names, over a window of 1280 × 400 pixels.
template <class Host>
struct HostedPages : HTMLHost::INavigateListener {
    // Declared before the host so that it is destroyed after it: the files stay on disk for as
    // long as the host's page may read them.
    TempFolder folder;
    Host host{this};
    std::vector<std::string> events;

    explicit HostedPages(double screenScale = 1.0)
    {
        // The host is given the "help" subfolder as its root, which is why Write and URL both put
        // "help" before a page's name.
        EXPECT_EQ(host.Create((folder / "help").string(), 1280, 400, screenScale), S_OK);
    }

    bool AllowErrorPage(const ZqString&) override { return false; }
    // A load is heard as "navigate" first and "document" second, and both go into one list so that
    // tests can check the order as well as the count.
    void OnDocumentComplete(const ZqString& url) override { events.push_back("document " + url.GetUTF8String()); }
    void OnNavigateComplete(const ZqString& url) override { events.push_back("navigate " + url.GetUTF8String()); }

    std::string URL(const std::string& page) const { return "file://" + (folder / "help" / page).string(); }
    void Write(const std::string& page, std::string_view html) const { folder.Write("help/" + page, html); }
    bool Load(const std::string& page)
    {
        // Events of earlier loads stay in the list, so the wait is for two more than there were. A
        // refused navigation answers false at once, without waiting.
        const std::size_t before = events.size();
        return host.Navigate(ZqString::Literal(URL(page))) == S_OK
               && Until([&] { return events.size() >= before + 2; });
    }
    // Pumps the page of this host until the condition holds, and answers false when the patience
    // runs out. A test may want that false: a short patience shows that something does not happen.
    bool Until(const std::function<bool()>& done, std::chrono::milliseconds patience = kPatience)
    {
        return host.GetPage()->PumpUntil(done, patience);
    }
    /// The page of the last navigation has loaded and has been drawn at the window's size.
    bool Shown()
    {
        // Being loaded is not enough for pointer input; the last drawn frame must also have the
        // page's present size.
        const web::WebPage& page = *host.GetPage();
        return Until([&] {
            return page.IsLoaded() && page.Frame().width == page.Width() && page.Frame().height == page.Height();
        });
    }
};

/// The page that a host fits to its window.
class FittedHost final : public HTMLHost {
public:
    // Unlike the other hosts here, this one leaves ShouldAutoFitZoom as the base class has it, so
    // a navigation starts a fit by itself. The using declaration lets a test also ask for a fit
    // directly.
    explicit FittedHost(INavigateListener* listener)
        : HTMLHost(listener, false, false)
    {
    }
    using HTMLHost::AutoFitZoom;

private:
    const char* GetScriptObjectName() override { return "host"; }
    IDispatch* CreateScriptObject() override { return new TouchHelpJSDispatch(); }
};

/// A page that scrolls itself, on a screen whose scale the host may know, under a script object's name that may be
/// taken. It is not fitted: a fit loads the page once more when its measure comes back, whenever that is, and the
/// page loaded again forgets how far it was scrolled.
template <bool kAware, const char* kName>
class ScrollingHostOf final : public HTMLHost {
public:
    explicit ScrollingHostOf(INavigateListener* listener)
        : HTMLHost(listener, true, kAware)
    {
    }

private:
    bool ShouldAutoFitZoom() override { return false; }
    const char* GetScriptObjectName() override { return kName; }
    IDispatch* CreateScriptObject() override { return new TouchHelpJSDispatch(); }
};
// These are named arrays because a string literal cannot be a template argument of pointer type. A
// window already has a "history" of its own, which makes that name a taken one.
constexpr char kHost[] = "host";
constexpr char kHistory[] = "history";
using ScrollingHost = ScrollingHostOf<false, kHost>;

/// A page zoomed as the help is, which runs `installing` as it makes the script object of a page, just before it
/// zooms the page.
class ZoomingHost final : public HTMLHost {
public:
    explicit ZoomingHost(INavigateListener* listener)
        : HTMLHost(listener, false, true)
    {
    }
    // May stay empty. It runs for each script object the host makes, so a test that wants to act
    // on a later page sets it after the first has loaded.
    std::function<void()> installing;

private:
    bool ShouldAutoFitZoom() override { return false; }
    bool ShouldUseOpticalZoom() override { return true; }
    const char* GetScriptObjectName() override { return "host"; }
    IDispatch* CreateScriptObject() override
    {
        // Calling an empty std::function throws, and the first load of the test below runs with
        // none set.
        if (installing)
            installing();
        return new TouchHelpJSDispatch();
    }
};

/// Kills the engine of a page; it is gone once the page has heard.
bool KillEngine(web::WebPage& page)
{
    // A negative number signals a whole process group, so the engine's child processes in that
    // group end too. Without the check, a process number of 0 would signal the group of the test
    // itself.
    if (page.EngineProcess() <= 0 || ::kill(-page.EngineProcess(), SIGKILL) != 0)
        return false;
    // The signal only starts the end; the page learns of it while it is pumped.
    return page.PumpUntil([&] { return page.HasEnded(); }, kPatience);
}

// The cases build on each other, so their order matters. A value out of range is ignored, not
// clamped: 9 leaves the initial 100, 1001 leaves the 1000 set before it, and -5 leaves 125.
TEST(HTMLHost, TakesAZoomOfTenToAThousandPercent)
{
    TouchHelpHTMLWindow host(nullptr);
    const struct {
        std::int32_t asked;
        std::int32_t kept;
    } cases[] = {{9, 100}, {10, 10}, {1000, 1000}, {1001, 1000}, {125, 125}, {-5, 125}};
    for (const auto& c : cases) {
        host.SetZoom(c.asked);
        EXPECT_EQ(host.GetZoom(), c.kept) << c.asked;
    }
}

TEST_F(TouchHelpPageTest, GivesTheBrowserTheStyleSheetAndFlagsOfItsKind)
{
    HostedPages<TouchHelpHTMLWindow> help;
    EXPECT_EQ(help.host.GetHostStyleSheet(), "HTML, BODY {overflow-x:hidden; overflow-y:hidden; overflow:hidden;}");
    // The help's flags hold 0x40000008 more than the 0x204 of the scrolling host below.
    EXPECT_EQ(help.host.GetHostFlags(), 0x4000020Cu);
    EXPECT_EQ(help.host.GetPage()->GetStyleSheet(), help.host.GetHostStyleSheet());
    HostedPages<ScrollingHost> scrolling;
    EXPECT_EQ(scrolling.host.GetHostStyleSheet(), "HTML, BODY {overflow-x:auto; overflow-y:auto; overflow:auto;}");
    EXPECT_EQ(scrolling.host.GetHostFlags(), 0x204u);
}

// A web address, a script address and a file outside the folder are each refused and recorded, and
// none of them starts the engine. The load at the end shows that refusals do not spoil the host
// for a proper page.
TEST_F(TouchHelpPageTest, RefusesPagesOutsideItsFolder)
{
    HostedPages<TouchHelpHTMLWindow> help;
    help.Write("index.html", "<p>Help</p>");
    EXPECT_EQ(help.host.Navigate(ZqString::Literal("http://example.invalid/")), E_FAIL);
    EXPECT_EQ(help.host.Navigate(ZqString::Literal("javascript:touchHelp.hostAppCloseHtmlWindow()")), E_FAIL);
    EXPECT_EQ(help.host.Navigate(ZqString::Literal("file:///etc/hostname")), E_FAIL);
    EXPECT_EQ(help.host.GetPage()->Refusals().size(), 3u);
    EXPECT_FALSE(help.host.GetPage()->IsStarted()) << "nothing was shown yet";
    EXPECT_TRUE(help.Load("index.html"));
}

// The window is 1280 wide and the page asks for 640, so the zoom is 1280 / 640 = 2. The upper-case
// VIEWPORT shows that the name is matched without regard to case.
TEST_F(TouchHelpPageTest, FitsAPageToTheWindowByItsViewportWidth)
{
    HostedPages<FittedHost> fitted;
    fitted.Write("index.html", "<meta name=VIEWPORT content='width=640'><p>Wide</p>");
    // Load returns after the first two events; the reload at the new zoom brings two more, which
    // is why the next wait asks for at least four.
    ASSERT_TRUE(fitted.Load("index.html"));
    // The fit that the navigation started comes back with the page loaded again at its new zoom.
    ASSERT_TRUE(fitted.Until([&] { return fitted.host.GetZoomFactor() == 2.0 && fitted.events.size() >= 4; }));
    // The zoom reaches the page through the style sheet, so the browser must have been given the
    // new sheet and not the one from creation.
    EXPECT_EQ(fitted.host.GetHostStyleSheet(),
              "HTML, BODY {overflow-x:hidden; overflow-y:hidden; overflow:hidden; zoom:2;}");
    EXPECT_EQ(fitted.host.GetPage()->GetStyleSheet(), fitted.host.GetHostStyleSheet());
}

TEST_F(TouchHelpPageTest, GivesTheEngineItsFlags)
{
    // A host that is DPI aware has the page zoomed to the screen's scale from the start.
    HostedPages<ScrollingHostOf<true, kHost>> aware(1.5);
    HostedPages<ScrollingHost> unaware(1.5);
    aware.Write("index.html", "<p>Help</p>");
    unaware.Write("index.html", "<p>Help</p>");
    ASSERT_TRUE(aware.Load("index.html"));
    ASSERT_TRUE(unaware.Load("index.html"));
    // The screen scale of 1.5 becomes 150 percent for the host that knows of it; the other stays
    // at 100 on the same screen.
    EXPECT_EQ(aware.host.GetPage()->GetOpticalZoom(), 150);
    EXPECT_EQ(unaware.host.GetPage()->GetOpticalZoom(), 100);

    // With no scrolling, the wheel leaves a page alone that would scroll itself; the host still scrolls it.
    const std::string page = R"(<style>html, body { overflow: auto !important }</style><script src=page.js></script>
                                <div style='height:5000px'></div>)";
    // Serves both hosts, whose objects are named touchHelp and host. String() matters because the
    // object notes the words of a text argument, not of other kinds.
    const std::string script = R"js(
        addEventListener("scroll", () => (window.touchHelp || window.host).hostAppTWSGestureHelpPlayed(String(scrollY)));
    )js";
    HostedPages<TouchHelpHTMLWindow> help;
    for (auto* pages : {&help.folder, &unaware.folder}) {
        pages->Write("help/tall.html", page);
        pages->Write("help/page.js", script);
    }
    ASSERT_TRUE(unaware.Load("tall.html"));
    // The pointer comes over the page, once it is shown, before it turns the wheel, as a hand's does.
    ASSERT_TRUE(unaware.Shown());
    unaware.host.OnMouse(WebPage::MouseAction::Move, 10, 10, 0);
    unaware.host.GetPage()->SendWheel(10, 10, 100, 0);
    if (!unaware.Until([] { return !NotedUsage::events.empty(); })) {
        // Where the page stands, for the failure's message.
        unaware.host.ExecuteScript(ZqString::Literal(
            "host.hostAppTWSGestureHelpPlayed(scrollY + ' of ' + document.documentElement.scrollHeight)"));
        unaware.Until([] { return !NotedUsage::events.empty(); });
        FAIL() << "the wheel scrolls a page of its own " << testing::PrintToString(NotedUsage::events);
    }
    EXPECT_THAT(NotedUsage::events, ElementsAre("TWS/TWSGestureHelpPlayed/100")) << "down, for a positive number";
    // A notch forward scrolls a page that scrolls itself up, as the host scrolls one that cannot.
    NotedUsage::events.clear();
    // A delta of 120 scrolls by 120 / 5 = 24 pixels, so the page goes up from 100 to 76.
    unaware.host.OnMouseWheel(120, 10, 10);
    ASSERT_TRUE(unaware.Until([] { return !NotedUsage::events.empty(); }));
    EXPECT_THAT(NotedUsage::events, ElementsAre("TWS/TWSGestureHelpPlayed/76"));
    NotedUsage::events.clear();
    ASSERT_TRUE(help.Load("tall.html"));
    ASSERT_TRUE(help.Shown());
    help.host.OnMouse(WebPage::MouseAction::Move, 10, 10, 0);
    // This turn must have no effect although the page's own style asks for scrolling. The host's
    // scroll after it then moves the page from 0 to 24; had the wheel worked, 100 pixels more
    // would appear in the events.
    help.host.GetPage()->SendWheel(10, 10, 100, 0);
    help.host.ScrollByWheelDelta(-120);
    ASSERT_TRUE(help.Until([] { return !NotedUsage::events.empty(); }));
    // Waits half a second for a late second event, and expects the wait to fail.
    EXPECT_FALSE(help.Until([] { return NotedUsage::events.size() > 1; }, 500ms));
    EXPECT_THAT(NotedUsage::events, ElementsAre("TWS/TWSGestureHelpPlayed/24"));
}

// Installing again under a free name still answers true. Under a taken name no object is kept, and
// asking again does not change that.
TEST_F(TouchHelpPageTest, OnlyAFreeNameTakesTheScriptObject)
{
    HostedPages<TouchHelpHTMLWindow> help;
    HostedPages<ScrollingHostOf<false, kHistory>> taken;
    help.Write("index.html", "<p>Help</p>");
    taken.Write("index.html", "<p>Help</p>");
    ASSERT_TRUE(help.Load("index.html"));
    ASSERT_TRUE(taken.Load("index.html"));
    EXPECT_NE(help.host.GetScriptObject(), nullptr);
    EXPECT_TRUE(help.host.InstallScriptObject());
    EXPECT_EQ(taken.host.GetScriptObject(), nullptr) << "the page keeps its own history";
    EXPECT_FALSE(taken.host.InstallScriptObject());
}

TEST_F(TouchHelpPageTest, AnEngineThatEndsLetsOtherPagesFitAndReportsTheZoomThatItNeverSet)
{
    // Declared before the listener, which writes into it by reference, so that it outlives the
    // listener.
    std::vector<std::string> assertions;
    const lumocore::debug::AssertionListener listening(
        [&](const lumocore::debug::Assertion& assertion) { assertions.push_back(assertion.text); });
    // The zoom is set and taken.
    HostedPages<ZoomingHost> zoomed;
    zoomed.Write("index.html", "<p>Help</p>");
    zoomed.host.SetZoom(150);
    ASSERT_TRUE(zoomed.Load("index.html"));
    ASSERT_TRUE(zoomed.Until([&] { return zoomed.host.GetPage()->GetOpticalZoom() == 150; }));
    EXPECT_TRUE(assertions.empty());
    // The engine ends before it can set the zoom of the next page.
    zoomed.host.SetZoom(200);
    // The script object is made just before the page is zoomed, so killing the engine there leaves
    // a zoom of 200 that can no longer be set.
    zoomed.host.installing = [&] { ::kill(-zoomed.host.GetPage()->EngineProcess(), SIGKILL); };
    // Navigates directly, since Load would wait for two events that a dying engine may not
    // deliver. S_OK means only that the navigation was accepted.
    EXPECT_EQ(zoomed.host.Navigate(ZqString::Literal(zoomed.URL("index.html"))), S_OK);
    ASSERT_TRUE(zoomed.Until([&] { return zoomed.host.GetPage()->HasEnded(); }));
    EXPECT_THAT(assertions, ElementsAre("Zoom not working in HTMLHost::OnNavigateComplete"));

    // A page whose engine ends while it fits does not keep the others from fitting.
    HostedPages<FittedHost> ended;
    ended.Write("index.html", "<p>Narrow</p>");
    ASSERT_TRUE(ended.Load("index.html"));
    // Waits until no page is in flight, so that the fit from loading is over and the one asked for
    // below is the one that meets a dead engine.
    ASSERT_TRUE(ended.Until([&] { return WebPage::PagesInFlight() == 0; }));
    ASSERT_TRUE(KillEngine(*ended.host.GetPage()));
    ended.host.AutoFitZoom();
    ended.host.GetPage()->Pump();
    HostedPages<FittedHost> fitted;
    fitted.Write("index.html", "<meta name=viewport content='width=640'><p>Wide</p>");
    ASSERT_TRUE(fitted.Load("index.html"));
    // This page can reach zoom 2 only if the fit left behind by the ended engine does not hold it
    // up.
    EXPECT_TRUE(fitted.Until([&] { return fitted.host.GetZoomFactor() == 2.0; }));
}

// The scroll is the delta divided by 5 with its sign turned: from 100, 120 leads to 76, -120 to
// 100, -240 to 148, and 240 back to 100.
TEST_F(TouchHelpPageTest, AWheelNotchScrollsTheHelpPage24Pixels)
{
    HostedPages<TouchHelpHTMLWindow> help;
    // Remembers the last position and reports only changes, so a repeated scroll event at the same
    // place adds nothing to the list that the test counts.
    help.Write("page.js", R"js(
        let last = 0;
        addEventListener("scroll", () => {
            if (scrollY !== last)
                touchHelp.hostAppTWSGestureHelpPlayed(String(last = scrollY));
        });
    )js");
    help.Write("index.html", "<script src=page.js></script><div style='height:5000px'></div>");
    ASSERT_TRUE(help.Load("index.html"));
    // Starts at 100 so that the first turn, which scrolls up, has room to move.
    help.host.ExecuteScript(ZqString::Literal("scrollTo(0, 100);"));
    ASSERT_TRUE(help.Until([] { return NotedUsage::events.size() == 1; }));
    // Each scroll is heard before the next; 4 / 5 scrolls nothing, so that the one after it starts where it was.
    for (const std::int16_t delta : {120, -120, -240, 4, 240}) {
        const std::size_t before = NotedUsage::events.size();
        help.host.ScrollByWheelDelta(delta);
        // 4 / 5 is 0 in whole numbers, so no event comes and a wait would fail after its full
        // patience.
        if (delta != 4) {
            ASSERT_TRUE(help.Until([&] { return NotedUsage::events.size() > before; }))
                << delta << testing::PrintToString(NotedUsage::events);
        }
    }
    EXPECT_THAT(NotedUsage::events, ElementsAre("TWS/TWSGestureHelpPlayed/100", "TWS/TWSGestureHelpPlayed/76",
                                                "TWS/TWSGestureHelpPlayed/100", "TWS/TWSGestureHelpPlayed/148",
                                                "TWS/TWSGestureHelpPlayed/100"));
}

TEST_F(TouchHelpPageTest, ThePageCallsTheApplicationAndItsOwnErrorsStayInThePage)
{
    HostedPages<TouchHelpHTMLWindow> help;
    // The brackets make an empty answer visible: both the number 5 and a string of 1 << 20 =
    // 1,048,576 characters are answered with nothing. An unknown method throws a TypeError that
    // the page can catch. The uncaught error comes before the 20 ms timer, so "after" shows that
    // scripts go on running.
    help.Write("page.js", R"js(
        const played = (what) => touchHelp.hostAppTWSGestureHelpPlayed(what);
        addEventListener("DOMContentLoaded", () => {
            played(touchHelp.hostAppGetTranslatedString("$$$/TouchHelp/Next"));
            played("[" + touchHelp.hostAppGetTranslatedString(5) + "]");
            played("[" + touchHelp.hostAppGetTranslatedString("x".repeat(1 << 20)) + "]");
            try { touchHelp.hostAppUnknown(); } catch (error) { played(error.constructor.name); }
            setTimeout(() => { throw new Error("the page's own"); }, 0);
            setTimeout(() => played("after"), 20);
        });
    )js");
    help.Write("index.html", "<script src=page.js></script><p>Help</p>");
    ASSERT_TRUE(help.Load("index.html"));
    ASSERT_TRUE(help.Until([] { return NotedUsage::events.size() == 5; }));
    EXPECT_THAT(NotedUsage::events, ElementsAre("TWS/TWSGestureHelpPlayed/Next", "TWS/TWSGestureHelpPlayed/[]",
                                                "TWS/TWSGestureHelpPlayed/[]", "TWS/TWSGestureHelpPlayed/TypeError",
                                                "TWS/TWSGestureHelpPlayed/after"));
    // One navigation and one document, and no more: the page's uncaught error does not reach the
    // listener.
    EXPECT_THAT(help.events, ElementsAre("navigate " + help.URL("index.html"), "document " + help.URL("index.html")));
}

TEST_F(TouchHelpPageTest, APageThatDefinesTouchHelpKeepsItsOwn)
{
    HostedPages<TouchHelpHTMLWindow> help;
    // The page's own method leads to second.html, so "own" must never be noted. The second page
    // defines no touchHelp and calls it while still being parsed, so the host's object has to be
    // in place before the page's scripts run.
    help.Write("own.js", R"js(
        var touchHelp = { hostAppTWSGestureHelpPlayed() { location.href = "second.html"; } };
        addEventListener("DOMContentLoaded", () => touchHelp.hostAppTWSGestureHelpPlayed("own"));
    )js");
    help.Write("own.html", "<script src=own.js></script>");
    help.Write("second.js", "touchHelp.hostAppTWSGestureHelpPlayed('second');");
    help.Write("second.html", "<script src=second.js></script>");
    ASSERT_TRUE(help.Load("own.html"));
    ASSERT_TRUE(help.Until([] { return !NotedUsage::events.empty(); }));
    EXPECT_THAT(NotedUsage::events, ElementsAre("TWS/TWSGestureHelpPlayed/second"));
}

/// The help of the touch workspace, with its real pages, until its page has come.
class TouchHelpNodeTest : public TouchWorkspaceTest {
protected:
    // Touch mode is set before each test body, since the help under test belongs to the touch
    // workspace.
    TouchHelpNodeTest() { EXPECT_TRUE(Switcher().SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch)); }

    TouchHelpHTMLHostWin& Help() { return *TyTouchFrontisController::GetHelpHost(); }
    // Pumps the help's own page, the one whose loading and script calls show and close the help.
    bool Until(const std::function<bool()>& done)
    {
        return Help().GetHTMLHost()->GetPage()->PumpUntil(done, kPatience);
    }
};

TEST_F(TouchHelpNodeTest, OpensWithItsQueryInPlaceOfTheBarsAndThePageGivesThemBack)
{
    EXPECT_FALSE(Help().GetHTMLHost()->GetPage()->IsStarted()) << "the engine waits for the help to be wanted";
    EXPECT_THAT(Help().GetURL(), EndsWith("TouchHelp/index.html"));
    // Leaves only what opening the help notes, so that the exact list below can hold a single
    // event.
    NotedUsage::events.clear();
    TyTouchFrontisController::OpenTouchHelp();
    // The engine starts within the call itself, but the help counts as shown only after the page
    // has been pumped, hence the wait below.
    EXPECT_TRUE(Help().GetHTMLHost()->GetPage()->IsStarted());
    EXPECT_THAT(Help().GetURL(), EndsWith("TouchHelp/index.html?doclaunch=0&startpage=1"));
    ASSERT_TRUE(Until([] { return TyTouchFrontisController::IsTouchHelpShown(); }));
    EXPECT_THAT(Containers(), ElementsAre("Touch App Bar", "Touch Tool Bar", "Touch Control Bar", "Touch Status Bar",
                                          "Touch Document Container"));
    EXPECT_THAT(NotedUsage::events, ElementsAre("TWS/TWSHelpLaunched/NoDocument"));
    EXPECT_EQ(Help().GetHTMLHost()->GetPage()->GetOpticalZoom(), 100);

    // Closes the help the way the page does, through the script object. The bars come back, marked
    // "+" in the list, and the host turns to the placeholder page.
    Help().ExecuteJavaScript(ZqString::Literal("touchHelp.hostAppCloseHtmlWindow();"));
    ASSERT_TRUE(Until([] { return !TyTouchFrontisController::IsTouchHelpShown(); }));
    EXPECT_THAT(Help().GetURL(), EndsWith("TouchHelp/placeholder.html"));
    EXPECT_THAT(Containers(), ElementsAre("+Touch App Bar", "+Touch Tool Bar", "+Touch Control Bar",
                                          "+Touch Status Bar", "+Touch Document Container"));
}

TEST_F(TouchHelpNodeTest, TurnsWholeWheelNotchesIntoScrollingAndTakesEveryKey)
{
    // Shows the help directly, without waiting for a page, because the wheel and key answers
    // checked here are given by the node at once.
    TyTouchFrontisController::ShowTouchHelp(true);
    const auto turn = [&](float notches) {
        return Help().UI_DoMouseWheel(Help(), {.type = lumoui::ui::MouseEvent::Type::kWheel, .wheelY = notches});
    };
    EXPECT_FALSE(turn(0.5f)) << "less than a notch goes on to the framework";
    // -0.9 must count as no notch, so the number is cut toward zero; rounding down would make it
    // -1 and take the event.
    EXPECT_FALSE(turn(-0.9f));
    EXPECT_TRUE(turn(2.0f));

    const lumoui::ui::KeyboardEvent letter{.type = lumoui::ui::KeyboardEvent::Type::kKeyDown, .key = 'A'};
    const lumoui::ui::KeyboardEvent shiftedEscape{.type = lumoui::ui::KeyboardEvent::Type::kKeyDown,
                                                  .key = lumoui::ui::keys::kEscape,
                                                  .modifiers = lumoui::ui::kShift};
    // The help takes keys that it has no use for, so they do not go on to the rest of the window.
    EXPECT_TRUE(Help().UI_DoKeyboardEvent(Help(), letter));
    EXPECT_TRUE(Help().UI_DoKeyboardEvent(Help(), shiftedEscape));
    EXPECT_TRUE(TyTouchFrontisController::IsTouchHelpShown()) << "only the bare key closes the help";
    // The key closes the help pressed or released.
    for (const auto type : {lumoui::ui::KeyboardEvent::Type::kKeyDown, lumoui::ui::KeyboardEvent::Type::kKeyUp}) {
        // Shown anew in each round, because the round before has closed it.
        TyTouchFrontisController::ShowTouchHelp(true);
        EXPECT_TRUE(Help().UI_DoKeyboardEvent(Help(), {.type = type, .key = lumoui::ui::keys::kEscape}));
        EXPECT_FALSE(TyTouchFrontisController::IsTouchHelpShown()) << static_cast<int>(type);
    }
}

} // namespace
