#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/widgets/IControlView.h"

class IDocument;

// The observer of the touch status bar's panel. It keeps the page drop-down, the two navigation buttons and the
// new-page button in step with the front layout view and its document, turns the bar's presses and choices into the
// host's commands and actions, deletes the current page on request, and sends one usage event for each use.

inline constexpr ImplementationOf<IObserver> kTouchStatusBarObserverImpl{91168};
/// The class of the status bar's panel, which the panel's view resource names.
inline constexpr auto kTouchStatusBarPanelBoss = IdFromName<ClassID>("TouchStatusBarPanelBoss");

class TouchStatusBarObserver final : public CObserver {
public:
    static constexpr WidgetID kPageList{91166};
    /// Moves back, or forward when the document's pages run right to left.
    static constexpr WidgetID kPreviousButton{91167};
    /// Moves forward, or back when the document's pages run right to left.
    static constexpr WidgetID kNextButton{91169};
    static constexpr WidgetID kNewPageButton{91145};
    static constexpr WidgetID kFitWindowButton{91146};
    static constexpr WidgetID kActualSizeButton{91147};
    static constexpr WidgetID kPreviewButton{91384};

    using CObserver::CObserver;
    ~TouchStatusBarObserver() override;

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;
    void LazyUpdate(ISubject* subject, ZqIID protocol, const LazyNotificationData* data) override;

    /// Deletes the page that the front layout view shows most of, unless the place gun holds items of its spread.
    void DeleteCurrentVisiblePage();

private:
    void AttachToDocument(IDocument* document);
    void DetachFromCurrentDocument();
    void AttachToLayout(IZqUnknown* view);
    void DetachFromCurrentLayout();
    void HandlePrevNextButtonState();
    void RebuildPageList();
    void AttachToStatusBarWidgets();
    void DetachFromStatusBarWidgets();
    /// The page or master spread at the drop-down's selected entry; `kInvalidUID` outside its list.
    [[nodiscard]] UID SelectedPageUID() const;
    /// Whether an entry below `index` (with `backward`), or above it, stands for a page.
    [[nodiscard]] static bool HasPageInDirection(const UIDList& pages, int32_t index, bool backward);
    void SetPreviewMode(bool on);
    void LogTouchButtonEvent(const char* name) const;

    void HandlePageChosen();
    void HandleNavigation(WidgetID button);
    void HandleShownPageChanged();
    void HandleContextChanged();
    /// The widget of the panel, at any depth; empty when the panel lacks it.
    [[nodiscard]] InterfacePtr<IControlView> Widget(WidgetID widget) const;
    [[nodiscard]] UIDList PageListUIDs() const;
    /// The entry "Delete Current Page" is the drop-down's last; nothing without it.
    void EnableDeleteEntry(bool enable) const;
    [[nodiscard]] bool IsDirectionReversed() const { return fDirection != 0; }

    int32_t fDirection = 0;
    InterfacePtr<IDocument> fDocument;
    InterfacePtr<IZqUnknown> fLayoutView;
    InterfacePtr<IControlView> fPageList;
    InterfacePtr<IControlView> fPreviousButton;
    InterfacePtr<IControlView> fNextButton;
    InterfacePtr<IControlView> fNewPageButton;
    bool fAttachedToApplication = false;
};

/// Whether the product that the interface's locale names leaves the status bar without its observers.
[[nodiscard]] bool IsTouchStatusBarGated();
