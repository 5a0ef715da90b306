#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

/// On a combo box's boss, where its owner wants more of the box than its text: the widget factory asks it as the box is
/// made. The box's list of suggestions takes the first id while it is open, and a suggestion picked from it is told to
/// the box's observers on the protocol of the second, besides the change of text that any field tells.
class IComboboxAttributes : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IComboboxAttributes");

    /// The widget id of the box's list of suggestions.
    [[nodiscard]] virtual WidgetID GetSuggestionListID() const = 0;
    /// The protocol on which the box tells that a suggestion was picked.
    [[nodiscard]] virtual ZqIID GetSuggestionChosenProtocol() const = 0;
};
