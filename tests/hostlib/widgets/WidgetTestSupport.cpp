/*
 * Feeds synthetic left-button and pointer events straight into a root node, and keeps observer
 * notifications as values that tests can compare. The static boss registers the observer, so that
 * a test can create one by its class id.
 */
#include "tests/hostlib/widgets/WidgetTestSupport.h"

#include "hostlib/object_model/Registration.h"

namespace widget_tests {

using namespace lumoui;

namespace {
const BossClass kRecordingObserver{RecordingObserver::kBoss, {Implementation<RecordingObserver>()}};
} // namespace

void RecordingObserver::Update(ClassID change, ISubject* subject, ZqIID protocol, void*)
{
    const InterfacePtr<IControlView> view(subject);
    // A subject without a control view is still recorded, under kInvalidWidgetID, so no
    // notification goes missing from the count.
    heard.push_back({change, protocol, view ? view->GetWidgetID() : kInvalidWidgetID});
}

IntrusivePtr<ui::UI_Node> Named(IntrusivePtr<ui::UI_Node> node, std::string id)
{
    node->SetNodeId(std::move(id));
    return node;
}

void PressLeft(ui::UI_RootNode& root, PointF at)
{
    // `buttons` is the set held down during the event: the press includes the left button, while
    // the release leaves the set at its default.
    root.DispatchMouseEvent({.type = ui::MouseEvent::Type::kPress,
                             .position = at,
                             .button = ui::MouseButton::kLeft,
                             .clickCount = 1,
                             .buttons = unsigned(ui::MouseButton::kLeft)});
}

void ReleaseLeft(ui::UI_RootNode& root, PointF at)
{
    root.DispatchMouseEvent({.type = ui::MouseEvent::Type::kRelease, .position = at, .button = ui::MouseButton::kLeft});
}

void ClickLeft(ui::UI_RootNode& root, PointF at)
{
    PressLeft(root, at);
    ReleaseLeft(root, at);
}

void MoveTo(ui::UI_RootNode& root, PointF at)
{
    root.DispatchMouseEvent({.type = ui::MouseEvent::Type::kMove, .position = at});
}

} // namespace widget_tests
