#pragma once

#include "hostlib/base/ZqReal.h"
#include "hostlib/commands/ICommand.h"
#include "hostlib/object_model/InterfacePtr.h"

/// A command that brings what a layout view shows into sight: with `what` 0 its spread, with 1 its current page, fitted
/// into the window when `fit`; empty for what is no layout view of a document.
[[nodiscard]] InterfacePtr<ICommand> MakeViewSpreadCommand(const IZqUnknown* view, int32_t what, bool fit);
/// A command that zooms a layout view about its centre to `scale`; empty for what is no layout view of a document.
[[nodiscard]] InterfacePtr<ICommand> MakeViewZoomCommand(const IZqUnknown* view, ZqReal scale);
