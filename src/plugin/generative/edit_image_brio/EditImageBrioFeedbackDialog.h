#pragma once

#include "hostlib/object_model/Registration.h"
#include "plugin/generative/feedback/api/RatingFeedbackDialog.h"

// The dialog in which the user rates online image editing from one to five, may add a comment, and may agree to be
// contacted by e-mail; what the user submits, or that the user cancelled, goes to the host's feedback service.

inline constexpr auto kEditImageBrioFeedbackDialogBoss = IdFromName<ClassID>("EditImageBrioFeedbackDialogBoss");
inline constexpr ImplementationOf<IDialogController> kEditImageBrioFeedbackDialogControllerImpl{137271};
inline constexpr ImplementationOf<IObserver> kEditImageBrioFeedbackDialogObserverImpl{137278};

namespace EditImageBrioFeedback {

/// The five ratings, in order.
inline constexpr WidgetID kRatings[] = {WidgetID{137438}, WidgetID{137439}, WidgetID{137440}, WidgetID{137441},
                                        WidgetID{137442}};
inline constexpr WidgetID kConsent{137449};
inline constexpr WidgetID kComments{137445};
inline constexpr WidgetID kEmail{137450};

inline constexpr char kSubmitKey[] = "kEditImageBrioFeedbackSubmit";
inline constexpr char kEmailPlaceholderKey[] = "kEditImageBrioFeedbackEmailPlaceholder";

inline constexpr RatingFeedbackWidgets kWidgets{{kRatings[0], kRatings[1], kRatings[2], kRatings[3], kRatings[4]},
                                                kComments,
                                                kConsent,
                                                kEmail,
                                                kSubmitKey,
                                                kEmailPlaceholderKey};

} // namespace EditImageBrioFeedback

/// Readies the buttons and sends what was submitted, or that the dialog was cancelled, to the feedback service.
class EditImageBrioFeedbackDialogController final : public RatingFeedbackDialogController {
public:
    explicit EditImageBrioFeedbackDialogController(IZqUnknown* boss)
        : RatingFeedbackDialogController(boss, EditImageBrioFeedback::kWidgets)
    {
    }

    void InitializeDialogFields() override;
    [[nodiscard]] WidgetID ValidateDialogFields() override;
    void ApplyDialogFields(WidgetID widget) override;
    void UserCancelled() override;
};

/// Submit is on only while a rating is chosen, and the e-mail field only while the user agrees to be contacted.
class EditImageBrioFeedbackDialogObserver final : public RatingFeedbackDialogObserver {
public:
    explicit EditImageBrioFeedbackDialogObserver(IZqUnknown* boss)
        : RatingFeedbackDialogObserver(boss, EditImageBrioFeedback::kWidgets)
    {
    }
};
