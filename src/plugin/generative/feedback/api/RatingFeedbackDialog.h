#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/dialogs/CDialogObserver.h"
#include "hostlib/widgets/IControlView.h"

#include <array>

// A dialog in which the user rates a feature from one to five, may add a comment, and may agree to be contacted by
// e-mail. Each feature's dialog has its own widgets, texts and events; what they share is here: the submit button
// that comes up disabled, what the fields hold, and the observer that turns Submit on while a rating is chosen and
// the e-mail field while the user agrees to be contacted.

/// The widgets of one feature's rating dialog, and its two texts.
struct RatingFeedbackWidgets {
    /// The five ratings, in order.
    std::array<WidgetID, 5> ratings;
    WidgetID comments;
    WidgetID consent;
    WidgetID email;
    /// The OK button's label, and the sign that the dialog asks for a rating.
    const char* submitKey;
    const char* emailPlaceholderKey;
};

namespace RatingFeedback {

/// Without white space at either end.
[[nodiscard]] ZqString Trimmed(const ZqString& text);

} // namespace RatingFeedback

class RatingFeedbackDialogController : public CDialogController {
public:
    RatingFeedbackDialogController(IZqUnknown* boss, const RatingFeedbackWidgets& widgets)
        : CDialogController(boss)
        , widgets_(widgets)
    {
    }

protected:
    /// What the user entered: the first chosen rating (0 for none), the comments as typed, the consent and the
    /// e-mail address without white space at either end.
    struct Entered {
        int32_t rating = 0;
        ZqString comments;
        bool consent = false;
        ZqString email;
    };
    [[nodiscard]] Entered Collect();

    /// OK on and labelled with the submit text, the second button shown, then OK off until a rating is chosen; the
    /// dialog's layout then makes room for the button that came into view.
    void PrepareButtons();
    /// Whether the OK button still carries the submit label.
    [[nodiscard]] bool CarriesSubmitLabel();
    [[nodiscard]] bool IsSelected(WidgetID widget);

    const RatingFeedbackWidgets& widgets_;
};

class RatingFeedbackDialogObserver : public CDialogObserver {
public:
    RatingFeedbackDialogObserver(IZqUnknown* boss, const RatingFeedbackWidgets& widgets)
        : CDialogObserver(boss)
        , widgets_(widgets)
    {
    }

    /// Hears the ratings and the consent box for their choices and the two text fields for their texts, and gives
    /// the e-mail field its placeholder.
    void AutoAttach() override;
    void AutoDetach() override;
    /// Submit is on only while a rating is chosen, and the e-mail field only while the user agrees to be contacted.
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;

private:
    void SetEmailPlaceholder();

    const RatingFeedbackWidgets& widgets_;
};
