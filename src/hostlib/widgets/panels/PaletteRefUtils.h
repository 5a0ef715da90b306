#pragma once

// Questions about palette references and changes to them, in the host's terms: a `PaletteRef` names a container of
// the palette library by its type and handle, and these turn it into the library's calls and back.

#include "hostlib/widgets/panels/PaletteRef.h"
#include "platform/windows/core/Types.h"

#include <cstdint>
#include <vector>

class IDocumentPresentation;

namespace PaletteRefUtils {

/// The edges a dock sits on, as the host numbers them.
enum class DockLocation : std::int32_t { kNone = 0, kLeft = 1, kTop = 2, kRight = 3, kBottom = 4, kFloating = 5 };
enum class TabPaneMode : std::int32_t { kExpanded = 1, kIcon = 2 };
enum class ToolbarSizeVariant : std::int32_t { kVerticalWide = 1, kVerticalNarrow = 2, kHorizontal = 3 };

/// The application frame's own reference, kept for whoever asks for it.
void SetApplicationContainer(const PaletteRef& container);
[[nodiscard]] PaletteRef GetApplicationContainer();

/// The window that shows a library document, kept by the window while it lives: set as it makes its document, and
/// cleared once the document has gone. Null for a document that no window shows.
void SetDocumentPresentation(void* document, IDocumentPresentation* presentation);
[[nodiscard]] IDocumentPresentation* GetDocumentPresentationFromTarnDocument(void* document);
/// The library document that shows the presentation, as its control; no control when there is none.
[[nodiscard]] PaletteRef GetPaletteRefFromDocumentPresentation(const IDocumentPresentation* presentation);
/// The window that shows the library document of `ref`; null for any other reference.
[[nodiscard]] IDocumentPresentation* GetDocumentPresentationFromPaletteRef(const PaletteRef& ref);

/// The reference of a library widget, typed by what it is; empty for anything that is not a live container.
[[nodiscard]] PaletteRef GetPaletteRefFromTarnPalette(void* widget);
[[nodiscard]] bool IsControlBar(const PaletteRef& ref);
[[nodiscard]] bool IsToolbar(const PaletteRef& ref);
[[nodiscard]] bool IsTabGroup(const PaletteRef& ref);
[[nodiscard]] bool IsTabPanelContainer(const PaletteRef& ref);
[[nodiscard]] bool IsDock(const PaletteRef& ref);
/// A pane of a dock on an edge; the pane of a floating dock is the floating palette itself (`kTabGroupCluster`).
[[nodiscard]] bool IsTabPane(const PaletteRef& ref);
/// A floating dock of palettes, as against one that shows documents in a window of their own.
[[nodiscard]] bool IsFloatingTabbedPaletteDock(const PaletteRef& ref);
[[nodiscard]] bool IsFloatingDocumentDock(const PaletteRef& ref);

[[nodiscard]] PaletteRef FindDockByLocation(DockLocation location);
/// Where the dock holding `ref` sits; `kNone` for a container in no dock.
[[nodiscard]] DockLocation GetDockLocation(const PaletteRef& ref);
[[nodiscard]] bool IsPaletteFloating(const PaletteRef& ref);
[[nodiscard]] PaletteRef GetParentOfPalette(const PaletteRef& ref);
/// The containers of the top level, the docks on the edges and the floating ones, from the bottom of the stack up.
[[nodiscard]] std::vector<PaletteRef> GetTopLevelPalettes();
/// The children of a container in their order.
[[nodiscard]] std::vector<PaletteRef> GetChildrenOfPalette(const PaletteRef& ref);
/// Moves the container into `parent`, as the last of its children.
bool ReparentPalette(const PaletteRef& ref, const PaletteRef& parent);

[[nodiscard]] bool IsPaletteVisible(const PaletteRef& ref);
[[nodiscard]] bool GetIsClosed(const PaletteRef& ref);
[[nodiscard]] bool CanClose(const PaletteRef& ref);
void ChangeIsClosed(const PaletteRef& ref, bool closed);
/// Opens a container and what holds it and selects its tab, or closes it.
void ShowHidePalette(const PaletteRef& ref, bool show);
/// The bounds of what the user sees of the container on the screen; those of its whole window for a floating one.
/// Empty for a container that is not laid out.
[[nodiscard]] RECT GetOpticalPaletteBounds(const PaletteRef& ref);
/// Moves the window of a floating container so that its top left lies at the screen point, keeping its size; docked
/// containers are placed by layout and stay. A closed one moves too, and shows there when it opens.
void SetPalettePosition(const PaletteRef& ref, std::int32_t x, std::int32_t y);
/// Moves the window of a floating container to the middle of the work area of the frame's screen, keeping its size.
void CenterPaletteOnScreen(const PaletteRef& ref);
/// Puts a floating palette above the others.
void BringPaletteToFront(const PaletteRef& ref);
void SetToolbarSizeVariant(const PaletteRef& toolbar, ToolbarSizeVariant variant);

/// Hides or shows every palette, bar and toolbar at once; 1 shows them all.
void ShowHideEntirePaletteSystem(std::int32_t show);
[[nodiscard]] bool IsEntirePaletteSystemHidden();

/// Which palettes the user's show-or-hide command takes: every one, or every one but the toolbars, which stay to
/// work with.
enum class ShowHideLevel : std::int32_t { kAllButToolbars = 0, kAll = 1 };
/// Hides the palettes of the level while any of them shows, and shows them again once they are all hidden.
void ShowHidePalettes(ShowHideLevel level);
[[nodiscard]] bool ArePalettesHidden(ShowHideLevel level);

/// The tab panes of the left dock, of the right one, or of both.
enum class WhichTabPanes : std::int32_t { kLeft = 1, kRight = 2, kBoth = 3 };
/// Whether any of those panes is open, showing its palettes rather than a column of their icons.
[[nodiscard]] bool AreTabPanesOpen(WhichTabPanes which);
void OpenCloseTabPanes(WhichTabPanes which, bool open);

} // namespace PaletteRefUtils
