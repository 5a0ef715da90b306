#pragma once

#include "platform/lumo/ui/UI_Node.h"
#include "plugin/touch/HTMLHost.h"

#include <memory>
#include <optional>

/// A node of the interface that shows a web page: it keeps its HTMLHost sized to itself, draws the page's pixels,
/// passes the mouse and the keys to the page, turns the wheel into page scrolling and hears the page's navigation.
/// The interface framework draws a window's nodes itself, so the node hosts the page directly, with no native window
/// between them.
class TY_LUMOHTMLHostWin : public lumoui::ui::UI_Node, public HTMLHost::INavigateListener {
public:
    ~TY_LUMOHTMLHostWin() override;

    /// The browser's status. While the node has never shown, the browser engine is not started for it: the page
    /// waits for LoadDeferredPage, or for the node to show.
    HRESULT LoadURL(const ZqString& url);
    /// Loads the page that waits, if one does: someone waits for it.
    void LoadDeferredPage();
    void ExecuteJavaScript(const ZqString& code);
    /// Both scroll positions back to 0, then sized as for a new size.
    virtual void ResetLayout();

    [[nodiscard]] HTMLHost* GetHTMLHost() const { return host_.get(); }
    /// The page last asked for, query and all; empty before the first.
    [[nodiscard]] const std::string& GetURL() const { return requested_; }

    // HTMLHost::INavigateListener
    bool AllowErrorPage(const ZqString& url) override;
    void OnDocumentComplete(const ZqString& url) override;
    void OnNavigateComplete(const ZqString& url) override;

    struct Axis {
        std::int32_t position = 0;
        std::int32_t page = 0;
        std::int32_t maximum = 0;
    };
    [[nodiscard]] const Axis& Horizontal() const { return horizontal_; }
    [[nodiscard]] const Axis& Vertical() const { return vertical_; }

    bool UI_DoMouseWheel(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    bool UI_DoMouseDown(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    bool UI_DoMouseUp(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;
    bool UI_DoMouseMove(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;

protected:
    /// Makes the HTMLHost of a subclass, whose listener is the node, built as far as this class.
    using HostMaker = std::unique_ptr<HTMLHost> (*)(TY_LUMOHTMLHostWin& node);

    /// Made inside `parent`, which holds it, over the whole of it, with the host that `createHTMLHost` makes loading
    /// the files below `folder`.
    TY_LUMOHTMLHostWin(lumoui::ui::UI_Node& parent, HostMaker createHTMLHost, const std::string& folder);

    void UI_DrawContent(lumoui::scrivet::Scrivet& context) override;
    void UI_DoBoundsChanged() override;
    /// Passes a key to the page.
    void SendKeyToPage(const lumoui::ui::KeyboardEvent& event);

private:
    [[nodiscard]] float Scale() const;
    void SendMouse(web::WebPage::MouseAction action, const lumoui::ui::MouseEvent& event);

    std::unique_ptr<HTMLHost> host_;
    std::string requested_;
    std::optional<ZqString> deferred_;
    Axis horizontal_;
    Axis vertical_;
    int deviceWidth_ = 0;
    int deviceHeight_ = 0;
};

/// The touch workspace's help page in its container: the help goes away on the framework's help-closing key, pressed
/// or released, and no other key reaches the framework while the page has the focus.
class TouchHelpHTMLHostWin final : public TY_LUMOHTMLHostWin {
public:
    /// The framework's keyboard code 6, its Escape key.
    static constexpr int kCloseHelpKey = lumoui::ui::keys::kEscape;

    explicit TouchHelpHTMLHostWin(lumoui::ui::UI_Node& parent);

    bool UI_DoKeyboardEvent(lumoui::ui::UI_Node& target, const lumoui::ui::KeyboardEvent& event) override;

private:
    /// A TouchHelpHTMLWindow whose listener is the node.
    static std::unique_ptr<HTMLHost> CreateHTMLHost(TY_LUMOHTMLHostWin& node);
};
