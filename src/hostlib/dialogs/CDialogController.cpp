/*
 * Carries out a dialog's OK step and gives its controller typed access to the fields by widget ID.
 * Confirming runs in a fixed order: each enabled field's own text check, then the derived
 * controller's check, then applying; the first failure stops it and moves the focus to the field
 * at fault. The getters and setters look the widget up at each call and query it for the interface
 * they need, so a missing or unsuitable widget makes a setter do nothing and a getter return a
 * neutral value.
 */
#include "hostlib/dialogs/CDialogController.h"

#include "hostlib/dialogs/IDialog.h"
#include "hostlib/dialogs/RefusedField.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/control_data/IFieldTextValidator.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/controls/values/NumberField.h"

#include <charconv>
#include <cmath>

using namespace lumoui::controls;

namespace {

/// Enough for any value a field is given, and no trailing zeros.
constexpr int kShownDecimals = 6;

/// Every widget below the panel, in the order they show, until `visit` answers false; answers whether it went on.
template <class Visit>
bool ForEachWidget(const IPanelControlData& panel, const Visit& visit)
{
    // The walk visits a widget before those inside it. A false from an inner panel ends the outer
    // loops as well, so nothing is visited after the visitor stops.
    for (int32_t index = 0; index < panel.Length(); ++index) {
        const auto widget = panel.GetWidget(index);
        if (!visit(*widget))
            return false;
        if (const InterfacePtr<IPanelControlData> inner{widget.get()}; inner && !ForEachWidget(*inner, visit))
            return false;
    }
    return true;
}

// Reads a whole text as a finite number and gives 0 for anything else, so a caller can't tell a
// typed 0 from bad input. Spaces around the number are dropped: " 12.5 " gives 12.5. Parsing
// ignores the locale and takes no leading plus sign, so "+5" gives 0.
ZqReal ParseNumber(const std::u16string& text)
{
    std::string narrow;
    for (const char16_t character : text) {
        if (character > 0x7f)
            return 0;
        narrow += char(character);
    }
    const auto first = narrow.find_first_not_of(' ');
    if (first == std::string::npos)
        return 0;
    const auto last = narrow.find_last_not_of(' ');
    double value = 0;
    // One past the last character that is no space. For " 12 " first is 1 and last is 2, so
    // parsing covers offsets 1 and 2 and must end at offset 3.
    const char* stop = narrow.data() + last + 1;
    const auto [end, error] = std::from_chars(narrow.data() + first, stop, value);
    // A number followed by anything else ("600abc", "1,5") is no number: the field's owner refuses it, rather than
    // taking the leading digits as if they were all that was typed.
    return error == std::errc() && end == stop && std::isfinite(value) ? value : 0;
}

} // namespace

bool CDialogController::ApplyDialog(WidgetID widget)
{
    WidgetID wrong = ValidateFieldTexts();
    // The derived check runs once the fields' own checks have passed, so one attempt reports one
    // problem.
    if (wrong == kInvalidWidgetID)
        wrong = ValidateDialogFields();
    if (wrong != kInvalidWidgetID) {
        FocusField(wrong);
        return false;
    }
    ApplyDialogFields(widget);
    return true;
}

WidgetID CDialogController::ValidateFieldTexts()
{
    const auto panel = GetPanel();
    if (!panel)
        return kInvalidWidgetID;
    WidgetID wrong = kInvalidWidgetID;
    ZqString message;
    (void)ForEachWidget(*panel, [&](IControlView& widget) {
        const InterfacePtr<IFieldTextValidator> validator(&widget);
        // True means go on: widgets without a validator and disabled ones are passed over, as the
        // user could not correct a disabled field.
        if (!validator || !widget.IsEnabled() || validator->Validate())
            return true;
        wrong = widget.GetWidgetID();
        message = validator->GetErrorText();
        return false;
    });
    // The alert waits until the walk is over. A field that fails without an error text is still
    // refused, just without an alert.
    if (wrong != kInvalidWidgetID && !message.IsEmpty())
        (void)CAlert::WarningAlert(message);
    return wrong;
}

InterfacePtr<IControlView> CDialogController::FindField(WidgetID widget, IPanelControlData* panel) const
{
    // A given panel replaces the dialog's own; a widget missing from it is not looked for
    // elsewhere.
    if (panel)
        return panel->FindWidget(widget, kSearchAllLevels);
    const auto own = GetPanel();
    return own ? own->FindWidget(widget, kSearchAllLevels) : InterfacePtr<IControlView>{};
}

void CDialogController::FocusField(WidgetID widget) const
{
    const InterfacePtr<IHostedWidgetNode> hosted(FindField(widget, nullptr).get());
    if (auto* node = hosted ? hosted->GetNode() : nullptr)
        FocusRefusedField(*node);
}

void CDialogController::SetTextControlData(WidgetID widget, const ZqString& text, IPanelControlData* panel,
                                           bool invalidate, bool notify)
{
    if (const InterfacePtr<ITextControlData> data{FindField(widget, panel).get()})
        data->SetString(text, invalidate, notify);
}

ZqString CDialogController::GetTextControlData(WidgetID widget, IPanelControlData* panel)
{
    const InterfacePtr<ITextControlData> data(FindField(widget, panel).get());
    return data ? data->GetString() : ZqString{};
}

void CDialogController::SetTextValue(WidgetID widget, ZqReal value, IPanelControlData* panel, bool invalidate,
                                     bool notify)
{
    const auto field = FindField(widget, panel);
    const InterfacePtr<IHostedWidgetNode> hosted(field.get());
    if (auto* number = hosted ? hosted->GetControl<NumberField>() : nullptr) {
        // A number field takes the value itself. Its resulting text goes through the text data
        // just when observers are to be notified; otherwise the invalidate argument has no effect
        // here.
        number->SetValue(value);
        if (const InterfacePtr<ITextControlData> data{field.get()}; data && notify)
            data->SetString(ZqString::Literal(number->GetText()), invalidate, notify);
        return;
    }
    SetTextControlData(widget, ZqString::Literal(NumberField::Format(value, kShownDecimals)), panel, invalidate,
                       notify);
}

ZqReal CDialogController::GetTextValue(WidgetID widget, IPanelControlData* panel)
{
    const InterfacePtr<IHostedWidgetNode> hosted(FindField(widget, panel).get());
    // A number field's value is taken directly, without a round trip through its text.
    if (const auto* number = hosted ? hosted->GetControl<NumberField>() : nullptr)
        return number->GetValue();
    return ParseNumber(GetTextControlData(widget, panel).GetWideString());
}

void CDialogController::SetTriStateControlData(WidgetID widget, bool selected, IPanelControlData* panel,
                                               bool invalidate, bool notify)
{
    if (const InterfacePtr<ITriStateControlData> data{FindField(widget, panel).get()})
        data->SetState(selected ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected, invalidate,
                       notify);
}

ITriStateControlData::TriState CDialogController::GetTriStateControlData(WidgetID widget, IPanelControlData* panel)
{
    const InterfacePtr<ITriStateControlData> data(FindField(widget, panel).get());
    // A missing widget reads as unselected, the same as one that is switched off.
    return data ? data->GetState() : ITriStateControlData::kUnselected;
}
