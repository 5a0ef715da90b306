/*
 * Runs the shared part of a rating dialog: a controller that sets up the buttons and reads the
 * fields, and an observer that switches widgets on and off as the user makes choices. Both find
 * their widgets through the same RatingFeedbackWidgets, which they hold by reference, so it has to
 * outlive them. PrepareButtons leaves OK disabled, and from then on the observer's Update works
 * out its state from the ratings. Collect gathers the entries into one value.
 */
#include "plugin/generative/feedback/api/RatingFeedbackDialog.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IViewAdjustmentUtils.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "platform/lumo/controls/text/TextField.h"

#include <utility>

namespace {

InterfacePtr<IControlView> Find(const IPanelControlData* panel, WidgetID widget)
{
    // A null panel gives a null view, so callers test only the result.
    return panel ? panel->FindWidget(widget, kSearchAllLevels) : InterfacePtr<IControlView>{};
}

bool IsWhiteSpace(char16_t character)
{
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return character == u' ' || (character >= u'\t' && character <= u'\r') || character == u'\u00A0'
           || character == u'\u2028' || character == u'\u2029' || character == u'\u3000'
           || (character >= u'\u2000' && character <= u'\u200A');
}

/// The widgets that the observer hears, in the order it attaches to them, with the protocol of each.
std::array<std::pair<WidgetID, ZqIID>, 8> Watched(const RatingFeedbackWidgets& widgets)
{
    // Attaching and detaching both walk this list, so the two stay matched. A widget added here
    // also changes the array's size in the return type.
    return {{{widgets.ratings[0], ITriStateControlData::kIID},
             {widgets.ratings[1], ITriStateControlData::kIID},
             {widgets.ratings[2], ITriStateControlData::kIID},
             {widgets.ratings[3], ITriStateControlData::kIID},
             {widgets.ratings[4], ITriStateControlData::kIID},
             {widgets.consent, ITriStateControlData::kIID},
             {widgets.comments, ITextControlData::kIID},
             {widgets.email, ITextControlData::kIID}}};
}

} // namespace

namespace RatingFeedback {

ZqString Trimmed(const ZqString& text)
{
    // A reference is enough, as the view taken from it below is used before `text` can go away.
    const std::u16string& wide = text.GetWideString();
    std::size_t first = 0;
    std::size_t last = wide.size();
    while (first < last && IsWhiteSpace(wide[first]))
        ++first;
    // For " a@b " the loops stop at first = 1 and last = 4, which leaves three characters. In text
    // that is all white space, first has already reached last, so this loop does not run and the
    // result is empty.
    while (last > first && IsWhiteSpace(wide[last - 1]))
        --last;
    return ZqString::Literal(std::u16string_view(wide).substr(first, last - first));
}

} // namespace RatingFeedback

RatingFeedbackDialogController::Entered RatingFeedbackDialogController::Collect()
{
    Entered entered;
    for (int32_t index = 0; index < int32_t(widgets_.ratings.size()); ++index) {
        if (IsSelected(widgets_.ratings[index])) {
            // Positions count from 0 and ratings from 1: the third widget gives 3. With none
            // selected, the rating stays 0.
            entered.rating = index + 1;
            break;
        }
    }
    entered.comments = GetTextControlData(widgets_.comments);
    entered.consent = IsSelected(widgets_.consent);
    // The address is read whatever the consent is, so a caller has to look at both.
    entered.email = RatingFeedback::Trimmed(GetTextControlData(widgets_.email));
    return entered;
}

void RatingFeedbackDialogController::PrepareButtons()
{
    const auto panel = GetPanel();
    if (const auto ok = Find(panel.get(), kOKButtonWidgetID)) {
        ok->Enable(true, true);
        SetTextControlData(kOKButtonWidgetID, ZqString(widgets_.submitKey), nullptr, true, true);
    }
    if (const auto second = Find(panel.get(), kCancelButtonWidgetID))
        second->Show(true);
    if (const auto ok = Find(panel.get(), kOKButtonWidgetID))
        ok->Disable(true);

    // The button that came into view takes its room.
    const InterfacePtr<IControlView> view(this);
    if (const Utils<IViewAdjustmentUtils> adjust; adjust && view && adjust->CanAdjustLayout(view.get()))
        adjust->AdjustLayout(view.get());
}

bool RatingFeedbackDialogController::CarriesSubmitLabel()
{
    // The host's buttons keep the label as it is shown.
    const ZqString label = GetTextControlData(kOKButtonWidgetID);
    const ZqString key(widgets_.submitKey);
    // PrepareButtons sets the label from the key, so the text read back may be the key itself or
    // its translation; either one counts.
    return label.GetWideString() == key.GetWideString() || label.GetWideString() == key.Translated().GetWideString();
}

bool RatingFeedbackDialogController::IsSelected(WidgetID widget)
{
    return GetTriStateControlData(widget) == ITriStateControlData::kSelected;
}

void RatingFeedbackDialogObserver::AutoAttach()
{
    CDialogObserver::AutoAttach();
    for (const auto& [widget, protocol] : Watched(widgets_))
        (void)AttachToWidget(widget, protocol);
    // Sets the placeholder once, on attaching; Update does not touch it.
    SetEmailPlaceholder();
}

void RatingFeedbackDialogObserver::AutoDetach()
{
    CDialogObserver::AutoDetach();
    for (const auto& [widget, protocol] : Watched(widgets_))
        DetachFromWidget(widget, protocol);
}

void RatingFeedbackDialogObserver::SetEmailPlaceholder()
{
    // A missing field, or one without a hosted text control, is passed over and simply has no
    // placeholder.
    const InterfacePtr<IHostedWidgetNode> hosted(Find(GetPanel().get(), widgets_.email).get());
    // The framework draws the placeholder in the interface's font at the view's scale.
    if (auto* field = hosted ? hosted->GetControl<lumoui::controls::TextField>() : nullptr)
        field->SetPlaceholder(ZqString(widgets_.emailPlaceholderKey).Translated().GetWideString());
}

void RatingFeedbackDialogObserver::Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy)
{
    const auto panel = GetPanel();
    const InterfacePtr<IDialogController> controller(this);
    // Everything is read afresh from the widgets, not from the notification's arguments, so the
    // outcome doesn't depend on which widget changed or in what order.
    if (panel && controller) {
        bool ratingChosen = false;
        for (const WidgetID rating : widgets_.ratings)
            ratingChosen =
                ratingChosen || controller->GetTriStateControlData(rating) == ITriStateControlData::kSelected;
        const bool consent = controller->GetTriStateControlData(widgets_.consent) == ITriStateControlData::kSelected;
        if (const auto email = Find(panel.get(), widgets_.email))
            email->Enable(consent, true);
        if (const auto ok = Find(panel.get(), kOKButtonWidgetID))
            ok->Enable(ratingChosen, true);
    }
    // The base class hears every change, even when the panel or the controller is not there.
    CDialogObserver::Update(change, subject, protocol, changedBy);
}
