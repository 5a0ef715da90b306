#pragma once

#include "platform/lumo/app/TabCreator.h"
#include "platform/lumo/app/TopLevelWindow.h"

#include <map>

namespace nalu::workspace {

using lumocore::IntrusivePtr;
using lumocore::WeakPtr;

/// The windows of the application and the panels laid out in them. Its children are its top-level windows; the main
/// one is made by CreateMainWindow and stays until the application ends.
class Workspace : public lumoui::ui::UI_Node {
public:
    Workspace() = default;

    /// Makes the main window and adds it to the children.
    virtual void CreateMainWindow() = 0;

    void ChildPushBack(IntrusivePtr<lumoui::ui::UI_Node> child) { AddChild(std::move(child)); }
    /// A child asks to leave; it may be gone already. The workspace keeps its main window.
    virtual void ChildRequestRemove(const WeakPtr<lumoui::ui::UI_Node>& child);

    /// The main window; null before CreateMainWindow and after it was removed.
    [[nodiscard]] lumoworkspace::workspace::TopLevelWindow* GetMainWindow() const;

    /// A later creator of the same type replaces the earlier one.
    void RegisterTabCreator(IntrusivePtr<lumoworkspace::workspace::TabCreator> creator);
    /// Null when no creator knows the type, or it made nothing.
    [[nodiscard]] IntrusivePtr<lumoui::ui::UI_Node> CreateTab(std::string_view tabType, std::string_view first,
                                                              std::string_view second);

protected:
    /// Takes the child out as any container would.
    void RemoveContainerChild(const WeakPtr<lumoui::ui::UI_Node>& child);

private:
    std::map<std::string, IntrusivePtr<lumoworkspace::workspace::TabCreator>, std::less<>> tabCreators_;
};

} // namespace nalu::workspace
