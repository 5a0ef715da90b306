#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// One web page drawn offscreen by the browser engine, for a window of the program to show. The engine runs in a
/// process of its own, started by the first navigation, so that a program that shows no page never loads it. Only
/// files below one folder load; every other navigation is refused and reported. Pop-ups, downloads and the context
/// menu never happen. Everything here is called on the main thread, and the listener is called there too.
namespace web {

/// One argument of a call from the page's script, in the script's order.
struct ScriptArgument {
    enum class Kind { Text, Boolean, Other };
    Kind kind = Kind::Other;
    std::string text;  ///< UTF-8, for a text.
    bool flag = false; ///< For a boolean.
};

/// What the program answers to a call from the page.
struct ScriptAnswer {
    enum class Status { Value, Nothing, Unknown, Failed };
    Status status = Status::Nothing;
    std::string text; ///< UTF-8, for a value.
};

/// The pixels of the page, premultiplied ARGB32 in the machine's byte order, as Cairo takes them.
struct PageFrame {
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<std::uint8_t> pixels;
};

class PageListener {
public:
    virtual ~PageListener() = default;

    /// A navigation has reached its page: the page's scripts are about to run.
    virtual void OnNavigateComplete(const std::string& url) = 0;
    /// The page and everything it loads have loaded.
    virtual void OnDocumentComplete(const std::string& url) = 0;
    /// A load failed: true lets the browser show its error page, false shows nothing.
    virtual bool OnNavigateToErrorPage(const std::string& url) = 0;
    /// The page asked for a new window, which is never opened.
    virtual void OnNewWindow(const std::string& /*url*/) { }
    /// The page's script called `object.method(arguments...)`.
    virtual ScriptAnswer OnScriptCall(const std::string& object, const std::string& method,
                                      const std::vector<ScriptArgument>& arguments) = 0;
    /// New pixels are there.
    virtual void OnFrame() { }
    /// The page's measure, asked for by Measure.
    virtual void OnMeasured(int /*width*/, int /*height*/) { }
    /// The engine has taken the zoom asked for by SetOpticalZoom: the page's zoom is now `percent`.
    virtual void OnZoomSet(int /*asked*/, int /*percent*/) { }
    /// The engine's process has ended: nothing that was asked of it comes back.
    virtual void OnEnded() { }
};

struct PageOptions {
    /// Only files below it load.
    std::string folder;
    /// The name of the global object through which the page's script calls the listener; none when empty.
    std::string scriptObject;
    /// 0xRRGGBB, shown where the page draws nothing.
    std::uint32_t background = 0xFFFFFF;
    /// The page's zoom starts at the screen's scale: a pixel of the page is that many of the screen's.
    bool dpiAware = false;
    double screenScale = 1.0;
    /// No scroll bars, and the wheel does not scroll the page; its script and the program still do.
    bool noScrolling = false;
};

class WebPage {
public:
    WebPage(PageListener& listener, PageOptions options);
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    /// A file URL, with a query or fragment if it likes, of a file below the folder. False, with the refusal
    /// reported, for any other URL; and when the engine cannot start.
    bool Navigate(const std::string& url);
    /// Runs a script in the page, whatever it returns.
    void ExecuteScript(const std::string& code);
    /// The style sheet that the page gets before its own, in every page from the next one on.
    void SetStyleSheet(const std::string& css);
    [[nodiscard]] const std::string& GetStyleSheet() const { return styleSheet_; }
    /// "dark" or "light": the page finds it in its root element's `data-scheme`, from the next page on and now.
    void SetColorScheme(const std::string& scheme);
    [[nodiscard]] const std::string& GetColorScheme() const { return scheme_; }
    /// The zoom of everything in the page, in percent.
    void SetOpticalZoom(int percent);
    /// The zoom that the engine last reported; none before it has.
    [[nodiscard]] std::optional<int> GetOpticalZoom() const { return zoom_; }
    /// In device pixels.
    void Resize(int width, int height);
    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    /// Measures the page as it stands; the listener hears the result.
    void Measure();

    enum class MouseAction { Move, Press, Release };
    /// `button` is 1 for the left, 2 the middle, 3 the right one. Positions are in device pixels of the page.
    void SendMouse(MouseAction action, int x, int y, int button, std::uint32_t modifiers);
    /// Scrolls what is under the point by `pixels`, down for positive numbers.
    void SendWheel(int x, int y, int pixels, std::uint32_t modifiers);
    /// `symbol` is an X key symbol: the character's own for a printable one.
    void SendKey(std::uint32_t symbol, bool pressed, std::uint32_t modifiers);

    [[nodiscard]] const PageFrame& Frame() const { return frame_; }
    [[nodiscard]] bool IsStarted() const;
    /// The engine's process has ended since it started.
    [[nodiscard]] bool HasEnded() const { return ended_; }
    /// The engine's process, -1 before it starts.
    [[nodiscard]] int EngineProcess() const;
    /// Whether the page of the last navigation holds the script object under its name; false when the name was
    /// taken, or before the engine has said.
    [[nodiscard]] bool HoldsScriptObject() const { return holdsObject_; }
    /// The page waits for the listener to answer one of its calls.
    [[nodiscard]] bool IsAnswering() const { return answering_; }
    [[nodiscard]] const std::string& CurrentURL() const { return url_; }
    /// The folder whose files load.
    [[nodiscard]] const std::string& Folder() const { return options_.folder; }
    /// What was refused since the page was made: "URL: reason", oldest first.
    [[nodiscard]] const std::vector<std::string>& Refusals() const { return refusals_; }

    /// Whether `url` may load: a file URL of a file below `folder`, query and fragment aside.
    [[nodiscard]] static bool IsAllowedURL(const std::string& url, const std::string& folder);

    /// Handles what the engine has sent; what the main loop does after each post. Tests call it while waiting.
    void Pump();
    /// Pumps until `done` answers true or `timeout` passes; false then.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

    /// Pages of the program that are loading, drawing at a new size or still drawing; a driver lets them finish
    /// before it takes the next step. A page that takes longer than a few seconds stops counting.
    [[nodiscard]] static int PagesInFlight();
    /// Stops counting the pages that have been in flight too long.
    static void ExpireInFlight();
    /// Every page of the program, oldest first.
    [[nodiscard]] static const std::vector<WebPage*>& All();
    /// The page has loaded, and drawn itself so, since its last navigation.
    [[nodiscard]] bool IsLoaded() const { return loaded_; }

private:
    struct Channel;

    bool Start();
    void Send(const std::string& bytes);
    void Handle(const std::string& body);
    void Refuse(const std::string& url, const std::string& reason);
    void SetInFlight(bool loading);
    [[nodiscard]] bool IsSettling() const;

    PageListener& listener_;
    PageOptions options_;
    std::shared_ptr<Channel> channel_;
    std::string styleSheet_;
    std::string scheme_;
    std::optional<int> zoom_;
    int width_ = 1;
    int height_ = 1;
    PageFrame frame_;
    std::string url_;
    std::vector<std::string> refusals_;
    std::int32_t nextMeasure_ = 1;
    bool inFlight_ = false;
    bool loaded_ = false;
    bool gone_ = false;
    bool ended_ = false;
    bool holdsObject_ = false;
    bool answering_ = false;
    std::chrono::steady_clock::time_point inFlightSince_;
    std::chrono::steady_clock::time_point lastFrameAt_;
    std::chrono::steady_clock::time_point lastSentAt_;
};

} // namespace web
