/*
 * Runs a WebPage on small help folders written to disk and checks which URLs it accepts, what it
 * loads and draws, and how scripts call the host. LoadedPage writes and opens a page, and Recorder
 * logs what the page reports to its listener. Results arrive while the page is pumped, so the
 * tests wait with PumpUntil for a log entry or a frame before they look at it. Loads that were
 * turned down are read from Refusals() instead.
 */
#include "platform/web/WebPage.h"

#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using web::ScriptAnswer;
using web::ScriptArgument;
using web::WebPage;

// The longest a wait may take; PumpUntil returns false when its time runs out.
constexpr auto kPatience = 20s;

std::string FileURL(const std::filesystem::path& path)
{
    return "file://" + path.string();
}

/// Hears what the page does, and answers each call with "answer:" and the call's first text.
struct Recorder : web::PageListener {
    std::vector<std::string> navigated;
    std::vector<std::string> loaded;
    std::vector<std::string> calls;
    // The answer to OnNavigateToErrorPage. While it is false, a missing page adds to errorPages
    // but to neither navigated nor loaded.
    bool allowErrorPage = false;

    void OnNavigateComplete(const std::string& url) override { navigated.push_back(url); }
    void OnDocumentComplete(const std::string& url) override { loaded.push_back(url); }
    bool OnNavigateToErrorPage(const std::string& url) override
    {
        errorPages.push_back(url);
        return allowErrorPage;
    }
    std::vector<std::string> errorPages;
    // Writes the call as one line of text, then picks the answer by the method's name. A comma
    // follows each argument, so first("key", true, 5, null) is logged as
    // host.first('key',true,?,?,).
    ScriptAnswer OnScriptCall(const std::string& object, const std::string& method,
                              const std::vector<ScriptArgument>& arguments) override
    {
        std::string call = object + "." + method + "(";
        for (const auto& argument : arguments) {
            // Cut to 20 characters, with dots to mark the cut, so that a text of megabytes keeps
            // the log readable.
            if (argument.kind == ScriptArgument::Kind::Text)
                call += "'" + argument.text.substr(0, 20) + "'" + (argument.text.size() > 20 ? "..." : "");
            else if (argument.kind == ScriptArgument::Kind::Boolean)
                call += argument.flag ? "true" : "false";
            else
                call += "?";
            call += ",";
        }
        // Logged before the answer is chosen, so a call answered as unknown is in the list too.
        calls.push_back(call + ")");
        // In the script this answer becomes a thrown TypeError.
        if (method == "unknown")
            return {ScriptAnswer::Status::Unknown, {}};
        // A default answer reaches the script as undefined.
        if (method == "nothing")
            return {};
        return {ScriptAnswer::Status::Value,
                "answer:" + (arguments.empty() ? std::string() : arguments.front().text.substr(0, 20))};
    }
    void OnMeasured(int width, int height) override { measured = {width, height}; }
    // -1 means not measured yet. Waits compare the width with exactly -1, not with anything below
    // zero, because a viewport may report a negative width such as -5.
    std::pair<int, int> measured{-1, -1};
};

/// A help folder with a page whose script is `script`, loaded and finished.
struct LoadedPage {
    TempFolder folder;
    Recorder listener;
    // Declared last because it is built from the folder and the listener. It is therefore
    // destroyed first, while the listener it reports to and the folder it reads still exist.
    WebPage page{listener, {(folder / "help").string(), "host", 0x383838}};

    explicit LoadedPage(std::string_view script, std::string_view body = "<p>Help</p>",
                        const std::function<void(const TempFolder&)>& write = {})
    {
        // Runs before navigation, so extra files are there when the page asks for them.
        if (write)
            write(folder);
        folder.Write("help/page.js", script);
        // The script stands in the head and runs before the body is parsed, so the scripts in the
        // tests wait for DOMContentLoaded or load before they look up elements.
        folder.Write("help/index.html", "<!doctype html><html><head><script src=page.js></script></head><body>"
                                            + std::string(body) + "</body></html>");
        page.Resize(200, 100);
        // The query is no part of the file's path, yet the listener hears it with the URL.
        EXPECT_TRUE(page.Navigate(FileURL(folder / "help/index.html") + "?doclaunch=0&startpage=1"));
        // A finished document does not prove that a frame has been drawn, and tests read Frame()
        // at once, so both are awaited.
        EXPECT_TRUE(page.PumpUntil([&] { return !listener.loaded.empty() && page.Frame().width > 0; }, kPatience));
    }

    // Waits for at least `count` calls. Tests compare the whole list afterwards, so that an
    // unexpected call shows.
    bool WaitForCalls(std::size_t count)
    {
        return page.PumpUntil([&] { return listener.calls.size() >= count; }, kPatience);
    }
};

// No pumping is needed here: Navigate itself turns each URL down, before the engine starts.
TEST(WebPage, RefusesEveryURLOutsideItsFolderWithoutStartingTheEngine)
{
    TempFolder folder;
    folder.Write("help/index.html", "<p>in</p>");
    folder.Write("other/index.html", "<p>out</p>");
    Recorder listener;
    WebPage page(listener, {(folder / "help").string(), "host"});
    // In order: two web addresses, a script URL, a sibling folder, the same folder reached through
    // ".." written plainly and percent-encoded, a folder that does not exist, and a file URL that
    // names a host.
    const std::string refused[] = {
        "http://example.invalid/",
        "https://example.invalid/help/index.html",
        "javascript:alert(1)",
        FileURL(folder / "other/index.html"),
        FileURL(folder / "help/../other/index.html"),
        FileURL(folder / "help") + "%2F..%2Fother/index.html",
        FileURL(folder / "missing/index.html"),
        "file://elsewhere" + (folder / "help/index.html").string(),
    };
    for (const auto& url : refused)
        EXPECT_FALSE(page.Navigate(url)) << url;
    EXPECT_FALSE(page.IsStarted());
    // One refusal for each URL, so none is dropped silently.
    EXPECT_EQ(page.Refusals().size(), std::size(refused));
    // The query and the fragment do not count when the path is matched against the folder.
    EXPECT_TRUE(WebPage::IsAllowedURL(FileURL(folder / "help/index.html") + "?a=1#top", (folder / "help").string()));
    // A page missing from the folder loads the browser's error page, if the listener lets it.
    EXPECT_TRUE(WebPage::IsAllowedURL(FileURL(folder / "help/missing.html"), (folder / "help").string()));
    // Here the folder of the file is missing as well, and that is refused, unlike a missing file
    // in a folder that exists.
    EXPECT_FALSE(WebPage::IsAllowedURL(FileURL(folder / "help/gone/missing.html"), (folder / "help").string()));
}

TEST(WebPage, DrawsThePageAndReportsItsNavigation)
{
    LoadedPage loaded("", "<div style='background:#ff0000;width:50px;height:50px;margin:0'></div>");
    const auto& frame = loaded.page.Frame();
    EXPECT_EQ(frame.width, 200);
    EXPECT_EQ(frame.height, 100);
    ASSERT_EQ(loaded.listener.navigated.size(), 1u);
    EXPECT_THAT(loaded.listener.navigated[0], testing::EndsWith("index.html?doclaunch=0&startpage=1"));
    EXPECT_EQ(loaded.listener.loaded, loaded.listener.navigated);
    // Steps by the frame's stride, as a row may be longer than width * 4 bytes, and copies with
    // memcpy so that alignment does not matter. The mask drops the top byte and leaves 0xRRGGBB.
    const auto pixel = [&](int x, int y) {
        std::uint32_t value;
        std::memcpy(&value, &frame.pixels[static_cast<std::size_t>(y * frame.stride + x * 4)], 4);
        return value & 0xFFFFFF;
    };
    // The body's margin shows the background; the square is drawn at its place once it is laid out.
    EXPECT_TRUE(loaded.page.PumpUntil([&] { return pixel(20, 20) == 0xFF0000u; }, kPatience));
    // The square covers 8 to 58 in both directions, so this point lies well outside it and shows
    // the background colour given to the page.
    EXPECT_EQ(pixel(190, 90), 0x383838u);
}

// The script reports back what it saw itself: second() passes on the answer to first(), caught()
// tells the type of the error, and result() the value of an empty answer.
TEST(WebPage, PassesScriptCallsAndTheirAnswers)
{
    LoadedPage loaded(R"js(
        addEventListener("DOMContentLoaded", () => {
            host.first("key", true, 5, null);
            host.second(host.first("again"));
            try { host.unknown(); } catch (error) { host.caught(error instanceof TypeError); }
            host.result(String(host.nothing()));
        });
    )js");
    ASSERT_TRUE(loaded.WaitForCalls(7));
    EXPECT_THAT(loaded.listener.calls,
                ElementsAre("host.first('key',true,?,?,)", "host.first('again',)", "host.second('answer:again',)",
                            "host.unknown()", "host.caught(true,)", "host.nothing()", "host.result('undefined',)"));
}

// The call to after() is the proof: it arrives although the script has thrown an error and sent 8
// MiB of text before it.
TEST(WebPage, KeepsAPageThatThrowsLoopsOrSendsHugeTextsFromHoldingTheProgram)
{
    LoadedPage loaded(R"js(
        addEventListener("DOMContentLoaded", () => {
            setTimeout(() => { throw new Error("the page's own"); }, 0);
            host.huge("x".repeat(8 * 1024 * 1024));
            host.lone("\ud800");
            setTimeout(() => host.after(), 10);
        });
    )js");
    ASSERT_TRUE(loaded.WaitForCalls(3));
    // A lone surrogate has no valid UTF-8 form, and it arrives as an empty text.
    EXPECT_THAT(loaded.listener.calls,
                ElementsAre("host.huge('xxxxxxxxxxxxxxxxxxxx'...,)", "host.lone('',)", "host.after()"));
}

TEST(WebPage, RefusesLinksOutOfTheFolderAndScriptURLs)
{
    LoadedPage loaded(
        R"js(
        addEventListener("DOMContentLoaded", () => {
            document.getElementById("script").click();
            document.getElementById("outside").click();
            setTimeout(() => host.done(String(window.open("index.html"))), 50);
            setTimeout(() => document.getElementById("file").click(), 100);
        });
    )js",
        "<a id=script href='javascript:host.ran()'>run</a> <a id=outside href='http://example.invalid/'>out</a>"
        "<img src='http://example.invalid/x.png'><a id=file href='data.bin'>file</a>",
        [](const TempFolder& folder) { folder.Write("help/data.bin", std::string(4096, '\0')); });
    ASSERT_TRUE(loaded.WaitForCalls(1));
    // Refusals are awaited apart from the calls, since the arrival of one says nothing about the
    // other.
    ASSERT_TRUE(loaded.page.PumpUntil([&] { return loaded.page.Refusals().size() >= 4; }, kPatience));
    // No pop-up opens.
    EXPECT_THAT(loaded.listener.calls, ElementsAre("host.done('null',)"));
    // Only the start is compared, because the reason follows the URL.
    const auto refused = [&](std::string_view what) {
        return std::ranges::any_of(loaded.page.Refusals(),
                                   [&](const std::string& refusal) { return refusal.find(what) == 0; });
    };
    EXPECT_TRUE(refused("javascript:host.ran()")) << testing::PrintToString(loaded.page.Refusals());
    // The colon after the slash tells the link from the image, whose URL starts with the same
    // text.
    EXPECT_TRUE(refused("http://example.invalid/:")) << testing::PrintToString(loaded.page.Refusals());
    EXPECT_TRUE(refused("http://example.invalid/x.png")) << testing::PrintToString(loaded.page.Refusals());
    // This file lies inside the folder, so it is the download that is refused and not the place.
    // Its click comes 100 ms after the event, hence the further wait.
    EXPECT_TRUE(loaded.page.PumpUntil(
        [&] { return refused(FileURL(loaded.folder / "help/data.bin") + ": no download starts"); }, kPatience))
        << testing::PrintToString(loaded.page.Refusals());
    // Only the opening of index.html counts; no click led to another page.
    EXPECT_EQ(loaded.listener.navigated.size(), 1u);
}

// Tries resources from two places outside the help folder: another temporary folder by its full
// URL, and the parent folder through "../". The script waits for load, when images and style
// sheets have been loaded or refused.
TEST(WebPage, LoadsWhatAPageUsesOnlyFromItsFolder)
{
    // Ten pixels wide, so naturalWidth is 10 for an image that loaded and 0 for one that did not.
    constexpr std::string_view kSquare = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>";
    TempFolder outside;
    outside.Write("other/out.js", "host.ran('outside');");
    outside.Write("other/out.css", "p { color: rgb(255, 0, 0); }");
    outside.Write("other/out.svg", kSquare);
    const std::string elsewhere = FileURL(outside / "other");
    LoadedPage loaded(R"js(
        addEventListener("load", () => {
            const width = (id) => document.getElementById(id).naturalWidth;
            const style = getComputedStyle(document.getElementById("p"));
            host.sizes([width("in"), width("out"), width("up"), width("data")].join(" "));
            host.color(style.color);
            host.background(style.backgroundColor);
        });
    )js",
                      "<link rel=stylesheet href='in.css'><link rel=stylesheet href='" + elsewhere
                          + "/out.css'><link rel=stylesheet href='../out.css'><script src='" + elsewhere
                          + "/out.js'></script><script src='../out.js'></script><img id=in src='in.svg'><img id=out "
                            "src='"
                          + elsewhere
                          + "/out.svg'><img id=up src='../out.svg'><img id=data src=\"data:image/svg+xml,"
                            "%3Csvg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/%3E\"><p id=p>text</p>",
                      [&](const TempFolder& folder) {
                          // These two files must load; without them the test would also pass if
                          // the page loaded nothing at all.
                          folder.Write("help/in.svg", kSquare);
                          folder.Write("help/in.css", "p { background-color: rgb(0, 0, 255); }");
                          // Puts real files just above the help folder, so that "../out.js" is
                          // refused for its place and not because it is missing.
                          for (const char* name : {"out.js", "out.css", "out.svg"})
                              folder.Write(name, outside.Read(std::string("other/") + name));
                      });
    ASSERT_TRUE(loaded.WaitForCalls(3));
    // Only the image in the folder has a size. Black text shows that no outer style sheet applied,
    // the blue background that in.css did, and the absence of host.ran that no outer script ran.
    EXPECT_THAT(loaded.listener.calls, ElementsAre("host.sizes('10 0 0 0',)", "host.color('rgb(0, 0, 0)',)",
                                                   "host.background('rgb(0, 0, 255)',)"));
    // Each refusal is told.
    for (const std::string& what :
         {elsewhere + "/out.js", elsewhere + "/out.css", elsewhere + "/out.svg", FileURL(loaded.folder / "out.js"),
          FileURL(loaded.folder / "out.svg"), std::string("data (img-src)")})
        EXPECT_TRUE(loaded.page.PumpUntil(
            [&] {
                return std::ranges::any_of(loaded.page.Refusals(),
                                           [&](const std::string& refusal) { return refusal.starts_with(what); });
            },
            5s))
            << what << testing::PrintToString(loaded.page.Refusals());
}

TEST(WebPage, APageThatNeverEndsItsScriptHoldsNothingUp)
{
    TempFolder folder;
    folder.Write("help/loop.js", "for (;;) {}");
    folder.Write("help/index.html", "<script src=loop.js></script>");
    Recorder listener;
    // The clock also covers the page's destructor, as it is read after the inner scope ends. Of
    // the 6 seconds, 2 go to the wait below, so closing the page must not wait for the script.
    const auto started = std::chrono::steady_clock::now();
    {
        WebPage page(listener, {(folder / "help").string(), "host"});
        EXPECT_TRUE(page.Navigate(FileURL(folder / "help/index.html")));
        // The script blocks the parser, so the document never completes and the wait has to end by
        // its own limit.
        EXPECT_FALSE(page.PumpUntil([&] { return !listener.loaded.empty(); }, 2s));
        // The loop still holds the page's script, so this call must neither reach the listener nor
        // block the caller.
        page.ExecuteScript("host.never()");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 6s);
    EXPECT_TRUE(listener.calls.empty());
}

TEST(WebPage, MeasuresThePageByItsViewportWidthOrItsBody)
{
    // Zero can serve as the marker because a viewport width of 0 falls back to the body too, so no
    // case expects a measured 0.
    constexpr int kBody = 0; // the body's own scroll width
    // The tag and the name "viewport" match in any letter case, but "width" only in lower case. A
    // number counts even when it is negative or followed by "px"; zero, a word or no width at all
    // falls back to the body.
    const struct {
        std::string_view meta;
        int width;
    } cases[] = {
        {"<meta name=VIEWPORT content='initial-scale=1, width=640'>", 640},
        {"<META NAME=viewport content='width=320px'>", 320},
        {"<meta name=viewport content='width=-5'>", -5},
        {"<meta name=viewport content='width=0'>", kBody},
        {"<meta name=viewport content='width=device-width'>", kBody},
        {"<meta name=viewport content='WIDTH=640'>", kBody},
        {"<meta name=other content='width=640'>", kBody},
        {"", kBody},
    };
    for (const auto& c : cases) {
        // A new page for each case, so that `measured` starts at -1 again.
        LoadedPage loaded("", std::string(c.meta) + "<div style='width:150px;height:300px'></div>");
        loaded.page.Measure();
        ASSERT_TRUE(loaded.page.PumpUntil([&] { return loaded.listener.measured.first != -1; }, kPatience));
        // The page is 200 pixels wide, and its body 8 pixels in from both sides.
        EXPECT_EQ(loaded.listener.measured.first, c.width == kBody ? 184 : c.width) << c.meta;
        // The block is 300 pixels high and the page only 100, so the height must be that of the
        // content and not of the visible part.
        EXPECT_GE(loaded.listener.measured.second, 300) << c.meta;
    }
}

TEST(WebPage, ShowsBrokenPagesAndTheErrorPageOfAMissingOneAsTheListenerDecides)
{
    TempFolder folder;
    folder.Write("help/unclosed.html", "<html><head><title>Un<body><div><p>Unclosed <b>bold <table><tr><td>cell <!--");
    std::string garbage;
    // The same 64 KiB on every run. As 7919 is odd, each 256 steps give every byte value once,
    // zero included; the largest product, about 519 million, fits an int.
    for (int i = 0; i < 64 * 1024; ++i)
        garbage += static_cast<char>((i * 7919) & 0xFF);
    folder.Write("help/garbage.html", garbage);
    folder.Write("help/index.html", "<p>Help</p>");
    Recorder listener;
    WebPage page(listener, {(folder / "help").string(), "host", 0x383838});
    page.Resize(200, 100);
    // Clears both lists first, so that an earlier page cannot end the wait. errorPages is left
    // alone and counts through the whole test.
    const auto load = [&](const std::string& name) {
        listener.loaded.clear();
        listener.navigated.clear();
        EXPECT_TRUE(page.Navigate(FileURL(folder / "help" / name))) << name;
        return page.PumpUntil([&] { return !listener.loaded.empty(); }, kPatience);
    };
    for (const char* name : {"unclosed.html", "garbage.html"}) {
        EXPECT_TRUE(load(name)) << name;
        EXPECT_THAT(listener.navigated, ElementsAre(EndsWith(name)));
    }
    // Refused, the error page does not show, and the load is over: the next page loads as ever.
    listener.loaded.clear();
    listener.navigated.clear();
    EXPECT_TRUE(page.Navigate(FileURL(folder / "help/missing.html")));
    // A refused load never completes a document, so load() would only run out of time here. The
    // listener's entry and a count of 0 pages in flight mark the end instead.
    EXPECT_TRUE(
        page.PumpUntil([&] { return !listener.errorPages.empty() && WebPage::PagesInFlight() == 0; }, kPatience));
    EXPECT_THAT(listener.errorPages, ElementsAre(FileURL(folder / "help/missing.html")));
    EXPECT_TRUE(listener.navigated.empty());
    EXPECT_TRUE(listener.loaded.empty());
    EXPECT_TRUE(load("index.html"));
    listener.allowErrorPage = true;
    EXPECT_TRUE(load("missing.html"));
    // One entry from the refused attempt and one from this load.
    EXPECT_EQ(listener.errorPages.size(), 2u);
    EXPECT_THAT(listener.navigated, ElementsAre(EndsWith("missing.html")));
    EXPECT_TRUE(page.IsStarted());
    EXPECT_FALSE(page.HasEnded());
}

TEST(WebPage, StyleSheetAndZoomReachThePage)
{
    LoadedPage loaded(R"js(
        addEventListener("load", () => host.overflow(getComputedStyle(document.body).overflowY));
    )js");
    loaded.page.SetStyleSheet("HTML, BODY {overflow-x:hidden; overflow-y:hidden; overflow:hidden;}");
    loaded.page.SetOpticalZoom(125);
    // The new zoom is awaited before the page is loaded again.
    ASSERT_TRUE(loaded.page.PumpUntil([&] { return loaded.page.GetOpticalZoom() == 125; }, kPatience));
    loaded.listener.loaded.clear();
    loaded.page.Navigate(FileURL(loaded.folder / "help/index.html"));
    // Counts the calls of both loads. The first load may have run before the style sheet was set,
    // so only the last call is compared.
    ASSERT_TRUE(loaded.WaitForCalls(2));
    EXPECT_EQ(loaded.listener.calls.back(), "host.overflow('hidden',)");
}

} // namespace
