#pragma once

#include "hostlib/object_model/Ids.h"

class ApplicationMenus;

/// File > Send to Brio: the AI workflow that turns the front document into a Brio design, in the plug-in's workflow
/// dialog, which asks the user's consent for a document that the cloud does not hold yet. When the dialog has closed,
/// its outcome is kept with the local workflow service.
class WorkflowMenus {
public:
    static constexpr ActionID kSendToBrioAction = IdFromName<ActionID>("SendToBrioAction");
    /// The workflow dialog's view, among the plug-in's.
    static constexpr ResourceID kWorkflowDialogView{137372};

    explicit WorkflowMenus(ApplicationMenus& application);
    ~WorkflowMenus();

    WorkflowMenus(const WorkflowMenus&) = delete;
    WorkflowMenus& operator=(const WorkflowMenus&) = delete;

private:
    ApplicationMenus& application_;
};
