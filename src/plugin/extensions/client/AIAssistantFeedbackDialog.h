#pragma once

#include "hostlib/object_model/Registration.h"
#include "plugin/generative/feedback/api/RatingFeedbackDialog.h"

#include <string_view>

// The dialog in which the user rates the AI assistant from one to five, may add a comment, and may agree to be
// contacted by e-mail; what the user submits, or that the user cancelled, is reported to the assistant's host side as
// a usage event.

inline constexpr auto kAIAssistantFeedbackDialogBoss = IdFromName<ClassID>("AIAssistantFeedbackDialogBoss");
inline constexpr ImplementationOf<IDialogController> kAIAssistantFeedbackDialogControllerImpl{137448};
inline constexpr ImplementationOf<IObserver> kAIAssistantFeedbackDialogObserverImpl{137449};

namespace AIAssistantFeedback {

/// The five ratings, in order.
inline constexpr WidgetID kRatings[] = {WidgetID{137455}, WidgetID{137456}, WidgetID{137457}, WidgetID{137458},
                                        WidgetID{137459}};
inline constexpr WidgetID kComments{137461};
inline constexpr WidgetID kConsent{137462};
inline constexpr WidgetID kEmail{137463};

/// The OK button's label, and the sign that the dialog asks for a rating.
inline constexpr char kSubmitKey[] = "kAIAssistantFeedbackSubmit";
inline constexpr char kEmailPlaceholderKey[] = "kAIAssistantFeedbackEmailPlaceholder";

inline constexpr RatingFeedbackWidgets kWidgets{{kRatings[0], kRatings[1], kRatings[2], kRatings[3], kRatings[4]},
                                                kComments,
                                                kConsent,
                                                kEmail,
                                                kSubmitKey,
                                                kEmailPlaceholderKey};

/// An address with an at sign that neither begins nor ends it, and after it a dot that does not end it.
[[nodiscard]] bool IsPlausibleEmail(std::string_view utf8);
using RatingFeedback::Trimmed;

} // namespace AIAssistantFeedback

/// Readies the buttons, refuses an e-mail address that cannot be one while the user agrees to be contacted, and
/// reports what was submitted or that the dialog was cancelled.
class AIAssistantFeedbackDialogController final : public RatingFeedbackDialogController {
public:
    explicit AIAssistantFeedbackDialogController(IZqUnknown* boss)
        : RatingFeedbackDialogController(boss, AIAssistantFeedback::kWidgets)
    {
    }

    void InitializeDialogFields() override;
    [[nodiscard]] WidgetID ValidateDialogFields() override;
    void ApplyDialogFields(WidgetID widget) override;
    void UserCancelled() override;
};

/// Submit is on only while a rating is chosen, and the e-mail field only while the user agrees to be contacted.
class AIAssistantFeedbackDialogObserver final : public RatingFeedbackDialogObserver {
public:
    explicit AIAssistantFeedbackDialogObserver(IZqUnknown* boss)
        : RatingFeedbackDialogObserver(boss, AIAssistantFeedback::kWidgets)
    {
    }
};
