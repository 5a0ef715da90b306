#pragma once

#include <cstdint>
#include <string>

class IZqUnknown;
class TyTouchDocContainerView;
class TouchHelpHTMLHostWin;
class TyTouchAppBarView;
class TyTouchControlBarView;
class TyTouchStatusBarView;
class TyTouchToolBarView;

/// The owner of the touch workspace's views: it builds the five touch views once, shows and hides them together,
/// hosts the touch help over the touch window, and passes requests of the documents, the idle task and the workspaces
/// on to the bars. Each relay does nothing while the view it needs does not exist.
class TyTouchFrontisController {
public:
    TyTouchFrontisController() = delete;

    /// Builds the touch workspace the first time; does nothing later.
    static void Initialize();
    /// Takes the touch workspace down when it was built, and in either case leaves the preferences as the classic
    /// workspace keeps them and notes that the touch workspace has been used.
    static void Terminate();
    [[nodiscard]] static bool IsInitialized();

    /// The application bar, tool bar, status bar, document container and control bar, in that order.
    static void ShowTouchViews(bool show);
    /// Made on first use.
    static TyTouchDocContainerView* GetDocContainerView();
    /// Made on first use.
    static TyTouchControlBarView* GetControlBarView();
    [[nodiscard]] static TyTouchAppBarView* GetAppBarView();
    [[nodiscard]] static TyTouchToolBarView* GetToolBarView();
    [[nodiscard]] static TyTouchStatusBarView* GetStatusBarView();

    /// Makes the help's container and page once.
    static void CreateTouchHelpWindow();
    /// Loads the help page, telling it whether a document is open.
    static void LoadTouchHelpPage();
    /// Shown, the help covers the touch window in place of the bars; hidden, it parks on its placeholder page.
    static void ShowTouchHelp(bool show);
    [[nodiscard]] static TouchHelpHTMLHostWin* GetHelpHost();
    [[nodiscard]] static bool IsTouchHelpShown();
    static void SetTouchHelpPending(bool pending);
    static void SetShowHelpWhenLoaded(bool show);
    /// The help page is ready: shows the help when it was pending.
    static void OnHelpPageReady();
    /// The page that `LoadTouchHelpPage` asked for has loaded: shows the help when that was asked for.
    static void OnHelpPageLoaded();
    /// The help entry of the application bar.
    static void OpenTouchHelp();

    static void RefreshAllViews();
    static void RebuildDocumentList();
    static void UpdateSaveState();
    static void SyncFrontDocument();
    static void RebuildWorkspaceSwitcher();
    static void SelectActiveWorkspaceInSwitcher();
    /// The tool bar's Undo (1) and Redo (2) buttons, then the application bar's save state.
    static void UpdateUndoRedoStates(bool canUndo, bool canRedo);
    static void EnableToolBarItems(std::uint32_t mask, bool enabled);
    /// Null stands for the touch selection tool.
    static void SelectToolInToolBar(IZqUnknown* tool);

    /// The help page: its folder, then "index.html" or "placeholder.html".
    [[nodiscard]] static std::string HelpPagePath(const char* page);
    /// What the help page is told: whether a document is open, and the page to start at.
    [[nodiscard]] static const char* HelpPageQuery(bool documentOpen);
};
