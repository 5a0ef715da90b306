/*
 * Draws a closed drop-down and runs the list it opens. Open builds fresh rows and dividers from
 * the items and hands them to a popup; a tapped row passes its index to ChooseItem, which closes
 * the list, sets the value and tells the listener. Arrow keys and the wheel reach ChooseItem
 * through Step, without opening the list. SetValue changes the value silently. Menus differ
 * through the virtual methods: RechoosingChanges turns stepping off and lets the same item be
 * chosen twice in a row.
 */
#include "platform/lumo/controls/touch/UI_TouchPopup.h"

#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/pictures/ControlIcons.h"
#include "platform/lumo/controls/popups/Popup.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <algorithm>
#include <cmath>

namespace lumoui::controls {

using theme::ColorRole;
namespace keys = ui::keys;

namespace {

// Compared with an item's whole text, so "-" divides while "- " or "-5" is an ordinary row.
constexpr char16_t kDivider[] = u"-";
/// The least room for the text of a drop-down, in grid steps.
constexpr float kLeastTextSpacings = 24;

/// One row of the open list: its text as a label, so that it reads as what it says, and the whole row to tap.
class PopupRow final : public ButtonBase {
public:
    PopupRow(const std::u16string& text, bool chosen, float height)
        : label_(MakeRef<Label>(text))
        , chosen_(chosen)
        , height_(height)
    {
        AddChild(label_);
    }

    SizeF GetPreferredSize() const override
    {
        // The same inset of three grid steps on both sides as in UI_DoBoundsChanged; change them
        // together, or the label no longer fits at its own width.
        return {label_->GetPreferredSize().width + 2 * Metrics().Spacing(3), height_};
    }
    bool ShowsHover() const override { return true; }

protected:
    void UI_DoBoundsChanged() override
    {
        const float inset = Metrics().Spacing(3);
        const float height = label_->GetPreferredSize().height;
        // Centred by height. In a row narrower than its two insets the label gets width 0, not a
        // negative one.
        label_->SetBounds(
            {inset, (GetBounds().height - height) / 2, std::max(0.f, GetBounds().width - 2 * inset), height});
    }
    void UI_DrawContent(Scrivet& context) override
    {
        // Pressed wins over hovered, and both win over the mark of the chosen row. A disabled row
        // shows neither of the first two.
        const ControlLook look = GetLook();
        if (look.enabled && (look.pressed || look.hovered))
            context.FillRect(GetLocalBounds(), Color(look.pressed ? ColorRole::kPressedFill : ColorRole::kHoverFill));
        else if (chosen_)
            context.FillRect(GetLocalBounds(), Color(ColorRole::kSelection));
    }

private:
    IntrusivePtr<Label> label_;
    bool chosen_;
    float height_;
};

/// A divider between rows of the open list.
class PopupDivider final : public Control {
public:
    SizeF GetPreferredSize() const override { return {0, Metrics().Spacing(2)}; }

protected:
    void UI_DrawContent(Scrivet& context) override
    {
        const RectF bounds = GetLocalBounds();
        // Whole units keep the one-unit line from falling between two: a height of 9 puts it at 4,
        // not 4.5.
        const float y = std::floor(bounds.height / 2);
        context.FillRect({bounds.x + Metrics().Spacing(1), y, bounds.width - 2 * Metrics().Spacing(1), 1},
                         Color(ColorRole::kOutline));
    }
};

/// The rows one below another, each as wide as the widest.
class PopupList final : public Control {
public:
    explicit PopupList(float maximumWidth)
        : maximumWidth_(maximumWidth)
    {
    }

    SizeF GetPreferredSize() const override
    {
        float width = 0;
        float height = 0;
        for (const auto& child : GetChildren()) {
            const SizeF size = PreferredSizeOf(*child);
            width = std::max(width, size.width);
            height += size.height;
        }
        // Rows of 180 and 260 make a list 260 wide, or 200 where the maximum is 200.
        // UI_DoBoundsChanged then gives each row the list's width, not its own.
        if (maximumWidth_ > 0)
            width = std::min(width, maximumWidth_);
        return {width, height};
    }

protected:
    void UI_DoBoundsChanged() override
    {
        float y = 0;
        for (const auto& child : GetChildren()) {
            const float height = PreferredSizeOf(*child).height;
            child->SetBounds({0, y, GetBounds().width, height});
            y += height;
        }
    }

private:
    float maximumWidth_;
};

} // namespace

UI_Popup::UI_Popup() = default;

UI_Popup::~UI_Popup()
{
    Close();
}

void UI_Popup::AddItem(std::u16string text)
{
    items_.push_back({std::move(text), true});
    Invalidate();
}

void UI_Popup::DeleteAllItems()
{
    // Closed first, because the rows of an open list carry indexes into the items that go away
    // here.
    Close();
    items_.clear();
    value_ = kNoValue;
    Invalidate();
}

std::u16string UI_Popup::GetItemString(std::int32_t index) const
{
    return index >= 0 && index < GetItemCount() ? items_[static_cast<std::size_t>(index)].text : std::u16string();
}

void UI_Popup::SetItemString(std::int32_t index, std::u16string text)
{
    if (index < 0 || index >= GetItemCount())
        return;
    items_[static_cast<std::size_t>(index)].text = std::move(text);
    Invalidate();
}

void UI_Popup::EnableItem(std::int32_t index, bool enabled)
{
    if (index >= 0 && index < GetItemCount())
        items_[static_cast<std::size_t>(index)].enabled = enabled;
}

bool UI_Popup::IsItemEnabled(std::int32_t index) const
{
    return index >= 0 && index < GetItemCount() && items_[static_cast<std::size_t>(index)].enabled;
}

bool UI_Popup::IsChoosable(std::int32_t index) const
{
    return IsItemEnabled(index) && GetItemString(index) != kDivider;
}

void UI_Popup::SetValue(std::int32_t index)
{
    // Checks the range only: code may set a disabled item or a divider, which ChooseItem would
    // turn down.
    value_ = index >= 0 && index < GetItemCount() ? index : kNoValue;
    Invalidate();
}

void UI_Popup::ChooseItem(std::int32_t index)
{
    // Checked again here because rows take their state when the list opens, and an item may have
    // been disabled since.
    if (!IsChoosable(index))
        return;
    // Before the comparison below, so that tapping the item already chosen still closes the list,
    // though nobody is told.
    Close();
    if (index == value_ && !RechoosingChanges())
        return;
    SetValue(index);
    // The listener may take the control down.
    const IntrusivePtr<UI_Popup> keep(this);
    // The copy of the shared pointer keeps the function alive while it runs, even if the listener
    // installs another one meanwhile.
    if (const auto changed = changed_; changed && *changed)
        (*changed)(ControlChangedMessage{this});
}

bool UI_Popup::IsOpen() const
{
    return popup_ && popup_->IsOpen();
}

void UI_Popup::Open()
{
    if (IsOpen() || items_.empty())
        return;
    auto list = MakeRef<PopupList>(popupMaximumWidth_);
    for (std::int32_t index = 0; index < GetItemCount(); ++index) {
        // A divider uses up an index too, so each row's index is its place in the items, which is
        // what ChooseItem expects.
        const std::u16string& text = items_[static_cast<std::size_t>(index)].text;
        if (text == kDivider) {
            list->AddChild(MakeRef<PopupDivider>());
            continue;
        }
        // A menu marks no row as chosen, since its items are commands and not a state.
        auto row = MakeRef<PopupRow>(text, index == value_ && !RechoosingChanges(), ItemHeight());
        row->UI_SetDisabled(!IsItemEnabled(index));
        // Weak, so that a row neither keeps the control alive nor calls into one that is gone.
        const WeakPtr<UI_Popup> self(this);
        row->SetOnActivate([self, index] {
            if (auto* popup = self.get())
                popup->ChooseItem(index);
        });
        list->AddChild(row);
    }
    list->SetBounds({0, 0, list->GetPreferredSize().width, list->GetPreferredSize().height});
    popup_ = MakeRef<Popup>(list);
    const WeakPtr<UI_Popup> self(this);
    // The face is drawn pressed while the list is open, so it needs a redraw when the list closes
    // by whatever way.
    popup_->SetOnClose([self] {
        if (auto* popup = self.get())
            popup->Invalidate();
    });
    (void)popup_->Open(*this);
    Invalidate();
}

void UI_Popup::Close()
{
    if (popup_)
        popup_->Close();
}

void UI_Popup::Step(int direction)
{
    // With items A, "-", B and value 0, a step down passes the divider at 1 and chooses 2. It
    // stops at the ends without wrapping. From no value (-1) a step down begins at 0, while a step
    // up begins at -2 and does nothing.
    for (std::int32_t index = value_ + direction; index >= 0 && index < GetItemCount(); index += direction) {
        if (IsChoosable(index)) {
            ChooseItem(index);
            return;
        }
    }
}

bool UI_Popup::UI_DoKeyboardEvent(UI_Node& target, const KeyboardEvent& event)
{
    // Modifiers must match exactly, so Shift+Down goes to the base class, as does every key while
    // the list is open.
    if (event.type == KeyboardEvent::Type::kKeyDown && !IsOpen()) {
        if ((event.modifiers == ui::kAlt && event.key == keys::kDown)
            || (event.modifiers == 0 && event.key == keys::kF4)) {
            Open();
            return true;
        }
        if (event.modifiers == 0 && (event.key == keys::kUp || event.key == keys::kDown) && !RechoosingChanges()) {
            // The key counts as handled even when no item is left in that direction.
            Step(event.key == keys::kUp ? -1 : 1);
            return true;
        }
    }
    return ButtonBase::UI_DoKeyboardEvent(target, event);
}

bool UI_Popup::UI_DoMouseWheel(UI_Node& target, const MouseEvent& event)
{
    if (!allowMouseScroll_ || RechoosingChanges() || IsOpen() || event.wheelY == 0)
        return ButtonBase::UI_DoMouseWheel(target, event);
    // Turning the wheel up goes to the item before, as the Up key does.
    Step(event.wheelY > 0 ? -1 : 1);
    return true;
}

float UI_Popup::ItemHeight() const
{
    return Metrics().controlHeight;
}

SizeF UI_Popup::GetPreferredSize() const
{
    // Measures every item, not just the shown one, so that the width stays put as the value
    // changes. A menu shows only its title and measures nothing else.
    float widest = std::ceil(scrivet::MeasureText(ShownText(), BodyFont()).width);
    if (!RechoosingChanges())
        for (const auto& item : items_)
            widest = std::max(widest, std::ceil(scrivet::MeasureText(item.text, BodyFont()).width));
    // Empty, or with short entries, it keeps room for a name, so that it still reads as a list to open.
    widest = std::max(widest, Metrics().Spacing(kLeastTextSpacings));
    // Two grid steps before the text and six after it: four for the arrow, one to its right and
    // one spare between text and arrow, as UI_DrawContent places them.
    return {widest + Metrics().Spacing(2) + Metrics().Spacing(6), std::max(Metrics().controlHeight, ItemHeight())};
}

void UI_Popup::UI_DrawContent(Scrivet& context)
{
    const RectF face = GetLocalBounds();
    const float radius = Metrics().cornerRadius;
    context.FillRect(face, IsOpen() ? Color(ColorRole::kPressedFill) : FaceColor(), radius);
    context.FrameRect(face, Color(ColorRole::kOutline), radius);
    const float side = Metrics().Spacing(4);
    const RectF arrow{face.Right() - side - Metrics().Spacing(1), face.y + (face.height - side) / 2, side, side};
    DrawControlIcon(context, ControlIcon::kChevronDown, arrow, InkColor());
    context.DrawText(ShownText(), RectF::FromEdges(Metrics().Spacing(2), 0, arrow.x, face.height), BodyFont(),
                     InkColor());
}

UI_TouchMenu::UI_TouchMenu(std::u16string title)
    : title_(std::move(title))
{
}

void UI_TouchMenu::SetTitle(std::u16string title)
{
    title_ = std::move(title);
    Invalidate();
}

} // namespace lumoui::controls
