#pragma once

#include "libs/scripting_ui/TitleLayout.h"
#include "libs/scripting_ui/UIElementInterface.h"
#include "libs/scripting_ui/UIWidget.h"
#include "libs/scripting_ui/UIWidgetDrawing.h"
#include "libs/scripting_ui/UIWidgetGState.h"
#include "libs/scripting_ui/UIWidgetInterfaces.h"

#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/ui/UI_Node.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace lumoui::controls {
class RadioGroup;
class TreeModel;
} // namespace lumoui::controls
namespace lumoui::scrivet {
class Scrivet;
}
class VeltTitleNode;

/// The platform widget of a script's element in the reference host: one of our framework's controls, placed in the
/// node of the parent element's widget. What the element puts reaches the control, and what the user does with the
/// control comes back to the element as a changed property and a call of its handler ("onClick", "onChanging",
/// "onChange").
class VeltControlWidget : public Velt::UIWidget {
public:
    /// What the control is, by the element class it serves.
    enum class Kind {
        kPanel,
        kButton,
        kCheckBox,
        kRadioButton,
        kLabel,
        kTextField,
        kSlider,
        kProgressBar,
        kImage,
        kListBox,
        kDropDown,
        kTreeView,
        /// A custom element: what its script draws.
        kCustom,
        /// An item of a list: a row of its list's control, with no control of its own.
        kListItem,
    };

    VeltControlWidget(Velt::ElementBase* element, Kind kind);
    ~VeltControlWidget() override;

    /// The creator of the widget of an element class ("Button", "StaticText", "Group"...), or null for a class
    /// that has no control here.
    [[nodiscard]] static Velt::WidgetCreator creatorFor(const JqCore::String& className);

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] lumoui::ui::UI_Node& node() const { return *node_; }

    [[nodiscard]] void* getNativeObject() const override { return node_.get(); }
    /// A list, drop-down or tree shows the texts of its items as its rows.
    [[nodiscard]] bool showsItems() const
    {
        return kind_ == Kind::kListBox || kind_ == Kind::kDropDown || kind_ == Kind::kTreeView;
    }
    /// The items changed in number, order or text: the rows are made anew, the selection kept.
    void itemsChanged();
    /// The drawing interface, kind 0, of a custom element, and of a titled control for its title.
    [[nodiscard]] void* getInterface(int kind) override;
    /// Each widget has drawing attributes of its own.
    [[nodiscard]] Velt::UIWidgetGState* getGState() override;
    /// The control leaves the screen with the element that it served.
    void invalidate() override;
    void getPreferredSize(std::uint32_t& width, std::uint32_t& height) override;
    /// The room the control needs outside its rectangle, which the layout keeps free: none, since our controls draw
    /// their focus rings within their bounds.
    void getWidgetBounds(JqCore::Rect& bounds) override;
    void getWindowRelativeBounds(JqCore::Rect& bounds) override;
    [[nodiscard]] bool isActive() override;
    void setActive(bool active) override;
    void getBounds(JqCore::Rect& bounds) override;
    void setBounds(const JqCore::Rect& bounds) override;
    [[nodiscard]] bool isEnabled() override;
    void setEnabled(bool enabled) override;
    JqCore::String& getHelpTip(JqCore::String& out) override;
    void setHelpTip(const JqCore::String& tip) override;
    [[nodiscard]] bool getBoolValue() override;
    void setBoolValue(bool value) override;
    JqCore::String& getText(JqCore::String& out) override;
    void setText(const JqCore::String& text) override;
    /// A control of a class with a title (a drop-down, slider...) shows it in a node of its own beside, above or
    /// over it, as the element's titleLayout places it; other controls take their title as their text.
    JqCore::String& getTitle(JqCore::String& out) override;
    void setTitle(const JqCore::String& title) override;
    void setTitleLayout(JqCore::LiveObject* layout) override;
    /// The node of the title; null for a control that has none.
    [[nodiscard]] lumoui::ui::UI_Node* titleNode() const;
    /// Draws the title on the title node's drawing context, through the drawing interface.
    void drawTitle(lumoui::scrivet::Scrivet& context);
    void getValues(double& value, double& minValue, double& maxValue) override;
    void setValues(double value, double minValue, double maxValue) override;
    /// A scroll bar's arrow-key and page steps.
    void getScrollDeltas(double& stepDelta, double& jumpDelta) override;
    void setScrollDeltas(double stepDelta, double jumpDelta) override;
    /// A label stands its lines by the justification; other controls keep it, as a button keeps its title centred.
    JqCore::String& getJustify(JqCore::String& out) override;
    void setJustify(const JqCore::String& justify) override;
    /// An edit field's selection, in characters.
    void getTextSelection(std::uint32_t& start, std::uint32_t& end) override;
    void setTextSelection(std::uint32_t start, std::uint32_t end) override;
    [[nodiscard]] bool isVisible() override;
    void setVisible(bool visible) override;
    /// An image shows its picture (state 0), an icon button shows it before its title, and a custom element keeps
    /// it for its script to draw.
    void setImage(Velt::UIImage* image) override;
    /// "onClick" clicks a button as the user would; other events call the element's handler of that name.
    void notify(const JqCore::String& eventName, const JqCore::Array& args) override;
    using UIWidget::notify;

private:
    /// The geometry of the title and the control within the element's bounds; it moves the two nodes.
    class Title final : public Velt::TitleLayoutManager {
    public:
        explicit Title(VeltControlWidget& owner);
        void applyTitleRect(const JqCore::Rect& rect) override;
        void applyControlRect(const JqCore::Rect& rect) override;

    private:
        VeltControlWidget& owner_;
    };

    /// The node leaves its parent's; a tabbed panel shows what pages remain.
    void leaveParent();
    /// The control's own preferred size, without its title.
    void controlPreferredSize(std::uint32_t& width, std::uint32_t& height);
    /// Lays the title and the control out again in the element's bounds, once it has any.
    void placeTitle();
    /// The title as the title layout measures and draws it.
    [[nodiscard]] JqCore::String shownTitle() const;
    /// Measures the title as its node shows it.
    void measureTitle(const JqCore::String& shown);
    /// The list capability: items are the list element's items, in order (for a tree, every level's), shown as
    /// rows of the control; one of them may be selected.
    class ItemList : public Velt::UIWidgetListInterface {
    public:
        explicit ItemList(VeltControlWidget& owner)
            : owner_(owner)
        {
        }
        void getItemSize(std::uint32_t& width, std::uint32_t& height) override;
        void setItemSize(std::uint32_t width, std::uint32_t height) override;
        bool getSelection(JqCore::SimpleArray& out) override;
        bool setSelection(const JqCore::SimpleArray& items) override;
        void revealItem(Velt::UIWidget* itemWidget) override;
        void itemInserted(Velt::UIWidget* itemWidget, int index) override;
        void itemRemoved(Velt::UIWidget* itemWidget, bool flag) override;
        [[nodiscard]] bool isItemSelected(Velt::ElementBase* item) override;
        [[nodiscard]] bool isItemExpanded(Velt::ElementBase* item) override;
        void setItemExpanded(Velt::ElementBase* item, bool expanded) override;
        void itemChanged(Velt::ElementBase* item) override;

    private:
        VeltControlWidget& owner_;
    };

    /// The items in row order: a list's items, or a tree's items depth first.
    [[nodiscard]] std::vector<Velt::ElementBase*> items() const;
    [[nodiscard]] std::optional<std::size_t> selectedRow() const;
    /// Selects the row of `item` (none for null); whether the selection changed.
    bool selectItem(Velt::ElementBase* item);
    void makeNode();
    void connect();
    /// The user changed the property: the element reads it anew, then hears of it.
    void userChanged(std::uint32_t id, const char* handler);

    Kind kind_;
    std::unique_ptr<Velt::UIWidgetGState> state_;
    std::unique_ptr<Velt::UIWidgetDrawingInterface> drawing_;
    lumocore::IntrusivePtr<lumoui::ui::UI_Node> node_;
    /// The radio buttons among this panel's children share one group.
    std::shared_ptr<lumoui::controls::RadioGroup> radioGroup_;
    /// The range a script gave a progress bar, which itself goes from 0 to 1.
    std::pair<double, double> barRange_{0, 100};
    JqCore::String justify_{u"left"};
    /// The caption of a panel or tab, which our plain nodes do not draw.
    JqCore::String caption_;
    std::unique_ptr<ItemList> itemList_;
    std::shared_ptr<lumoui::controls::TreeModel> treeModel_;
    /// The element of each row of the tree model, in model order.
    std::vector<std::pair<const void*, Velt::ElementBase*>> treeItems_;
    /// Set while rows are made anew, so that the control's own selection change is not the user's.
    bool rebuilding_ = false;
    std::unique_ptr<Title> title_;
    lumocore::IntrusivePtr<VeltTitleNode> titleNode_;
    JqCore::String titleText_;
    /// The element's bounds, which hold both the title and the control; set once the layout placed it.
    std::optional<JqCore::Rect> frame_;
};

/// The widget of a list item: the item shows as a row of its list's control, which it tells when its text, its
/// picture or whether it is enabled changes. It keeps what the element gives it that a row has no use for.
class VeltListItemWidget : public Velt::UIWidget {
public:
    explicit VeltListItemWidget(Velt::ElementBase* element);
    ~VeltListItemWidget() override;

    [[nodiscard]] void* getInterface(int kind) override;
    void getPreferredSize(std::uint32_t& width, std::uint32_t& height) override;
    /// A row needs no room outside itself.
    void getWidgetBounds(JqCore::Rect& bounds) override { bounds = JqCore::Rect{}; }
    void getBounds(JqCore::Rect& bounds) override { bounds = bounds_; }
    void setBounds(const JqCore::Rect& bounds) override { bounds_ = bounds; }
    [[nodiscard]] bool isEnabled() override { return enabled_; }
    /// A disabled item's row is dimmed, and the user cannot choose it.
    void setEnabled(bool enabled) override;
    [[nodiscard]] bool isVisible() override { return visible_; }
    void setVisible(bool visible) override { visible_ = visible; }
    JqCore::String& getText(JqCore::String& out) override { return out = text_; }
    void setText(const JqCore::String& text) override;
    void setImage(Velt::UIImage* image) override;
    /// The picture that the item's row shows before its text, or null.
    [[nodiscard]] lumoui::scrivet::ImageInterface* picture() const { return picture_.get(); }
    JqCore::String& getJustify(JqCore::String& out) override { return out = justify_; }
    void setJustify(const JqCore::String& justify) override { justify_ = justify; }
    [[nodiscard]] bool canFocus() override { return false; }

private:
    std::unique_ptr<Velt::UIWidgetListItemInterface> item_;
    lumocore::IntrusivePtr<lumoui::scrivet::ImageInterface> picture_;
    JqCore::String text_;
    JqCore::String justify_{u"left"};
    JqCore::Rect bounds_;
    bool enabled_ = true;
    bool visible_ = true;
};
