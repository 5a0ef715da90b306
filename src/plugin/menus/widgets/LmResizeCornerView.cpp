/*
 * Draws a window's resize corner and turns mouse drags on it into window sizes. Init and a reading
 * ReadWrite both end in CommonInit, which stores the application's hand-over in the receiver on
 * the same boss. HandleMouse fetches it from there for each event; without it the corner still
 * draws but starts no drag. A press records the starting point and size in drag_, moves resize
 * from that record, and the release resizes once more and clears it.
 */
#include "plugin/menus/widgets/LmResizeCornerView.h"

#include "hostlib/appearance/IInterfaceColors.h"
#include "hostlib/cursors/ICursorMgr.h"
#include "hostlib/cursors/IResizeCornerHandOver.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/panels/IResizeCornerReceiver.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/input/Input.h"
#include "plugin/menus/widgets/ViewObjectEntries.h"

using lumoui::ui::MouseButton;
using lumoui::ui::MouseEvent;

namespace {

/// The interface colour of the corner's ground.
constexpr std::int32_t kBackgroundColor = 3;

} // namespace

LmResizeCornerView::~LmResizeCornerView() = default;

void LmResizeCornerView::Init(WidgetID widget, const ZqRect& frame, ResourceID resource)
{
    LmIconSuiteView::Init(widget, frame, resource);
    CommonInit();
}

void LmResizeCornerView::ReadWrite(IZqStream& stream, ImplementationID implementation)
{
    LmIconSuiteView::ReadWrite(stream, implementation);
    // Writing changes nothing in the view, so only a read needs the set-up again.
    if (stream.IsReading())
        CommonInit();
}

void LmResizeCornerView::DrawUnselected(lumoui::scrivet::Scrivet& context)
{
    const ZqRect frame = GetInnerContentFrame();
    ZqRGBColor color{};
    if (const auto colors = FromSession<IInterfaceColors>())
        colors->GetInterfaceColor(kBackgroundColor, color);
    // The fill is opaque and goes first; drawn after the base, it would cover the icon.
    context.FillRect({float(frame.left), float(frame.top), float(frame.Width()), float(frame.Height())},
                     {float(color.red), float(color.green), float(color.blue), 1});
    LmIconSuiteView::DrawUnselected(context);
}

// The base's set-up is not run: the corner has no state of its own to reset.
void LmResizeCornerView::CommonInit()
{
    const auto cursors = FromApplication<ICursorMgr>();
    const auto handOver = FromApplication<IResizeCornerHandOver>();
    const InterfacePtr<IResizeCornerReceiver> receiver(this);
    // The cursor manager is only checked for here: without it no hand-over is stored, and the
    // corner then ignores the mouse. The icon is loaded either way.
    if (cursors && handOver && receiver)
        receiver->SetHandOver(handOver.get());
    LoadIconW(GetRsrcID(), GetRsrcPluginID());
}

// Null as soon as one link from node to window host is missing. GetResizableSize answers an empty
// size for null, so a press then starts no drag.
HWND LmResizeCornerView::Window() const
{
    const auto* node = Get_UI_Node();
    const auto* root = node ? node->GetRootNode() : nullptr;
    const auto* host = root ? lumoui::ui::UI_WindowHost::FromRoot(*root) : nullptr;
    return host ? host->GetWindow() : nullptr;
}

void LmResizeCornerView::ShowCursor(const MouseEvent& event)
{
    const InterfacePtr<IResizeCornerReceiver> receiver(this);
    IResizeCornerHandOver* handOver = receiver ? receiver->GetHandOver() : nullptr;
    const auto cursors = FromApplication<ICursorMgr>();
    if (!handOver || !cursors)
        return;
    POINT screen{};
    GetCursorPos(&screen);
    cursors->SetCursor(handOver, this, screen, event.modifiers);
}

bool LmResizeCornerView::HandleMouse(const MouseEvent& event)
{
    // The base sees every event first, but its answer is dropped; the result tells only whether
    // the corner used the event.
    LmIconSuiteView::HandleMouse(event);
    const InterfacePtr<IResizeCornerReceiver> receiver(this);
    IResizeCornerHandOver* handOver = receiver ? receiver->GetHandOver() : nullptr;
    if (!handOver)
        return false;
    switch (event.type) {
    case MouseEvent::Type::kPress: {
        if (event.button != MouseButton::kLeft || GetState() == State::kDisabled)
            return false;
        const SIZE size = handOver->GetResizableSize(Window());
        // An empty size means there is no window to resize or its bounds could not be read.
        if (size.cx <= 0 || size.cy <= 0)
            return false;
        Drag drag;
        drag.size = size;
        // Screen coordinates, because the corner itself moves as its window grows.
        GetCursorPos(&drag.pressedAt);
        drag_ = drag;
        ShowCursor(event);
        return true;
    }
    case MouseEvent::Type::kMove:
        ShowCursor(event);
        if (!drag_)
            return false;
        // The button came up where the corner did not see it.
        if (!(event.buttons & unsigned(MouseButton::kLeft))) {
            drag_.reset();
            return false;
        }
        // A move with the left button held resizes just as a release does, so the window follows
        // the mouse.
        [[fallthrough]];
    case MouseEvent::Type::kRelease: {
        if (!drag_)
            return false;
        POINT now{};
        GetCursorPos(&now);
        // Measured from the press, not from the last move, so the hand-over's minimum size causes
        // no drift. Pressed at x 800 on a window 500 wide, x 830 gives 530; x 500 asks for 200 and
        // gets 320; back at 830 it is 530 again.
        handOver->ResizeWindow(
            Window(), {drag_->size.cx + (now.x - drag_->pressedAt.x), drag_->size.cy + (now.y - drag_->pressedAt.y)});
        // Cleared only after the last resize, which still reads the starting point and size.
        if (event.type == MouseEvent::Type::kRelease)
            drag_.reset();
        return true;
    }
    default:
        return false;
    }
}

namespace {

/// The corner's hold on the hand-over; the application outlives every corner.
class ResizeCornerReceiver final : public CZqUnknown<IResizeCornerReceiver> {
public:
    using CZqUnknown::CZqUnknown;

    void SetHandOver(IResizeCornerHandOver* handOver) override { handOver_ = handOver; }
    [[nodiscard]] IResizeCornerHandOver* GetHandOver() const override { return handOver_; }

private:
    // Null until CommonInit stores one; HandleMouse and ShowCursor check for that.
    IResizeCornerHandOver* handOver_ = nullptr;
};

constexpr ImplementationOf<IControlView> kLmResizeCornerViewImpl{91173};
constexpr ImplementationOf<IResizeCornerReceiver> kResizeCornerReceiverImpl{"ResizeCornerReceiver"};

const RegisteredImplementation kLmResizeCornerViewRecord(ImplementationFactory{
    .id = kLmResizeCornerViewImpl,
    .create = [](IZqUnknown* boss) -> IZqUnknown* {
        // A failed allocation gives null instead of throwing.
        return static_cast<IControlView*>(new (std::nothrow) LmResizeCornerView(boss));
    },
    .destroy = &DestroyViewObject,
    .size = [] { return sizeof(LmResizeCornerView); },
    .readWrite = &ReadWriteViewObject,
});
REGISTER_IMPLEMENTATION(ResizeCornerReceiver, kResizeCornerReceiverImpl);

// View and receiver sit on one boss, which is how the view finds its receiver by querying itself.
const BossClass kLmResizeCornerClass{
    kLmResizeCornerBoss, kWidgetBoss, {kLmResizeCornerViewImpl, kResizeCornerReceiverImpl}};

} // namespace
