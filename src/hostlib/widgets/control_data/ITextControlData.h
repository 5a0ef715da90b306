#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

/// The text of a widget: a field's contents, a label's or a button's title. Its protocol tells of the user's edits,
/// with the change `kTextChangedMessage`.
class ITextControlData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1539};

    /// A key is translated first unless `translate` is false, when it is shown as it is. `notify` tells the observers
    /// as an edit of the user's would.
    virtual void SetString(const ZqString& text, bool invalidate = true, bool notify = true, bool translate = true) = 0;
    [[nodiscard]] virtual ZqString GetString() const = 0;
};
