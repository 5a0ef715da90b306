#pragma once
// What the widget tests share: an observer that records what its widgets tell, node naming, and left-button clicks.

#include "hostlib/observers/CObserver.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/lumo/ui/UI_RootNode.h"

#include <string>
#include <vector>

namespace widget_tests {

/// What an observer heard: the change, the protocol and the widget that sent it.
struct Heard {
    ClassID change;
    ZqIID protocol;
    WidgetID widget;
    friend bool operator==(const Heard&, const Heard&) = default;
};

/// Records every change it is told of, with the id of the widget that told it.
class RecordingObserver final : public CObserver {
public:
    using CObserver::CObserver;
    static constexpr auto kBoss = IdFromName<ClassID>("RecordingWidgetObserver");

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void*) override;

    std::vector<Heard> heard;
};

/// Gives the node the id that the widget factory reads its widget id from.
lumoui::IntrusivePtr<lumoui::ui::UI_Node> Named(lumoui::IntrusivePtr<lumoui::ui::UI_Node> node, std::string id);

/// Presses the left button at a point of the root, without moving there first.
void PressLeft(lumoui::ui::UI_RootNode& root, lumoui::PointF at);
void ReleaseLeft(lumoui::ui::UI_RootNode& root, lumoui::PointF at);
/// A press and release of the left button at one point.
void ClickLeft(lumoui::ui::UI_RootNode& root, lumoui::PointF at);
/// Moves the pointer to the point, as the user does before pressing.
void MoveTo(lumoui::ui::UI_RootNode& root, lumoui::PointF at);

} // namespace widget_tests
