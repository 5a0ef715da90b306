#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/control_data/IFieldTextValidator.h"
#include "hostlib/widgets/control_data/ITextControlData.h"

/// The base of a field's validation: it accepts any text. A field's own rule overrides Validate, reads the text with
/// GetText, and keeps what GetErrorText tells.
class CTextDataValidation : public CZqUnknown<IFieldTextValidator> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool Validate() override { return true; }
    [[nodiscard]] ZqString GetErrorText() const override { return {}; }

protected:
    /// The field's text as it stands, not translated.
    [[nodiscard]] ZqString GetText() const
    {
        const InterfacePtr<ITextControlData> text(this);
        return text ? text->GetString() : ZqString{};
    }
};
