#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/Ids.h"
#include "platform/windows/core/Types.h"

#include <functional>

class ApplicationMenus;

/// The menus that the program itself owns, each a real action: File > Quit, which ends the program as closing its
/// frame does (asking about unsaved documents there), and Edit > Undo and Redo, which step through the history of the
/// database in front and carry the name of the step they would take; Help > About Tessary, an alert with the program's
/// name and version; Edit > Translate Styles, offered while the style-translate feature is switched on, which hands its
/// extension the signed-in user's token and asks it for its dialog; Help > Assistant Feedback, the dialog in which the
/// user rates the assistant. The plug-in adds its own menus beside them.
class HostMenus {
public:
    static constexpr ActionID kAboutAction{268};
    static constexpr ActionID kQuitAction{267};
    static constexpr ActionID kUndoAction{265};
    static constexpr ActionID kRedoAction{266};
    static constexpr ActionID kTranslateStylesAction = IdFromName<ActionID>("TranslateStylesAction");
    static constexpr ActionID kAssistantFeedbackAction = IdFromName<ActionID>("AssistantFeedbackAction");
    /// The feedback dialog's view, among the host's own.
    static constexpr ResourceID kAssistantFeedbackView{137454};

    /// `frame` answers the window that Quit closes, null when there is none; `undoTarget` what Undo and Redo work on.
    HostMenus(ApplicationMenus& application, std::function<HWND()> frame, std::function<UIDRef()> undoTarget);
    ~HostMenus();

    HostMenus(const HostMenus&) = delete;
    HostMenus& operator=(const HostMenus&) = delete;

private:
    void AddQuit();
    void AddUndoAndRedo();
    void AddAbout();
    void AddTranslateStyles();
    void AddAssistantFeedback();

    ApplicationMenus& application_;
    std::function<HWND()> frame_;
    std::function<UIDRef()> undoTarget_;
};
