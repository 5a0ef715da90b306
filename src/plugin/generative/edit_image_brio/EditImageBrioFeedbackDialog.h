#pragma once

#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/dialogs/CDialogObserver.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/IControlView.h"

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

} // namespace EditImageBrioFeedback

class EditImageBrioFeedbackDialogController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    void InitializeDialogFields() override;
    [[nodiscard]] WidgetID ValidateDialogFields() override;
    void ApplyDialogFields(WidgetID widget) override;
    void UserCancelled() override;

private:
    [[nodiscard]] bool IsSelected(WidgetID widget);
};

/// Submit is on only while a rating is chosen, and the e-mail field only while the user agrees to be contacted.
class EditImageBrioFeedbackDialogObserver final : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;
};
