#pragma once

// The application bar's data model: every cell that the plug-in writes, where its value comes from in the
// application, and the operations that bring the cells in line with the application, one batch at a time.

#include "libs/property_model/values/AnyRegular.h"
#include "platform/lumo/core/RefCounted.h"

#include <cstdint>

class UITorvPlimView;
using AppBarViewPtr = lumocore::IntrusivePtr<UITorvPlimView>;

/// Each writes one cell of `view` (nothing before the bar exists); with `redraw` 1 the sheet is solved and the layout
/// brought in line at once, as the last write of a batch does.
void SetAppBarBoolCell(const AppBarViewPtr& view, corvane::name_t cell, bool value, std::int32_t redraw);
void SetAppBarNumberCell(const AppBarViewPtr& view, corvane::name_t cell, std::int32_t value, std::int32_t redraw);
void SetAppBarValueCell(const AppBarViewPtr& view, corvane::name_t cell, const corvane::any_regular_t& value,
                        std::int32_t redraw);
void SetPlimViewSheetCell(UITorvPlimView& view, corvane::name_t cell, const corvane::any_regular_t& value);
/// The view's cell-change entry hears of every solve that changes the cell.
void MonitorPlimViewSheetCell(UITorvPlimView& view, corvane::name_t cell);

/// What the application says the cell should hold; false for a cell it does not know.
[[nodiscard]] bool GetAppBarCellState(corvane::name_t cell);

/// While set, the bar's cell changes are its own writes from the application's state, not the user's.
[[nodiscard]] bool IsAppBarSynchronising();
void SetAppBarSynchronising(bool on);

/// The whole bar from the application's state.
void UpdateAppBarDataModel();
void UpdateAppBarViewOptionCells();
void UpdateAppBarScreenModeCells();
void UpdateAppBarFullScreenCells();
void UpdateAppBarZoomCells();
void UpdateAppBarNUpLayoutCells();
void UpdateAppBarGpuIconStateCell();
void UpdatePublishDocumentState();
void UpdatePublishDocumentVisible();
/// The publish buttons take no press while `disabled` is non-zero.
void SetPublishButtonPanelDisabled(std::int16_t disabled);
/// Draws both publish buttons as buttons that confirm, in the accent colour.
void StyleAppBarPublishButtons();

/// Turns the bar on (building it the first time) or off.
void SetAppBarEnabled(bool on);
[[nodiscard]] bool IsAppBarAttached();

/// Lays the bar out across the width that the frame gives it; with `force` 1 even when that has not changed.
void FitAppBarLayoutToContainer(std::int16_t force);

/// The keyboard leaves the bar's fields, so that a key or a command after a click goes to the document.
void ReleaseAppBarKeyboardFocus();

/// While the assistant is switched on, shows its blue dot as the application says (`recompute`) or hides it.
void RefreshAIAssistantBlueDot(bool recompute);
/// Hides the account avatar's area of the bar.
void HideUAMAvatarContainerPanel();

/// Whether the start screen shows in place of the workspace; not without the host's home-screen utilities.
[[nodiscard]] bool IsAppBarHomeScreenShown();
/// The bar's front layout view, and whether a document is open at all.
[[nodiscard]] bool HasFrontLayoutView();
[[nodiscard]] bool HasOpenDocument();
