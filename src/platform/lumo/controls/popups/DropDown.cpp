/*
 * Keeps the choices with at most one of them chosen, and shows them in a ListView inside a Popup
 * that is built afresh on each opening. The enabled flags, separators and pictures are separate
 * vectors matched to the choices by index, and the last two may be shorter than the choices.
 * Setting the choices resets all three, so they have to be set after it. A click in the list and
 * the arrow keys go through ChooseByUser, which calls the change handler; Choose, called by the
 * program, does not.
 */
#include "platform/lumo/controls/popups/DropDown.h"

#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/pictures/ControlIcons.h"
#include "platform/lumo/controls/popups/Popup.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <algorithm>
#include <cmath>

namespace lumoui::controls {

using theme::ColorRole;
namespace keys = ui::keys;

namespace {
constexpr int kLongestList = 10;
} // namespace

IntrusivePtr<ListView> MakeChoiceList(const std::vector<std::u16string>& choices, float width)
{
    auto list = MakeRef<ListView>(choices);
    // No choices still give a list one row high, and 25 choices give 10 rows.
    list->SetVisibleRowCount(std::clamp(int(choices.size()), 1, kLongestList));
    list->SetChoosesOnClick(true);
    list->SetBounds({0, 0, width, list->GetPreferredSize().height});
    return list;
}

DropDown::DropDown(std::vector<std::u16string> choices)
    : choices_(std::move(choices))
    , enabled_(choices_.size(), true)
{
    if (!choices_.empty())
        chosen_ = 0;
}

DropDown::~DropDown()
{
    // Closing takes the list off the screen and out of the event filters now, without waiting for
    // the last reference to the pop-up to go.
    if (popup_)
        popup_->Close();
}

void DropDown::SetChoices(std::vector<std::u16string> choices)
{
    choices_ = std::move(choices);
    // These belong to the old choices by index and would mark the wrong ones if they stayed.
    enabled_.assign(choices_.size(), true);
    separators_.clear();
    pictures_.clear();
    // An index that still fits is kept, even if another text now stands there. With 4 chosen and
    // three new choices, it becomes 0. The change handler is not told.
    if (chosen_ && *chosen_ >= choices_.size())
        chosen_ = choices_.empty() ? std::nullopt : std::optional<std::size_t>(0);
    UpdateOpenList();
    Invalidate();
}

void DropDown::SetChoicePictures(std::vector<IntrusivePtr<scrivet::ImageInterface>> pictures)
{
    pictures_ = std::move(pictures);
    UpdateOpenList();
    Invalidate();
}

void DropDown::SetChoiceSeparators(std::vector<bool> separators)
{
    separators_ = std::move(separators);
    UpdateOpenList();
    Invalidate();
}

ListView* DropDown::OpenList() const
{
    return IsOpen() ? dynamic_cast<ListView*>(&popup_->GetContent()) : nullptr;
}

void DropDown::UpdateOpenList()
{
    // A closed drop-down needs no update, since Open copies the current state into a new list.
    ListView* list = OpenList();
    if (!list)
        return;
    list->SetItems(choices_);
    list->SetRowsEnabled(enabled_);
    list->SetRowSeparators(separators_);
    list->SetRowPictures(pictures_);
    list->SelectRow(chosen_);
}

void DropDown::Choose(std::optional<std::size_t> index)
{
    // An index out of range is ignored, while nullopt clears the choice and brings the title back
    // to the face. Disabled choices are accepted here; only ChooseByUser refuses them.
    if (index && *index >= choices_.size())
        return;
    chosen_ = index;
    Invalidate();
}

void DropDown::SetChoiceEnabled(std::size_t index, bool enabled)
{
    if (index >= choices_.size())
        return;
    enabled_.resize(choices_.size(), true);
    enabled_[index] = enabled;
    if (ListView* list = OpenList())
        list->SetRowsEnabled(enabled_);
}

bool DropDown::IsChoiceEnabled(std::size_t index) const
{
    // A separator can't be chosen even if its flag says enabled, and an index past the end of the
    // flags counts as enabled.
    return index < choices_.size() && !IsChoiceSeparator(index) && (index >= enabled_.size() || enabled_[index]);
}

std::optional<std::size_t> DropDown::NextChoosable(bool down) const
{
    // With nothing chosen, Up and Down both start at the first choice that can be chosen.
    if (!chosen_) {
        for (std::size_t i = 0; i < choices_.size(); ++i)
            if (IsChoiceEnabled(i))
                return i;
        return std::nullopt;
    }
    if (down) {
        for (std::size_t i = *chosen_ + 1; i < choices_.size(); ++i)
            if (IsChoiceEnabled(i))
                return i;
    } else {
        // The test comes before the decrement, so the unsigned index never wraps: from 2 it tries
        // 1 and 0, from 0 nothing.
        for (std::size_t i = *chosen_; i-- > 0;)
            if (IsChoiceEnabled(i))
                return i;
    }
    return std::nullopt;
}

void DropDown::SetTitle(std::u16string title)
{
    title_ = std::move(title);
    Invalidate();
}

void DropDown::ChooseByUser(std::size_t index)
{
    // Picking the chosen item again is no change, so the handler stays silent.
    if (index >= choices_.size() || chosen_ == index || !IsChoiceEnabled(index))
        return;
    Choose(index);
    if (onChange_)
        onChange_();
}

bool DropDown::IsOpen() const
{
    return popup_ && popup_->IsOpen();
}

void DropDown::Open()
{
    if (IsOpen() || choices_.empty())
        return;
    auto list = MakeChoiceList(choices_, GetBounds().width);
    list->SelectRow(chosen_);
    list->SetRowsEnabled(enabled_);
    list->SetRowSeparators(separators_);
    list->SetRowPictures(pictures_);
    popup_ = MakeRef<Popup>(list);
    // The drop-down holds the pop-up, which holds the list and these handlers; a strong pointer in
    // them would close a cycle and keep them all alive.
    const WeakPtr<DropDown> self(this);
    list->SetOnChoose([self](std::size_t row) {
        if (auto* dropDown = self.get()) {
            // A disabled row keeps the list open, as a disabled menu item keeps its menu.
            if (!dropDown->IsChoiceEnabled(row))
                return;
            // Closing first means that the change handler runs with the list gone and the focus
            // already asked back by the close handler.
            dropDown->popup_->Close();
            dropDown->ChooseByUser(row);
        }
    });
    // Runs for every way of closing, Escape and a press outside included, so the keyboard comes
    // back to the drop-down.
    popup_->SetOnClose([self] {
        if (auto* dropDown = self.get())
            dropDown->UI_GainKeyboardFocus(FocusReason::kProgram);
    });
    // Open answers false when the drop-down is in no tree; the focus then stays where it was.
    if (popup_->Open(*this))
        list->UI_GainKeyboardFocus(FocusReason::kProgram);
}

bool DropDown::UI_DoKeyboardEvent(UI_Node& target, const KeyboardEvent& event)
{
    if (event.type == KeyboardEvent::Type::kKeyDown && !IsOpen()) {
        // The modifiers must match exactly: Alt+Down opens the list, Ctrl+Alt+Down does not.
        const bool alt = event.modifiers == ui::kAlt;
        if ((alt && event.key == keys::kDown) || (event.modifiers == 0 && event.key == keys::kF4)) {
            Open();
            return true;
        }
        // The key is used up even at the last choice, where nothing changes. With no choices at
        // all it goes on to ButtonBase.
        if (event.modifiers == 0 && (event.key == keys::kUp || event.key == keys::kDown) && !choices_.empty()) {
            if (const auto next = NextChoosable(event.key == keys::kDown))
                ChooseByUser(*next);
            return true;
        }
    }
    return ButtonBase::UI_DoKeyboardEvent(target, event);
}

SizeF DropDown::GetPreferredSize() const
{
    // Measures the title and every choice, so the preferred width doesn't depend on which one is
    // chosen.
    float widest = std::ceil(scrivet::MeasureText(title_, BodyFont()).width);
    for (const auto& choice : choices_)
        widest = std::max(widest, std::ceil(scrivet::MeasureText(choice, BodyFont()).width));
    // The face shows a chosen choice's picture before its text, as the list's rows do.
    const bool pictures = std::any_of(pictures_.begin(), pictures_.end(), [](const auto& picture) {
        return picture && picture->GetSize().width > 0 && picture->GetSize().height > 0;
    });
    // One picture with a real size reserves the room for all, whichever choice is on the face.
    if (pictures)
        widest += RowView::RowPictureRoom(Metrics().controlHeight);
    // Spacing(2) is the margin before the text; Spacing(6) makes room for the arrow, which
    // UI_DrawContent draws Spacing(4) wide and Spacing(1) from the right edge.
    return {widest + Metrics().Spacing(2) + Metrics().Spacing(6), Metrics().controlHeight};
}

void DropDown::UI_DrawContent(Scrivet& context)
{
    const RectF face = GetLocalBounds();
    const float radius = Metrics().cornerRadius;
    context.FillRect(face, IsOpen() ? Color(ColorRole::kPressedFill) : FaceColor(), radius);
    context.FrameRect(face, Color(ColorRole::kOutline), radius);
    const float side = Metrics().Spacing(4);
    const RectF arrow{face.Right() - side - Metrics().Spacing(1), face.y + (face.height - side) / 2, side, side};
    DrawControlIcon(context, ControlIcon::kChevronDown, arrow, InkColor());
    // Indexing is in range because Choose refuses larger indices and SetChoices resets one that no
    // longer fits.
    const std::u16string& shown = chosen_ ? choices_[*chosen_] : title_;
    const RectF content = RectF::FromEdges(Metrics().Spacing(2), 0, arrow.x, face.height);
    scrivet::ImageInterface* picture = chosen_ && !IsChoiceSeparator(*chosen_) ? GetChoicePicture(*chosen_) : nullptr;
    // The returned edge is where the text begins, so the text follows the picture and ends at the
    // arrow.
    const float left = RowView::DrawRowPicture(context, picture, content, IsEnabledInTree());
    context.DrawText(shown, RectF::FromEdges(left, 0, arrow.x, face.height), BodyFont(), InkColor());
}

} // namespace lumoui::controls
