/*
 * Connects an HTMLHost's page to a node of the interface. Sizes and mouse points go from layout
 * units to device pixels by the root's scale, and the page's finished frame comes back as an image
 * drawn at the inverse scale. A URL asked for while the engine has not started and the node is
 * hidden waits in deferred_ until the next draw or an explicit LoadDeferredPage. Keys and buttons
 * are translated to the engine's numbers before they are passed on, and the help page's subclass
 * takes its closing key out first.
 */
#include "plugin/touch/TY_LUMOHTMLHostWin.h"

#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "plugin/touch/api/TyTouchFrontisController.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <utility>

namespace {

using lumoui::ui::KeyboardEvent;
using lumoui::ui::MouseButton;
using lumoui::ui::MouseEvent;
namespace keys = lumoui::ui::keys;

/// The X key symbol of a key that types no text, by its virtual-key number; 0 for the others.
std::uint32_t KeySymbolOf(int key)
{
    static constexpr std::pair<int, std::uint32_t> kSymbols[] = {
        {keys::kBackspace, 0xFF08}, {keys::kTab, 0xFF09},      {keys::kReturn, 0xFF0D}, {keys::kEscape, 0xFF1B},
        {keys::kPageUp, 0xFF55},    {keys::kPageDown, 0xFF56}, {keys::kEnd, 0xFF57},    {keys::kHome, 0xFF50},
        {keys::kLeft, 0xFF51},      {keys::kUp, 0xFF52},       {keys::kRight, 0xFF53},  {keys::kDown, 0xFF54},
        {keys::kInsert, 0xFF63},    {keys::kDelete, 0xFFFF},   {keys::kShift, 0xFFE1},  {keys::kControl, 0xFFE3},
        {keys::kAlt, 0xFFE9},
    };
    for (const auto& [virtualKey, symbol] : kSymbols)
        if (virtualKey == key)
            return symbol;
    // 0 tells SendKeyToPage to send nothing for this key.
    return 0;
}

/// The engine's modifier bits: control 1, shift 2, alt 4.
std::uint32_t PageModifiers(unsigned modifiers)
{
    return ((modifiers & lumoui::ui::kControl) ? 1u : 0u) | ((modifiers & lumoui::ui::kShift) ? 2u : 0u)
           | ((modifiers & lumoui::ui::kAlt) ? 4u : 0u);
}

int PageButton(MouseButton button)
{
    switch (button) {
    case MouseButton::kLeft:
        return 1;
    case MouseButton::kMiddle:
        return 2;
    case MouseButton::kRight:
        return 3;
    default:
        return 0;
    }
}

} // namespace

TY_LUMOHTMLHostWin::TY_LUMOHTMLHostWin(lumoui::ui::UI_Node& parent, HostMaker createHTMLHost, const std::string& folder)
{
    // The bases are built: the host may keep this node as its listener.
    host_ = createHTMLHost(*this);
    SetFocusable(true);
    SetBounds(parent.GetLocalBounds());
    const float scale = Scale();
    // Each side is at least 1 pixel, even when the parent is still empty. For example, 100.4 units
    // at scale 2 give 200.8, rounded to 201 pixels.
    deviceWidth_ = std::max(1, static_cast<int>(std::lround(GetBounds().width * scale)));
    deviceHeight_ = std::max(1, static_cast<int>(std::lround(GetBounds().height * scale)));
    (void)host_->Create(folder, deviceWidth_, deviceHeight_, scale);
    parent.AddChild(this);
    SetVisible(true);
}

TY_LUMOHTMLHostWin::~TY_LUMOHTMLHostWin() = default;

float TY_LUMOHTMLHostWin::Scale() const
{
    // Without a root there is no scale to ask for, so one layout unit counts as one pixel.
    const auto* root = GetRootNode();
    return root ? root->GetScale() : 1.0f;
}

HRESULT TY_LUMOHTMLHostWin::LoadURL(const ZqString& url)
{
    // Recorded before the outcome is known, so GetURL also reports a page that is only waiting or
    // that the host refuses.
    requested_ = url.GetUTF8String();
    const web::WebPage* page = host_->GetPage();
    if (page && !page->IsStarted() && !IsVisibleInTree()) {
        // The engine starts when the page is first wanted, not with the window: a page that may load is kept.
        if (!web::WebPage::IsAllowedURL(requested_, page->Folder()))
            return host_->Navigate(url);
        // S_OK here means only that the page is waiting. The status of the later navigation is
        // dropped in LoadDeferredPage. A second call while hidden replaces the first URL, so only
        // the latest one loads.
        deferred_ = url;
        return S_OK;
    }
    // A direct load cancels the waiting page; otherwise the next draw would navigate away to the
    // older URL.
    deferred_.reset();
    return host_->Navigate(url);
}

void TY_LUMOHTMLHostWin::LoadDeferredPage()
{
    // The exchange empties deferred_ before navigating, so a call that comes back here during the
    // navigation finds nothing to load, and each page is sent once.
    if (const auto url = std::exchange(deferred_, std::nullopt))
        (void)host_->Navigate(*url);
}

void TY_LUMOHTMLHostWin::ExecuteJavaScript(const ZqString& code)
{
    host_->ExecuteScript(code);
}

void TY_LUMOHTMLHostWin::ResetLayout()
{
    horizontal_.position = 0;
    vertical_.position = 0;
    // Called directly because the bounds themselves have not changed, yet the host is to be told
    // its size again.
    UI_DoBoundsChanged();
}

bool TY_LUMOHTMLHostWin::AllowErrorPage(const ZqString& /*url*/)
{
    return true;
}

void TY_LUMOHTMLHostWin::OnDocumentComplete(const ZqString& /*url*/)
{
    TyTouchFrontisController::OnHelpPageLoaded();
}

void TY_LUMOHTMLHostWin::OnNavigateComplete(const ZqString& /*url*/)
{
    TyTouchFrontisController::OnHelpPageReady();
}

// Also records the size that UI_DrawContent compares with, so a draw after this one does not
// resize the host again for the same bounds.
void TY_LUMOHTMLHostWin::UI_DoBoundsChanged()
{
    const float scale = Scale();
    deviceWidth_ = std::max(1, static_cast<int>(std::lround(GetBounds().width * scale)));
    deviceHeight_ = std::max(1, static_cast<int>(std::lround(GetBounds().height * scale)));
    host_->OnSize(deviceWidth_, deviceHeight_);
}

void TY_LUMOHTMLHostWin::UI_DrawContent(lumoui::scrivet::Scrivet& context)
{
    // Being drawn means that the node now shows, so a waiting page is wanted. Later draws find
    // deferred_ empty and go straight on.
    LoadDeferredPage();
    const float scale = Scale();
    // The page is drawn at the window's pixels; a page of another size waits for the engine to catch up.
    if (const int width = static_cast<int>(std::lround(GetBounds().width * scale)),
        height = static_cast<int>(std::lround(GetBounds().height * scale));
        width != deviceWidth_ || height != deviceHeight_) {
        // A change of scale alone leaves the bounds in layout units as they were, so it is caught
        // here: 300 units go from 300 to 600 pixels when the scale goes from 1 to 2.
        UI_DoBoundsChanged();
    }
    // The background goes down first, so it shows until the page has a frame and wherever a frame
    // is smaller than the node.
    const auto background = lumoui::scrivet::ColorRGBA::FromHex(HTMLHost::kBackground);
    context.FillRect(GetLocalBounds(), background);
    const web::WebPage* page = host_->GetPage();
    if (!page || page->Frame().width <= 0)
        return;
    const web::PageFrame& frame = page->Frame();
    auto image = lumoui::scrivet::RasterImage::Create(frame.width, frame.height, scale);
    if (!image)
        return;
    // The image and the frame may pad their rows differently, so each side advances by its own
    // stride and only the width * 4 bytes of real pixels are copied.
    const lumoui::scrivet::PixelView pixels = image->GetPixels();
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(pixels.pixels + static_cast<std::ptrdiff_t>(y) * pixels.pixelsPerRow,
                    frame.pixels.data() + static_cast<std::ptrdiff_t>(y) * frame.stride,
                    static_cast<std::size_t>(frame.width) * 4);
    // Dividing by the scale keeps one frame pixel to one window pixel: a frame 600 wide at scale 2
    // covers 300 units.
    context.DrawImage(*image, {0, 0, frame.width / scale, frame.height / scale});
}

bool TY_LUMOHTMLHostWin::UI_DoMouseWheel(lumoui::ui::UI_Node& /*target*/, const MouseEvent& event)
{
    // The cast cuts toward zero, so a movement of 0.6 is no notch and stays unhandled for others
    // to take, while 2.3 becomes 2 notches and a delta of 240.
    const auto notches = static_cast<int>(event.wheelY);
    if (notches == 0)
        return false;
    host_->ScrollByWheelDelta(static_cast<std::int16_t>(notches * 120));
    return true;
}

void TY_LUMOHTMLHostWin::SendMouse(web::WebPage::MouseAction action, const MouseEvent& event)
{
    const float scale = Scale();
    // Rounded the same way as the size, so that points and page share one pixel grid: 10.5 units
    // at scale 2 are pixel 21.
    host_->OnMouse(action, static_cast<int>(std::lround(event.position.x * scale)),
                   static_cast<int>(std::lround(event.position.y * scale)), PageButton(event.button));
}

// Focus is taken before the press is passed on, so that the keys typed after a click in the page
// come to this node.
bool TY_LUMOHTMLHostWin::UI_DoMouseDown(lumoui::ui::UI_Node& /*target*/, const MouseEvent& event)
{
    (void)UI_GainKeyboardFocus(lumoui::ui::FocusReason::kMouse);
    SendMouse(web::WebPage::MouseAction::Press, event);
    return true;
}

bool TY_LUMOHTMLHostWin::UI_DoMouseUp(lumoui::ui::UI_Node& /*target*/, const MouseEvent& event)
{
    SendMouse(web::WebPage::MouseAction::Release, event);
    return true;
}

bool TY_LUMOHTMLHostWin::UI_DoMouseMove(lumoui::ui::UI_Node& /*target*/, const MouseEvent& event)
{
    SendMouse(web::WebPage::MouseAction::Move, event);
    return true;
}

void TY_LUMOHTMLHostWin::SendKeyToPage(const KeyboardEvent& event)
{
    const std::uint32_t modifiers = PageModifiers(event.modifiers);
    if (event.type == KeyboardEvent::Type::kText) {
        // A typed character goes as its own key symbol: Latin-1 ones as they are, the others above 0x1000000.
        for (const char16_t c : event.text) {
            // Characters below 0x20 are skipped, since keys such as Tab and Return go by the table
            // in KeySymbolOf. Surrogate halves are skipped because neither is a character alone.
            if (c < 0x20 || (c >= 0xD800 && c <= 0xDFFF))
                continue;
            // For example, U+00E9 goes as 0xE9, and U+20AC as 0x10020AC.
            const std::uint32_t symbol = c < 0x100 ? c : 0x1000000u + c;
            // A text event has no release of its own, so each character is sent as a press and a
            // release together.
            host_->OnKey(symbol, true, modifiers);
            host_->OnKey(symbol, false, modifiers);
        }
        return;
    }
    // Keys outside the table are dropped here, because what they type arrives separately as a text
    // event. Any type other than key down counts as a release.
    if (const std::uint32_t symbol = KeySymbolOf(event.key))
        host_->OnKey(symbol, event.type == KeyboardEvent::Type::kKeyDown, modifiers);
}

TouchHelpHTMLHostWin::TouchHelpHTMLHostWin(lumoui::ui::UI_Node& parent)
    : TY_LUMOHTMLHostWin(
        parent, &TouchHelpHTMLHostWin::CreateHTMLHost,
        std::filesystem::path(TyTouchFrontisController::HelpPagePath("index.html")).parent_path().string())
{
    SetNodeId("Touch Help");
}

// Static because the base constructor calls it before this class is built. The callback may hold
// the node by reference, since the node owns the host.
std::unique_ptr<HTMLHost> TouchHelpHTMLHostWin::CreateHTMLHost(TY_LUMOHTMLHostWin& node)
{
    return std::make_unique<TouchHelpHTMLWindow>(&node, [&node] { node.Invalidate(); });
}

bool TouchHelpHTMLHostWin::UI_DoKeyboardEvent(lumoui::ui::UI_Node& /*target*/, const KeyboardEvent& event)
{
    if (event.CompareShortcut(kCloseHelpKey, 0)) {
        TyTouchFrontisController::ShowTouchHelp(false);
        return true;
    }
    SendKeyToPage(event);
    return true;
}
