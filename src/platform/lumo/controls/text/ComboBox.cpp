#include "platform/lumo/controls/text/ComboBox.h"

#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/pictures/ControlIcons.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/popups/Popup.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <algorithm>
#include <cmath>

namespace lumoui::controls {

namespace keys = ui::keys;

ComboBox::ComboBox(std::vector<std::u16string> suggestions)
    : suggestions_(std::move(suggestions))
{
}

ComboBox::~ComboBox()
{
    if (popup_)
        popup_->Close();
}

bool ComboBox::IsOpen() const
{
    return popup_ && popup_->IsOpen();
}

void ComboBox::Open()
{
    if (IsOpen() || suggestions_.empty())
        return;
    auto list = MakeChoiceList(suggestions_, GetBounds().width);
    if (!listNodeId_.empty())
        list->SetNodeId(listNodeId_);
    const auto match = std::ranges::find(suggestions_, GetText());
    if (match != suggestions_.end())
        list->SelectRow(std::size_t(match - suggestions_.begin()));
    popup_ = MakeRef<Popup>(list);
    const WeakPtr<ComboBox> self(this);
    list->SetOnChoose([self](std::size_t row) {
        auto* combo = self.get();
        if (!combo)
            return;
        combo->popup_->Close();
        combo->SetText(combo->suggestions_[row]);
        combo->NotifyChanged();
        combo->UI_Commit();
        if (combo->onSuggestionChosen_)
            combo->onSuggestionChosen_();
    });
    popup_->SetOnClose([self] {
        if (auto* combo = self.get())
            combo->UI_GainKeyboardFocus(FocusReason::kProgram);
    });
    if (popup_->Open(*this))
        list->UI_GainKeyboardFocus(FocusReason::kProgram);
}

SizeF ComboBox::GetPreferredSize() const
{
    if (suggestions_.empty())
        return TextField::GetPreferredSize();
    float widest = std::ceil(scrivet::MeasureText(GetPlaceholder(), BodyFont()).width);
    for (const auto& suggestion : suggestions_)
        widest = std::max(widest, std::ceil(scrivet::MeasureText(suggestion, BodyFont()).width));
    const float width = widest + Metrics().Spacing(2) * 2 + TrailingRoom();
    return {std::max(width, Metrics().Spacing(20)), Metrics().controlHeight};
}

RectF ComboBox::ArrowRect() const
{
    const float side = Metrics().Spacing(4);
    const RectF bounds = GetLocalBounds();
    return {bounds.Right() - side - Metrics().Spacing(1), (bounds.height - side) / 2, side, side};
}

bool ComboBox::UI_DoMouseDown(UI_Node& target, const MouseEvent& event)
{
    if (event.button == ui::MouseButton::kLeft && ArrowRect().Inset(-2).Contains(event.position)) {
        Open();
        return true;
    }
    return TextField::UI_DoMouseDown(target, event);
}

bool ComboBox::UI_DoFieldKey(const KeyboardEvent& event)
{
    const bool down = event.key == keys::kDown && (event.modifiers == 0 || event.modifiers == ui::kAlt);
    if (!down)
        return false;
    Open();
    return true;
}

void ComboBox::UI_DrawContent(Scrivet& context)
{
    TextField::UI_DrawContent(context);
    DrawControlIcon(context, ControlIcon::kChevronDown, ArrowRect(), InkColor());
}

} // namespace lumoui::controls
