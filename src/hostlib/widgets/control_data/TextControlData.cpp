#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/buttons/Link.h"
#include "platform/lumo/controls/buttons/RadioButton.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"

#include <algorithm>

using namespace lumoui::controls;

namespace {

/// The text of a field, a label or a button, kept in the control itself.
class TextControlData final : public CZqUnknown<ITextControlData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetString(const ZqString& text, bool invalidate, bool notify, bool translate) override
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        if (!hosted)
            return;
        const auto shown = translate ? text.Translated().GetWideString() : text.GetWideString();
        if (auto* field = hosted->GetControl<TextField>())
            field->SetText(shown);
        else if (auto* label = hosted->GetControl<Label>())
            label->SetText(shown);
        else if (auto* button = hosted->GetControl<Button>())
            button->SetTitle(shown);
        else if (auto* link = hosted->GetControl<Link>())
            link->SetText(shown);
        else if (auto* box = hosted->GetControl<CheckBox>())
            box->SetTitle(shown);
        else if (auto* radio = hosted->GetControl<RadioButton>())
            radio->SetTitle(shown);
        if (invalidate && hosted->GetNode())
            hosted->GetNode()->Invalidate();
        if (notify)
            BroadcastChange(this, kTextChangedMessage, ITextControlData::kIID);
    }

    [[nodiscard]] ZqString GetString() const override
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        if (!hosted)
            return {};
        if (const auto* field = hosted->GetControl<TextField>())
            return ZqString::Literal(field->GetText());
        if (const auto* label = hosted->GetControl<Label>())
            return ZqString::Literal(label->GetText());
        if (const auto* button = hosted->GetControl<Button>())
            return ZqString::Literal(button->GetTitle());
        if (const auto* link = hosted->GetControl<Link>())
            return ZqString::Literal(link->GetText());
        if (const auto* box = hosted->GetControl<CheckBox>())
            return ZqString::Literal(box->GetTitle());
        if (const auto* radio = hosted->GetControl<RadioButton>())
            return ZqString::Literal(radio->GetTitle());
        return {};
    }
};

/// The selection of a text field's text; other text widgets have none.
class TextRangeSelection final : public CZqUnknown<ITextRangeSelection> {
public:
    using CZqUnknown::CZqUnknown;

    void SelectTextRange(std::int32_t start, std::int32_t end) override
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        auto* field = hosted ? hosted->GetControl<TextField>() : nullptr;
        if (!field)
            return;
        const std::size_t length = field->GetText().size();
        const auto clamp = [length](std::int32_t at) { return at < 0 ? length : std::min(std::size_t(at), length); };
        field->GetModel().Select(start < 0 ? 0 : clamp(start), clamp(end));
        field->Invalidate();
    }
};

REGISTER_IMPLEMENTATION(TextControlData, kTextControlDataImpl);
REGISTER_IMPLEMENTATION(TextRangeSelection, kTextRangeSelectionImpl);

} // namespace
