#pragma once

#include "hostlib/object_model/Ids.h"

// Actions of the host on the front layout view's document, which plug-ins perform by number.

/// Adds a page after the last page of the front view's spread.
inline constexpr ActionID kAddPageAction{6218};

/// Places a file into the front view's document, as File > Place does: the host's way to import a file.
inline constexpr ActionID kPlaceFileAction{263};

/// Adds a master spread to the front view's document and shows it.
inline constexpr ActionID kNewMasterSpreadAction = IdFromName<ActionID>("NewMasterSpreadAction");

/// Fits the pages of the front view's spread into the view, and keeps them fitted while the view's size changes.
inline constexpr ActionID kFitWindowAction{118787};

/// After a page was chosen from a list of pages: the keyboard goes back to the front layout view.
inline constexpr ActionID kPageChosenAction{118788};

/// Shows the front view at 100 %, about the view's centre.
inline constexpr ActionID kActualSizeAction{118791};

/// Fits the pictures of the selected frames into their frames, each kept in proportion and covering its frame.
inline constexpr ActionID kFillFrameAction{119681};
/// Fits each selected frame's whole picture into it, kept in proportion and centred.
inline constexpr ActionID kFitContentProportionallyAction = IdFromName<ActionID>("FitContentProportionallyAction");
/// Stretches each selected frame's picture to its frame.
inline constexpr ActionID kFitContentToFrameAction = IdFromName<ActionID>("FitContentToFrameAction");
