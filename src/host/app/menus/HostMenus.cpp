#include "host/app/menus/HostMenus.h"

#include "host/app/startup/Version.h"
#include "hostlib/actions/KeyChord.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/dialogs/IDialog.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/extensions/IExtensionFeatureBindings.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/MenuTitle.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"

namespace {

constexpr char kFileMenu[] = "Main:&File";
constexpr char kEditMenu[] = "Main:&Edit";
constexpr char kTypeMenu[] = "Main:&Type";
constexpr char kWindowMenu[] = "Main:&Window";
constexpr char kHelpMenu[] = "Main:&Help";
constexpr char kArea[] = "Application";

// Room on either side for the menus and items that the plug-in puts among them.
constexpr double kFilePosition = 100;
constexpr double kEditPosition = 200;
// Between Edit and Object; the plug-in's text items go in it, and it is shown once it has one.
constexpr double kTypePosition = 240;
// The plug-in fills the Window menu with its panels; it is shown once it has an item.
constexpr double kWindowPosition = 9000;
constexpr double kHelpPosition = 9900;
constexpr double kQuitPosition = 9900;
constexpr double kAboutPosition = 9900;
constexpr double kTranslateStylesPosition = 8000;
// After the assistant's own item.
constexpr double kAssistantFeedbackPosition = 140;

KeyChord ChordOf(std::string_view text)
{
    return *KeyChord::Parse(text);
}

/// "&Undo Move" while "Move" is the step to undo, "&Undo" alone when there is none. A step named by a key shows its
/// translation; an ampersand in the name marks no access key.
std::u16string StepTitle(std::u16string_view verb, const ZqString& step)
{
    std::u16string title(verb);
    if (const std::string name = step.Translated().GetUTF8String(); !name.empty())
        title += u' ' + menutitle::Escaped(lumocore::ToUTF16(name));
    return title;
}

/// Edit > Undo and Redo: one step back or forward through the history, each named by the step it would take.
struct HistoryStep {
    ActionID action;
    const char16_t* verb;
    const char* chord;
    double position;
    bool (IUndoHistory::*can)(const UIDRef&) const;
    ZqString (IUndoHistory::*name)(int32_t, const UIDRef&) const;
    void (IUndoHistory::*take)(int32_t, const UIDRef&);
};

constexpr HistoryStep kHistorySteps[] = {
    {HostMenus::kUndoAction, u"&Undo", "Ctrl+Z", 100, &IUndoHistory::CanUndo, &IUndoHistory::GetUndoStepName,
     &IUndoHistory::Undo},
    {HostMenus::kRedoAction, u"&Redo", "Ctrl+Shift+Z", 200, &IUndoHistory::CanRedo, &IUndoHistory::GetRedoStepName,
     &IUndoHistory::Redo},
};

} // namespace

HostMenus::HostMenus(ApplicationMenus& application, std::function<HWND()> frame, std::function<UIDRef()> undoTarget)
    : application_(application)
    , frame_(std::move(frame))
    , undoTarget_(std::move(undoTarget))
{
    application_.menus.AddSubmenu(kFileMenu, kFilePosition);
    application_.menus.AddSubmenu(kEditMenu, kEditPosition);
    application_.menus.AddSubmenu(kTypeMenu, kTypePosition);
    application_.menus.AddSubmenu(kWindowMenu, kWindowPosition);
    application_.menus.AddSubmenu(kHelpMenu, kHelpPosition);
    AddQuit();
    AddUndoAndRedo();
    AddAbout();
    AddTranslateStyles();
    AddAssistantFeedback();
}

HostMenus::~HostMenus()
{
    for (const ActionID action :
         {kQuitAction, kUndoAction, kRedoAction, kAboutAction, kTranslateStylesAction, kAssistantFeedbackAction}) {
        application_.menus.RemoveMenuItems(action);
        application_.shortcuts.RemoveShortcutsOf(action);
        application_.actions.RemoveAction(action);
    }
}

void HostMenus::AddQuit()
{
    application_.actions.AddAction({
        .id = kQuitAction,
        .name = u"&Quit",
        // As the user closing the frame: whoever must be asked about unsaved work is asked there.
        .perform =
            [this] {
                const HWND frame = frame_();
                if (frame && IsWindow(frame))
                    PostMessageW(frame, WM_CLOSE, 0, 0);
                else
                    PostQuitMessage(0);
            },
        .area = kArea,
    });
    application_.shortcuts.AddShortcut(kQuitAction, ChordOf("Ctrl+Q"));
    application_.menus.AddMenuItem(kQuitAction, kFileMenu, kQuitPosition);
}

void HostMenus::AddUndoAndRedo()
{
    for (const HistoryStep& step : kHistorySteps) {
        auto& actions = application_.actions;
        actions.AddAction({
            .id = step.action,
            .name = step.verb,
            .perform =
                [this, &step] {
                    if (const auto history = FromSession<IUndoHistory>())
                        (*history.*step.take)(1, undoTarget_());
                },
            .update =
                [this, &actions, &step](ActionState& state) {
                    const auto history = FromSession<IUndoHistory>();
                    const UIDRef target = undoTarget_();
                    state.enabled = history && (*history.*step.can)(target);
                    actions.SetName(step.action, StepTitle(step.verb, state.enabled ? (*history.*step.name)(0, target)
                                                                                    : ZqString()));
                },
            .area = kArea,
        });
        application_.shortcuts.AddShortcut(step.action, ChordOf(step.chord));
        application_.menus.AddMenuItem(step.action, kEditMenu, step.position);
    }
}

void HostMenus::AddAbout()
{
    application_.actions.AddAction({
        .id = kAboutAction,
        .name = u"&About Tessary",
        // The same words as `tessary --version`.
        .perform = [] { CAlert::WarningAlert(ZqString::Literal(std::string("tessary ") + kTessaryVersion)); },
        .area = kArea,
    });
    application_.menus.AddMenuItem(kAboutAction, kHelpMenu, kAboutPosition);
}

void HostMenus::AddTranslateStyles()
{
    application_.actions.AddAction({
        .id = kTranslateStylesAction,
        .name = u"&Translate Styles...",
        .perform =
            [] {
                const auto bindings = CreateObject<IStyleTranslatePluginBindings>(kStyleTranslatePluginBindingsBoss);
                if (!bindings)
                    return;
                bindings->SendAuthTokenToPlugin();
                bindings->ShowTranslateDialog();
            },
        .update =
            [](ActionState& state) {
                const auto bindings = CreateObject<IStyleTranslatePluginBindings>(kStyleTranslatePluginBindingsBoss);
                state.enabled = bindings && bindings->IsStyleTranslateEnabled();
            },
        .area = kArea,
    });
    application_.menus.AddSeparator(kEditMenu, kTranslateStylesPosition - 1);
    application_.menus.AddMenuItem(kTranslateStylesAction, kEditMenu, kTranslateStylesPosition);
}

void HostMenus::AddAssistantFeedback()
{
    if (const auto dialogs = FromApplication<IDialogManager>())
        dialogs->AddResourceFolder(kHostPluginID, "host_app");
    application_.actions.AddAction({
        .id = kAssistantFeedbackAction,
        .name = u"Assistant &Feedback...",
        .perform =
            [] {
                const auto dialogs = FromApplication<IDialogManager>();
                if (const auto dialog = dialogs ? dialogs->CreateNewDialog(kHostPluginID, kAssistantFeedbackView)
                                                : InterfacePtr<IDialog>{})
                    dialog->Open();
            },
        .area = kArea,
    });
    application_.menus.AddMenuItem(kAssistantFeedbackAction, kHelpMenu, kAssistantFeedbackPosition);
}
