#pragma once

#include "hostlib/base/ZqString.h"
#include "platform/web/WebPage.h"
#include "platform/windows/input/Dispatch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

/// Shows one web page for the application: a page of the browser engine that loads only the files of one folder,
/// with a host style sheet that allows or hides scroll bars and may zoom the page, an optical zoom, wheel scrolling
/// for a page that cannot scroll itself, no pop-ups, downloads or context menu, and a named script object in every
/// page. It reports navigation to one listener. A subclass names the script object and makes it.
class HTMLHost : private web::PageListener {
public:
    class INavigateListener {
    public:
        virtual bool AllowErrorPage(const ZqString& url) = 0;
        virtual void OnDocumentComplete(const ZqString& url) = 0;
        virtual void OnNavigateComplete(const ZqString& url) = 0;

    protected:
        ~INavigateListener() = default;
    };

    /// The flags that the host gives the browser with its style sheet.
    static constexpr std::uint32_t kNo3DBorder = 0x4;
    static constexpr std::uint32_t kScrollNo = 0x8;
    static constexpr std::uint32_t kActivateClientHitOnly = 0x200;
    static constexpr std::uint32_t kDPIAware = 0x40000000;
    /// The window's background, where the page draws nothing: RGB(56, 56, 56).
    static constexpr std::uint32_t kBackground = 0x383838;

    virtual ~HTMLHost();
    HTMLHost(const HTMLHost&) = delete;
    HTMLHost& operator=(const HTMLHost&) = delete;

    /// Makes the browser over a client area of that size, in device pixels, loading only files below `folder`, on a
    /// screen of that scale. The engine itself starts with the first navigation. S_OK, or the failing status.
    HRESULT Create(const std::string& folder, int width, int height, double screenScale = 1.0);
    /// Tears the browser down; the page is gone.
    void Destroy();
    [[nodiscard]] bool IsCreated() const { return page_ != nullptr; }

    /// `url` is a file URL, with a query if it likes. E_FAIL when it may not load or nothing is created.
    HRESULT Navigate(const ZqString& url);
    /// Runs a script in the page; its result is dropped.
    void ExecuteScript(const ZqString& code);
    /// Takes 10 to 1000 percent; other values are ignored.
    void SetZoom(std::int32_t percent);
    [[nodiscard]] std::int32_t GetZoom() const { return zoomPercent_; }
    /// `delta` in wheel units, 120 a notch: one notch forward scrolls the page 24 pixels up.
    void ScrollByWheelDelta(std::int16_t delta);
    /// Gives the loaded page the script object: true when the page's global name holds it, false when the page had
    /// the name already, and without a browser or a name.
    bool InstallScriptObject();

    /// The host's style sheet and flags, as the browser takes them.
    [[nodiscard]] std::string GetHostStyleSheet() const;
    [[nodiscard]] std::uint32_t GetHostFlags() const;

    // What the window passes on: its size, in device pixels, the wheel and the keys.
    void OnSize(int width, int height);
    /// Handled either way; a page that cannot scroll itself is scrolled by the host.
    void OnMouseWheel(std::int16_t delta, int x, int y);
    void OnMouse(web::WebPage::MouseAction action, int x, int y, int button);
    /// `symbol` is the key's X key symbol; the text typed with it, when there is one, goes as its own symbol.
    void OnKey(std::uint32_t symbol, bool pressed, std::uint32_t modifiers);

    [[nodiscard]] double GetZoomFactor() const { return zoomFactor_; }
    [[nodiscard]] bool IsScrollable() const { return scrollable_; }
    [[nodiscard]] const web::WebPage* GetPage() const { return page_.get(); }
    [[nodiscard]] web::WebPage* GetPage() { return page_.get(); }
    /// The script object that the loaded page holds, if it has one of this host's.
    [[nodiscard]] IDispatch* GetScriptObject() const { return scriptObject_.get(); }

protected:
    HTMLHost(INavigateListener* listener, bool scrollable, bool dpiAware);

    /// True cancels the browser's own new window; no other window ever opens.
    virtual bool OnNewWindow(const ZqString& url);
    /// Whether the browser's error page for `url` shows.
    virtual bool OnNavigateToErrorPage(const ZqString& url);
    virtual bool ShouldAutoFitZoom();
    virtual bool ShouldUseOpticalZoom();
    [[nodiscard]] virtual const char* GetScriptObjectName() = 0;
    /// A new object, with no reference yet.
    [[nodiscard]] virtual IDispatch* CreateScriptObject() = 0;

    /// Fits the page's width to the window with the style sheet's zoom.
    void AutoFitZoom();

private:
    struct ReleaseDispatch {
        void operator()(IDispatch* object) const { object->Release(); }
    };

    // web::PageListener
    void OnNavigateComplete(const std::string& url) override;
    void OnDocumentComplete(const std::string& url) override;
    bool OnNavigateToErrorPage(const std::string& url) override;
    void OnNewWindow(const std::string& url) override;
    web::ScriptAnswer OnScriptCall(const std::string& object, const std::string& method,
                                   const std::vector<web::ScriptArgument>& arguments) override;
    void OnFrame() override;
    void OnMeasured(int width, int height) override;
    void OnZoomSet(int asked, int percent) override;
    void OnEnded() override;

    INavigateListener* listener_;
    std::unique_ptr<web::WebPage> page_;
    std::unique_ptr<IDispatch, ReleaseDispatch> scriptObject_;
    bool scrollable_;
    double zoomFactor_ = 1.0;
    bool dpiAware_;
    std::int32_t zoomPercent_ = 100;
    int width_ = 0;
    int height_ = 0;
    /// The page's measure is on its way.
    bool fitting_ = false;
    /// The optical zoom asked of the engine, until it says that it has it.
    std::optional<std::int32_t> zoomAsked_;

protected:
    /// New pixels are there; the window repaints.
    virtual void OnPagePainted() { }
};

/// The touch workspace's help page: it cannot scroll itself, zooms optically and gives its page `touchHelp`.
class TouchHelpHTMLWindow final : public HTMLHost {
public:
    explicit TouchHelpHTMLWindow(INavigateListener* listener, std::function<void()> painted = {});

private:
    bool ShouldAutoFitZoom() override { return false; }
    bool ShouldUseOpticalZoom() override { return true; }
    const char* GetScriptObjectName() override { return "touchHelp"; }
    IDispatch* CreateScriptObject() override;
    void OnPagePainted() override;

    std::function<void()> painted_;
};
