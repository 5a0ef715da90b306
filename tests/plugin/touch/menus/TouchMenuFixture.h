#pragma once

// A document of the host's with three layers of frames, a layout selection of it that stands as the active selection,
// the host's commands behind the actions that the context menu performs, and the context menu made from its view
// resource in a palette of the touch window.

#include "host/documents/DocumentList.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/IControlView.h"
#include "platform/lumo/app/TouchContainer.h"
#include "tests/plugin/touch/TouchFixture.h"

class ICSBSelection;
class IDocument;
class ILayoutSelection;
class IObserver;

class TouchMenuTest : public testing::Test {
protected:
    TouchMenuTest();
    ~TouchMenuTest() override;

    /// A frame in front on the document's only layer.
    UIDRef Frame(float left);
    /// Makes the items the layout selection and tells its observers, as the host does at idle time.
    void Select(const UIDList& items);
    [[nodiscard]] UIDList Selected() const;
    /// The layer's page items, back to front.
    [[nodiscard]] UIDList LayerItems() const;
    [[nodiscard]] IDataBase* DataBase() const { return dataBase_; }
    [[nodiscard]] UIDRef Target() const;

    /// Opens the menu as a tap would: its palette shows and its observers attach.
    void OpenMenu();
    [[nodiscard]] bool IsMenuOpen() const { return palette_ && palette_->IsVisible(); }
    [[nodiscard]] InterfacePtr<IControlView> Widget(WidgetID widget) const;
    [[nodiscard]] lumoui::ui::UI_Node* Node(WidgetID widget) const;
    /// A click on the widget's control, by the mouse.
    void Click(WidgetID widget);
    static void Press(lumoui::ui::UI_Node& node, lumoui::PointF local);
    static void Move(lumoui::ui::UI_Node& node, lumoui::PointF local);
    static void Release(lumoui::ui::UI_Node& node, lumoui::PointF local);
    [[nodiscard]] bool Shown(WidgetID widget) const;
    [[nodiscard]] bool Enabled(WidgetID widget) const;

    TouchTestApp app_;
    bool initialized_;
    /// The host's folders are linked in: their registrations are this program's own.
    ExecutionContext context_;
    ApplicationMenus menus_;
    DocumentList* list_ = DocumentList::Get();
    IDocument* document_ = nullptr;
    IDataBase* dataBase_ = nullptr;
    InterfacePtr<ICSBSelection> csb_;
    InterfacePtr<IControlView> wrapper_;
    InterfacePtr<IControlView> menu_;
    lumocore::IntrusivePtr<lumoworkspace::sharedui::UI_TouchContainerInterface> container_;
    TY_UI_TouchPalette* palette_ = nullptr;
};
