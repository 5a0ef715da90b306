/*
 * Runs the touch workspace's application bar: file menu, save and close buttons, a popup of open
 * documents and another of workspaces. Create makes the container, loads the layout into it, binds
 * the handlers and then fills both lists. After that a press runs a handler, which performs an
 * application action or calls the workspace switcher, while the Sync, Refresh and Rebuild methods
 * bring the bar in line with the session. The document popup and fDocumentMap share their item
 * numbers, so they are remade together. Keyboard focus does not stay in the bar: ReturnFocus hands
 * it to the active document.
 */
#include "plugin/touch/TyTouchAppBarView.h"

#include "hostlib/actions/ActionManager.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/document/ITouchModePresentation.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/session/application/ITouchWSSwitcher.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "libs/torv_layout/TorvLib.h"
#include "platform/lumo/controls/buttons/ButtonBase.h"
#include "platform/lumo/controls/touch/UI_TouchPopup.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Errors.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/window/Painting.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"
#include "plugin/touch/CFrontisIconsProvider.h"
#include "plugin/touch/TouchContainerUtils.h"
#include "plugin/touch/TouchResources.h"
#include "plugin/touch/api/TyTouchDocContainerView.h"
#include "plugin/touch/api/TyTouchFrontisController.h"
#include "plugin/workspaces/workspaces/api/IPaletteWorkspace.h"

#include <algorithm>
#include <stdexcept>
#include <string>

using lumoui::controls::ButtonBase;
using lumoui::controls::ControlChangedMessage;
using lumoui::controls::UI_TouchMenu;
using lumoui::controls::UI_TouchPopup;

namespace {

// Find looks these up as node IDs in the loaded layout, so they must match its text exactly. An ID
// that is not found gives no error: its control simply gets no handler and no updates.
constexpr char kFileMenu[] = "FileMenu";
constexpr char kSaveDocument[] = "SaveDocument";
constexpr char kWorkSpaceSwitcher[] = "WorkSpaceSwitcher";
constexpr char kCloseDocument[] = "CloseDocument";
constexpr char kDocumentName[] = "DocumentName";
constexpr char kWorkspaceToggle[] = "WorkspaceToggleButton";
constexpr char kTouchHelp[] = "TouchWorkspaceHelp";
constexpr char kHomeButton[] = "HomeButtonID";

constexpr float kToolTipWidth = 400;
constexpr float kSwitcherMaximumWidth = 75;

constexpr ActionID kNewAction{257};
constexpr ActionID kOpenAction{259};
constexpr ActionID kSaveAction{260};
constexpr ActionID kExitAction{267};
constexpr ActionID kPlaceAction{113409};

/// A text resource of the touch views, whole, ended by a zero.
std::string ReadText(const std::string& name)
{
    std::string text;
    ReadTouchResource(text, name);
    return text;
}

// Can be called unconditionally: without the utility, or with usage logging turned off, the event
// is dropped.
void LogTouchEvent(const char* name, const char* value)
{
    if (const Utils<ITouchWSUtils> touch; touch)
        touch->LogTouchEvent(name, value);
}

// The outcome is not reported to the caller, and without a current menu application nothing
// happens.
void PerformAction(ActionID action)
{
    if (auto* application = ApplicationMenus::Current())
        (void)application->actions.PerformAction(action);
}

IDocumentPresentation* ActivePresentation()
{
    const Utils<IDocumentUIUtils> documents;
    return documents ? documents->GetActiveDocumentPresentation() : nullptr;
}

InterfacePtr<IOpenDocumentList> OpenDocuments()
{
    return FromApplication<IOpenDocumentList>();
}

// Zero also stands for a missing list, so callers need no case of their own for it.
std::int32_t DocumentCount()
{
    const auto documents = OpenDocuments();
    return documents ? documents->GetDocCount() : 0;
}

InterfacePtr<IPaletteWorkspace> Workspaces()
{
    return FromSingleton<IPaletteWorkspace>(kPanelMgrBoss);
}

// The text comes back empty without the utility. The document must not be null, as
// GetDocumentTitle asserts on that.
ZqString TitleOf(IDocument* document, bool withZoom)
{
    ZqString title;
    if (const Utils<ITouchWSUtils> touch; touch)
        touch->GetDocumentTitle(title, document, withZoom);
    return title;
}

// Does nothing while the container view does not exist, so callers need not test for it.
void ShowInDocContainer(IDocumentPresentation* presentation)
{
    if (TyTouchDocContainerView* container = TyTouchFrontisController::GetDocContainerView())
        container->SetPresentation(presentation, TyTouchDocContainerView::kHandBack);
}

/// Whether the home screen keeps the workspace for itself.
bool IsHomeScreenWorkspace(const ZqString& name)
{
    const Utils<IHomeScreenUtils> home;
    return home && home->IsSpecialWorkspaceName(name);
}

} // namespace

TY_UI_TorvPlimView::TY_UI_TorvPlimView(ActionCallback action, SecondCallback second, ResourceReader reader)
    : UITorvPlimView(action, second, reader)
{
    // Focusable, so that a press on one of the bar's controls, which keep the focus where it was, ends here.
    SetFocusable(true);
}

// Passes the focus straight on to the active document. The answer is true even when no document is
// there to take it.
bool TY_UI_TorvPlimView::UI_GainKeyboardFocus(lumoui::ui::FocusReason)
{
    TyTouchAppBarView::ReturnFocus();
    return true;
}

// The tool tip provider holds a weak reference to this function, so once it is reset a late
// request gets an empty text instead of a call into a bar that is going away.
TyTouchAppBarView::~TyTouchAppBarView()
{
    fDocumentToolTip.reset();
    fDocumentMap.clear();
}

// Null means that the view is not built yet or that the layout has no such ID; callers treat both
// as nothing to do. A node that exists but is of another type throws instead, so a layout that
// disagrees with the code does not pass for a missing control.
template <class Control>
Control* TyTouchAppBarView::Find(const char* id) const
{
    if (!fSubView || !fContainer || !fContainer->GetContentView())
        return nullptr;
    const lumocore::IntrusivePtr<lumoui::ui::UI_Node> content(fContainer->GetContentView());
    const auto node = TorvPlimLayoutUtils::UITorvPlimView::FindNodeByID(content, id);
    if (!node)
        return nullptr;
    auto* control = dynamic_cast<Control*>(node.get());
    if (!control)
        throw std::runtime_error("$$$/lumocore/utility/Error/InvalidTypeConversion=Invalid type conversion.");
    return control;
}

// The order of steps matters. Find answers null until both the container and the view are set, so
// binding or filling any earlier would silently skip the controls.
void TyTouchAppBarView::Create()
{
    lumoworkspace::sharedui::UI_TouchContainerInterface::CreationParams params;
    params.flags = 6;
    params.metric = 1.0f;
    params.name = lumocore::ToUTF16(kName);
    params.title = params.name;
    params.placement = 0;
    params.option = false;
    params.extent = {0, 0};
    fContainer = CreateTouchContainer(params);

    // No callbacks are given for the view as a whole: OnViewCreated binds a handler to the
    // individual controls instead.
    fSubView = lumocore::MakeRef<TY_UI_TorvPlimView>(nullptr, nullptr, &TyTouchPlimLayoutView::ReadLayoutResource);
    // Both texts are kept in locals because LoadLayout takes bare character pointers, which must
    // stay valid during the call.
    const std::string sheet = ReadText(std::to_string(kSheetResource) + ".trv");
    const std::string layout = ReadText(std::to_string(kLayoutResource) + ".plim");
    fSubView->LoadLayout(&CFrontisIconsProvider::Get(), layout.c_str(), sheet.c_str());

    if (fContainer && fContainer->GetContentView()) {
        fContainer->GetContentView()->AddChild(fSubView);
        // The view goes in hidden, so building the bar does not by itself bring its controls up.
        fSubView->SetVisible(false);
    }
    OnViewCreated();
    if (fContainer)
        fContainer->UpdateLayout();
    RebuildWorkspaceSwitcher();
    RebuildDocumentList();
    UpdateFileMenuStates();
}

// Runs once the layout is loaded, as it finds the controls by ID. The handlers that capture this
// object are owned by its members, which decides how long they can be called.
void TyTouchAppBarView::OnViewCreated()
{
    if (fContainer && fContainer->GetContentView()) {
        fSizeChanged = std::make_shared<std::function<void()>>([this] { UpdateLayout(); });
        fContainer->GetContentView()->UI_InstallSizeChangedNotifyFunction(fSizeChanged);
    }

    // Binds one handler to one control and keeps it alive in fChangeFunctions. A null control is
    // accepted, so a layout may leave a button out.
    const auto bind = [this](ButtonBase* control, std::function<void(const ControlChangedMessage&)> handle) {
        if (!control)
            return;
        control->SetChangeFocusOnClick(false);
        auto changed = std::make_shared<Changed>(std::move(handle));
        fChangeFunctions.push_back(changed);
        // A popup reports a changed value and takes the shared handler itself. Any other button
        // only reports that it was activated, so the message is made up for it here.
        if (auto* popup = dynamic_cast<lumoui::controls::UI_Popup*>(control)) {
            popup->NotifyWhenChanged(changed);
        } else {
            // With a strong reference, the control would keep the handler, and the bar's pointer
            // inside it, callable after the bar has let go of it.
            const std::weak_ptr<Changed> weak = changed;
            control->SetOnActivate([weak, control] {
                if (const auto call = weak.lock())
                    (*call)(ControlChangedMessage{control});
            });
        }
    };
    bind(Find<UI_TouchMenu>(kFileMenu), [this](const ControlChangedMessage& message) { OnFileMenu(message); });
    bind(Find<ButtonBase>(kSaveDocument), [this](const ControlChangedMessage&) { SaveActiveDocument(); });
    if (auto* switcher = Find<UI_TouchPopup>(kWorkSpaceSwitcher)) {
        bind(switcher, [this](const ControlChangedMessage&) { OnWorkspaceSwitcher(); });
        // A changed value loads another workspace at once, so a turn of the wheel over the control
        // must not step through the list.
        switcher->SetAllowMouseScroll(false);
        switcher->SetPopupMaximumWidth(kSwitcherMaximumWidth);
    }
    bind(Find<ButtonBase>(kCloseDocument), [this](const ControlChangedMessage&) { CloseActiveDocument(); });
    if (auto* documents = Find<UI_TouchPopup>(kDocumentName)) {
        bind(documents, [this](const ControlChangedMessage&) { OnDocumentName(); });
        // The tip is fetched when it is asked for, so it shows the selected item's text of that
        // moment, including a zoom or a modified mark that SyncDocumentName has since put there.
        fDocumentToolTip = std::make_shared<std::function<std::u16string()>>([this] { return GetDocumentName(); });
        const std::weak_ptr<std::function<std::u16string()>> tip = fDocumentToolTip;
        documents->SetToolTipProvider([tip] {
            const auto call = tip.lock();
            return call ? (*call)() : std::u16string();
        });
    }
    bind(Find<ButtonBase>(kWorkspaceToggle), [this](const ControlChangedMessage&) { SwitchToClassic(); });
    bind(Find<ButtonBase>(kTouchHelp), [](const ControlChangedMessage&) { TyTouchFrontisController::OpenTouchHelp(); });
    bind(Find<ButtonBase>(kHomeButton), [](const ControlChangedMessage&) {
        if (const Utils<IHomeScreenUtils> home; home)
            home->RequestHomeScreen(IHomeScreenUtils::kHomeButton);
    });
}

// Hiding needs no refresh. On showing, the menu states and the list are made again, as the
// documents may have changed in the meantime.
void TyTouchAppBarView::Show(bool show)
{
    TyTouchPlimLayoutView::Show(show);
    if (!show)
        return;
    UpdateFileMenuStates();
    RebuildDocumentList();
}

// The menu's value names the command. Close and Save run the same methods as the bar's buttons, so
// menu and button share their checks and their logged events.
void TyTouchAppBarView::OnFileMenu(const ControlChangedMessage& message)
{
    const auto* menu = dynamic_cast<const UI_TouchMenu*>(message.control);
    if (!menu)
        return;
    switch (menu->GetValue()) {
    case kNew:
        LogTouchEvent("TWSCommand", "NewFromFileMenu");
        PerformAction(kNewAction);
        break;
    case kOpen:
        LogTouchEvent("TWSCommand", "OpenFromFileMenu");
        PerformAction(kOpenAction);
        break;
    case kPlace:
        // Placing needs a document in front. UpdateFileMenuStates disables the item when none is
        // open, so the assertion catches a menu that has fallen out of step with the session.
        if (!ActivePresentation()) {
            ASSERT_FAIL("activePresentation != NULL");
            break;
        }
        PerformAction(kPlaceAction);
        LogTouchEvent("TWSPlace", "PlaceFromFileMenu");
        break;
    case kClose:
        CloseActiveDocument();
        break;
    case kSave:
        SaveActiveDocument();
        break;
    case kExit:
        LogTouchEvent("TWSCommand", "ExitFromFileMenu");
        PerformAction(kExitAction);
        break;
    default:
        break;
    }
}

// Serves both the button and the menu item. The check comes before the logging, so a save without
// a document leaves no event.
void TyTouchAppBarView::SaveActiveDocument()
{
    if (!ActivePresentation()) {
        ASSERT_FAIL("activePresentation != NULL");
        return;
    }
    LogTouchEvent("TWSCommand", "DocSave");
    PerformAction(kSaveAction);
}

void TyTouchAppBarView::CloseActiveDocument()
{
    if (!ActivePresentation()) {
        ASSERT_FAIL("activePresentation != NULL");
        return;
    }
    // The document's own close: it asks about unsaved changes, and the last window takes the document with it.
    if (const Utils<IDocumentUIUtils> documents; documents)
        (void)documents->CloseActiveDocumentPresentation();
}

// The items hold text as it is shown, not string keys, so the chosen name is wrapped as a literal
// and goes to the switcher unchanged.
void TyTouchAppBarView::OnWorkspaceSwitcher()
{
    const auto* switcher = Find<UI_TouchPopup>(kWorkSpaceSwitcher);
    if (!switcher)
        return;
    const ZqString name = ZqString::Literal(switcher->GetItemString(switcher->GetValue()));
    if (const auto touchSwitcher = FromSession<ITouchWSSwitcher>())
        (void)touchSwitcher->LoadClassicWorkspace(name);
    // Logged whatever the load answered: the event records the request, not its success.
    LogTouchEvent("TWSSwitchWS", "SwitchToClassicDropDown");
}

// Unlike the popup, the button has no workspace to name, so it passes an empty name and leaves the
// choice to the switcher.
void TyTouchAppBarView::SwitchToClassic()
{
    if (const auto switcher = FromSession<ITouchWSSwitcher>())
        (void)switcher->LoadClassicWorkspace(ZqString());
    LogTouchEvent("TWSSwitchWS", "SwitchToClassicButton");
}

// The popup's value is the key into fDocumentMap. The presentation is taken out before the list is
// rebuilt, because the rebuild clears the map and numbers the items anew.
void TyTouchAppBarView::OnDocumentName()
{
    const auto* documents = Find<UI_TouchPopup>(kDocumentName);
    IDocumentPresentation* presentation = documents ? GetDocumentAt(documents->GetValue()) : nullptr;
    if (presentation) {
        ShowInDocContainer(presentation);
        // The zoom is part of the active document's title alone, so a change of document alters
        // the text of two items, not just the selection.
        RebuildDocumentList();
        UpdateFileMenuStates();
    } else {
        ASSERT_FAIL("selectedPresentation != NULL");
    }
    // Runs on both paths, so a failed lookup does not leave the focus in the popup either.
    ReturnFocus();
}

std::u16string TyTouchAppBarView::GetDocumentName() const
{
    const auto* documents = Find<UI_TouchPopup>(kDocumentName);
    return documents ? documents->GetValueString() : std::u16string();
}

// Item numbers hold until the next RebuildDocumentList: a value read before a rebuild must not be
// looked up after it. A number without an entry, as in an empty list, gives null.
IDocumentPresentation* TyTouchAppBarView::GetDocumentAt(std::int32_t item) const
{
    const auto found = fDocumentMap.find(item);
    return found == fDocumentMap.end() ? nullptr : found->second;
}

// Unsaved changes are one reason to save, the lack of a file is the other: a new document that
// nobody has touched is not modified, but its file is empty, so saving is offered. Without an
// active document the answer is false.
bool TyTouchAppBarView::NeedsSave()
{
    IDocumentPresentation* active = ActivePresentation();
    IDocument* document = active ? active->GetDocument() : nullptr;
    const IDataBase* dataBase = document ? GetDataBase(document) : nullptr;
    return dataBase && (dataBase->IsModified() || dataBase->GetSysFile().IsEmpty());
}

// Close and Place follow the number of open documents, Save follows the state of the active one.
// With one saved and unmodified document in front, the first two are enabled and Save is not.
void TyTouchAppBarView::UpdateFileMenuStates()
{
    const bool needsSave = NeedsSave();
    if (auto* menu = Find<UI_TouchMenu>(kFileMenu)) {
        const bool documents = DocumentCount() >= 1;
        menu->EnableItem(kClose, documents);
        menu->EnableItem(kPlace, documents);
        menu->EnableItem(kSave, needsSave);
    }
    // The button is touched only when its state differs, so repeated calls do not set it again for
    // nothing.
    if (auto* save = Find<ButtonBase>(kSaveDocument); save && save->IsEnabled() != needsSave)
        save->UI_SetDisabled(!needsSave);
}

// The lighter companion of UpdateFileMenuStates, for changes within a document, such as an edit or
// a new zoom. Close and Place are left alone, since they depend on how many documents are open.
void TyTouchAppBarView::RefreshSaveState()
{
    const bool needsSave = NeedsSave();
    if (auto* menu = Find<UI_TouchMenu>(kFileMenu))
        menu->EnableItem(kSave, needsSave);
    if (auto* save = Find<ButtonBase>(kSaveDocument); save && save->IsEnabled() != needsSave)
        save->UI_SetDisabled(!needsSave);
    SyncDocumentName();
}

// Renames the selected item in place, without a rebuild, so the numbers in fDocumentMap stay
// valid. It relies on the selected item being the active document's, which is the item that
// RebuildDocumentList prefers.
void TyTouchAppBarView::SyncDocumentName()
{
    IDocumentPresentation* active = ActivePresentation();
    auto* documents = Find<UI_TouchPopup>(kDocumentName);
    IDocument* document = active ? active->GetDocument() : nullptr;
    if (!documents || !document)
        return;
    // The idle task asks twice a second: the title is made again only when what it is made of has changed. A new
    // name comes with a new list.
    const Utils<ITouchWSUtils> touch;
    const TitleSource source{document, document->IsModified(),
                             touch ? touch->GetDocumentZoomPercent(document) : std::nullopt, documents->GetValue()};
    // At an unchanged zoom of 100 the two sources are equal and no text is built. A step to 125, a
    // first edit or another selected item makes them differ.
    if (fTitleSource == source)
        return;
    // Stored before the texts are compared, so that a change which yields the same title is not
    // worked through again on the next call.
    fTitleSource = source;
    const ZqString title = TitleOf(document, true);
    if (title.GetWideString() == documents->GetValueString())
        return;
    documents->SetItemString(documents->GetValue(), title.GetWideString());
    // Drawn now, not at the window's next paint.
    documents->Invalidate();
    // UpdateWindow paints only what is already marked invalid, so the call to Invalidate has to
    // come first. A popup outside a window has no host and is skipped.
    const auto* root = documents->GetRootNode();
    if (const auto* host = root ? lumoui::ui::UI_WindowHost::FromRoot(*root) : nullptr)
        ::UpdateWindow(host->GetWindow());
    // The frame is the classic workspace's while that shows; the hidden bar only keeps its list current.
    if (touch && touch->IsAppInTouchWSMode())
        touch->SetTouchWindowTitle(title.GetWideString());
}

// Makes the popup, the map and the selection from the list of open documents. Presentations are
// keyed by item number rather than by title, so two documents of the same name stay apart.
void TyTouchAppBarView::RebuildDocumentList()
{
    auto* documents = Find<UI_TouchPopup>(kDocumentName);
    if (!documents)
        return;
    // These three go together: the map's keys and the remembered title source both refer to items
    // that no longer exist after this line. Clearing the source also makes the next
    // SyncDocumentName compare afresh.
    documents->DeleteAllItems();
    fDocumentMap.clear();
    fTitleSource.reset();

    const auto list = OpenDocuments();
    const std::int32_t count = list ? list->GetDocCount() : 0;
    // The layout's sheet learns through this cell whether there is a document. The refresh after
    // it and the Relayout at the end carry the change on, for an empty list too.
    if (fSubView && fSubView->GetSheet())
        lumotorvplim::SetSheetCellValue(*fSubView->GetSheet(), corvane::name_t("DocumentPresent"),
                                        corvane::any_regular_t(count > 0));
    if (fSubView)
        fSubView->RefreshSheet();

    if (count > 0) {
        IDocumentPresentation* active = ActivePresentation();
        const Utils<IDocumentUIUtils> utils;
        bool selected = false;
        std::int32_t item = 0;
        // Runs from the last document to the first, and the item number advances only for those
        // that are listed. With A, B and C open and B without a layout window, C becomes item 0
        // and A item 1, which matches the popup's own numbering.
        for (std::int32_t index = count - 1; index >= 0; --index) {
            IDocument* document = list->GetNthDoc(index);
            IDocumentPresentation* presentation =
                utils && document ? utils->FindPresentationForDocument(document, FindPresCriteria::is_layout, {})
                                  : nullptr;
            if (!presentation)
                continue;
            const bool isActive = presentation == active;
            const std::u16string title = TitleOf(document, isActive).GetWideString();
            documents->AddItem(title);
            fDocumentMap[item++] = presentation;
            // The first item listed is a stand-by selection that the active document replaces when
            // its turn comes. With C at item 0 and the active A at item 1, the value goes from 0
            // to 1; with no active document listed it stays 0.
            if (!selected || isActive) {
                documents->SetValue(documents->GetItemCount() - 1);
                documents->SetToolTip(title);
                documents->SetToolTipWidth(kToolTipWidth);
                selected = true;
            }
        }
    }
    Relayout();
}

// Brings the bar in line with the document in front. The list and the menu are updated in either
// mode, but the document container is touched in touch mode alone.
void TyTouchAppBarView::SyncFrontDocument()
{
    RebuildDocumentList();
    UpdateFileMenuStates();
    const Utils<ITouchWSUtils> touch;
    IDocumentPresentation* active = ActivePresentation();
    if (!touch || !touch->IsAppInTouchWSMode())
        return;
    // Must come before the test for a null presentation: the shown document may be gone just when
    // there is none in front.
    ShowSelectedWhenShownIsGone(active);
    if (!active)
        return;
    // The map is searched because the popup needs the item number. A presentation in front that
    // has no item leaves the selection and the container as they are.
    for (const auto& [item, presentation] : fDocumentMap) {
        if (presentation != active)
            continue;
        IDocument* document = active->GetDocument();
        if (!document) {
            ASSERT_FAIL("doc != NULL");
            return;
        }
        if (auto* documents = Find<UI_TouchPopup>(kDocumentName)) {
            documents->SetValue(item);
            documents->SetToolTip(document->GetName().GetWideString());
            documents->SetToolTipWidth(kToolTipWidth);
        }
        ShowInDocContainer(active);
        return;
    }
}

void TyTouchAppBarView::ShowSelectedWhenShownIsGone(IDocumentPresentation* active)
{
    // The window in front may be one whose document has just closed, and the host makes no other the front one until
    // that window goes: while documents are open, the one the list selects is shown in its place.
    const auto listed = [this](IDocumentPresentation* presentation) {
        return std::ranges::any_of(fDocumentMap,
                                   [presentation](const auto& entry) { return entry.second == presentation; });
    };
    TyTouchDocContainerView* container = TyTouchFrontisController::GetDocContainerView();
    const auto* documents = Find<UI_TouchPopup>(kDocumentName);
    // Steps in only when neither the front presentation nor the shown one is still in the list. If
    // either is, the container needs no replacement from here.
    if (!container || !documents || listed(active) || listed(container->GetPresentation()))
        return;
    // Say A and B were open and B has closed while its window is still in front: the rebuilt list
    // holds A alone, as its selected item 0, so A is shown. The second rebuild lets the titles and
    // the selection follow a change of the active document.
    if (IDocumentPresentation* selected = GetDocumentAt(documents->GetValue())) {
        ShowInDocContainer(selected);
        RebuildDocumentList();
    } else if (container->GetPresentation()) {
        // No open document is left to show: the window of the one that closed goes next, without a word to the
        // container, so the container lets it go now.
        container->SetPresentation(nullptr, TyTouchDocContainerView::kRemoveOnly);
    }
}

// Lists the user's workspaces first, then the supplied ones without those that the home screen
// keeps. SelectWorkspaceItem counts by the same rule, so a change of order or filter here must be
// made there too.
void TyTouchAppBarView::RebuildWorkspaceSwitcher()
{
    auto* switcher = Find<UI_TouchPopup>(kWorkSpaceSwitcher);
    const auto workspaces = Workspaces();
    if (!switcher)
        return;
    switcher->DeleteAllItems();
    // Reset before the early return, so that an emptied switcher does not keep the offset of its
    // former list.
    fKindZeroCount = 0;
    if (!workspaces)
        return;
    const std::int32_t users = workspaces->GetWorkspaceCount(IPaletteWorkspace::kUser);
    for (std::int32_t index = 0; index < users; ++index)
        switcher->AddItem(workspaces->GetNthWorkspaceName(index, IPaletteWorkspace::kUser).GetWideString());
    // Has to be set before the loop below, where SelectWorkspaceItem already uses it as the
    // position of the first supplied workspace.
    fKindZeroCount = users;

    const auto touchSwitcher = FromSession<ITouchWSSwitcher>();
    const ZqString touchName = touchSwitcher ? touchSwitcher->GetTouchWorkspaceName(1) : ZqString();
    const std::int32_t supplied = workspaces->GetWorkspaceCount(IPaletteWorkspace::kSupplied);
    for (std::int32_t index = 0; index < supplied; ++index) {
        const ZqString name = workspaces->GetNthWorkspaceName(index, IPaletteWorkspace::kSupplied);
        if (!IsHomeScreenWorkspace(name))
            switcher->AddItem(name.GetWideString());
        // Comes after the item has been added, since SelectWorkspaceItem ignores a position that
        // the switcher does not have yet. It is given the index among the supplied workspaces, not
        // the item number.
        if (name.IsEqual(touchName))
            SelectWorkspaceItem(index);
    }
}

// Looks through the supplied workspaces only: while one of the user's own is active, the
// switcher's selection stays as it was.
void TyTouchAppBarView::SelectActiveWorkspaceInSwitcher()
{
    const auto workspaces = Workspaces();
    if (!workspaces || !Find<UI_TouchPopup>(kWorkSpaceSwitcher))
        return;
    ZqString active = workspaces->GetActiveWorkspaceName();
    // The active name is to be matched as final text, not as a key to be looked up in a string
    // table.
    active.SetTranslatable(false);
    const std::int32_t supplied = workspaces->GetWorkspaceCount(IPaletteWorkspace::kSupplied);
    for (std::int32_t index = 0; index < supplied; ++index)
        if (workspaces->GetNthWorkspaceName(index, IPaletteWorkspace::kSupplied).IsEqual(active))
            SelectWorkspaceItem(index);
}

void TyTouchAppBarView::SelectWorkspaceItem(std::int32_t kindOneIndex)
{
    // The item that shows that workspace: after the user's workspaces, counting only the supplied ones that the
    // switcher lists. A workspace that the home screen keeps is not listed, and selects nothing.
    auto* switcher = Find<UI_TouchPopup>(kWorkSpaceSwitcher);
    const auto workspaces = Workspaces();
    if (!switcher || !workspaces)
        return;
    // With 2 user workspaces and the supplied one at index 3, counting starts at 2. If the one at
    // index 1 belongs to the home screen, only 0 and 2 add to it, and the item is 4.
    std::int32_t item = fKindZeroCount;
    for (std::int32_t index = 0; index < kindOneIndex; ++index)
        if (!IsHomeScreenWorkspace(workspaces->GetNthWorkspaceName(index, IPaletteWorkspace::kSupplied)))
            ++item;
    if (IsHomeScreenWorkspace(workspaces->GetNthWorkspaceName(kindOneIndex, IPaletteWorkspace::kSupplied)))
        return;
    // Guards against a list that is shorter than the workspaces now suggest, as when it has not
    // been rebuilt since.
    if (item < switcher->GetItemCount())
        switcher->SetValue(item);
}

// Activates the document's window first and then gives the keyboard to its touch view, if it has
// one. Without an active document the focus is left where it is.
void TyTouchAppBarView::ReturnFocus()
{
    IDocumentPresentation* active = ActivePresentation();
    if (!active)
        return;
    active->WindowActivated();
    if (const InterfacePtr<ITouchModePresentation> touch(active); touch && touch->GetDocumentView())
        (void)touch->GetDocumentView()->UI_GainKeyboardFocus(lumoui::ui::FocusReason::kProgram);
}
