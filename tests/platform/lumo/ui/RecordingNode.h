/*
 * Supplies a node that logs the mouse, keyboard and focus calls it gets, and helpers that build
 * the events a test sends into a tree. Nodes of one tree are handed the same vector, so the order
 * of its lines is the order in which the tree called them. The vector is held by reference and has
 * to outlive the nodes.
 */
#pragma once

#include "platform/lumo/ui/UI_RootNode.h"

#include <ostream>
#include <string>
#include <vector>

namespace lumocore::geom {
// GoogleTest finds this through argument-dependent lookup, so it belongs in the rectangle's own
// namespace; a failed comparison then prints the four numbers.
inline void PrintTo(const RectF& rect, std::ostream* out)
{
    *out << "{" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "}";
}
} // namespace lumocore::geom

namespace lumoui::ui {

/// A node that writes down, in one log that its tree shares, what it is told: "press a (3,4)".
class RecordingNode : public UI_Node {
public:
    RecordingNode(std::string name, std::vector<std::string>& log, RectF bounds = {})
        : name_(std::move(name))
        , log_(log)
    {
        SetNodeId(name_);
        SetBounds(bounds);
    }

    bool handles = false; ///< Answers that it handled the mouse and keyboard events it is given.
    int draws = 0;

    bool UI_DoMouseDown(UI_Node& target, const MouseEvent& event) override { return Note("press", target, event); }
    bool UI_DoMouseUp(UI_Node& target, const MouseEvent& event) override { return Note("release", target, event); }
    bool UI_DoMouseMove(UI_Node& target, const MouseEvent& event) override { return Note("move", target, event); }
    bool UI_DoMouseWheel(UI_Node& target, const MouseEvent& event) override { return Note("wheel", target, event); }
    bool UI_DoMouseDoubleClick(UI_Node& target, const MouseEvent& event) override
    {
        return Note("double", target, event);
    }
    void UI_DoMouseEnter(const MouseEvent&) override { log_.push_back("enter " + name_); }
    void UI_DoMouseLeave() override { log_.push_back("leave " + name_); }
    void UI_DoMouseCaptureLost() override { log_.push_back("lost " + name_); }
    bool UI_DoKeyboardEvent(UI_Node& target, const KeyboardEvent& event) override
    {
        const bool text = event.type == KeyboardEvent::Type::kText;
        // Text is logged as its first code unit and empty text as -1: "hi" ends the line in 104.
        // Other events log their key code.
        const int code = text ? (event.text.empty() ? -1 : int(event.text.front())) : event.key;
        log_.push_back((text ? "text " : "key ") + name_ + " for " + target.GetNodeId() + " " + std::to_string(code));
        return handles;
    }
    void UI_DoFocusChanged(bool focused) override
    {
        log_.push_back((focused ? "focus " : "blur ") + name_);
        UI_Node::UI_DoFocusChanged(focused);
    }

protected:
    void UI_DrawContent(Scrivet&) override { ++draws; }

private:
    bool Note(const char* what, UI_Node& target, const MouseEvent& event)
    {
        std::string line = std::string(what) + " " + name_;
        // The target is named only if it is another node: "press a (3,4)" is a's own press, "press
        // a for b (3,4)" one aimed at b that a was told of.
        if (&target != this)
            line += " for " + target.GetNodeId();
        line += " (" + std::to_string(int(event.position.x)) + "," + std::to_string(int(event.position.y)) + ")";
        log_.push_back(line);
        return handles;
    }

    std::string name_;
    std::vector<std::string>& log_;
};

inline MouseEvent Mouse(MouseEvent::Type type, PointF at, MouseButton button = MouseButton::kLeft)
{
    // A move carries no button, whatever the caller passed.
    return {.type = type, .position = at, .button = type == MouseEvent::Type::kMove ? MouseButton::kNone : button};
}

inline void Click(UI_RootNode& root, PointF at)
{
    root.DispatchMouseEvent(Mouse(MouseEvent::Type::kPress, at));
    root.DispatchMouseEvent(Mouse(MouseEvent::Type::kRelease, at));
}

inline KeyboardEvent KeyDown(int key, unsigned modifiers = kNoModifier)
{
    return {.type = KeyboardEvent::Type::kKeyDown, .key = key, .modifiers = modifiers};
}

} // namespace lumoui::ui
