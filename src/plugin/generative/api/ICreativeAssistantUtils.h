#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <string>

/// On the utilities boss: the AI assistant, as far as the rest of the interface reports on it.
class ICreativeAssistantUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91315};

    /// Reports that the assistant's chat panel was opened from `viewType`, the place the user started from.
    virtual void LogAssistantLaunch(const std::string& viewType) = 0;
    /// The same for a menu action: the File menu's, the Help menu's, a quick action's, or else the Window menu's.
    virtual void LogAssistantEntryPoint(ActionID action) = 0;
    // The panel's own events. An implementation that does not report them need not override these.
    virtual void LogChatPanelClosed() { }
    /// A prompt sent from the panel: its input (plain text or the prompt object) and where it came from ("preset",
    /// "suggestion" or the user's own).
    virtual void LogPromptInitiated(const std::string& /*promptInput*/, const std::string& /*promptSource*/) { }
    virtual void LogApprovalRendered(const std::string& /*approvalMessage*/) { }
    /// `action` "approve" approves; anything else rejects.
    virtual void LogApprovalClicked(const std::string& /*action*/, const std::string& /*approvalMessage*/) { }
    virtual void LogOnboardingClosed(const std::string& /*subtype*/) { }
    virtual void LogOnboardingRendered(const std::string& /*subtype*/, const std::string& /*viewType*/) { }
    /// A click on one of the panel's buttons: "Stop", "New Chat", "Copy" or "Attach" is named in the event.
    virtual void LogChatPanelClick(const std::string& /*value*/) { }
    /// The thank-you of the feedback dialog, after "dislike" or a like.
    virtual void LogAIAssistantFeedbackDialogRenderedAnalytics(const std::string& /*feedbackType*/) { }
    virtual void LogPromptLimitReached(const std::string& /*name*/, const std::string& /*size*/) { }
};
