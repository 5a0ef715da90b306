#pragma once

// Arranging the document windows through the palette library: all as tabs of one group, each floating in a window of
// its own, or only the active one floated. And the list of every document window of the workspace.

#include "platform/tarn/api/TarnTypes.h"
#include "plugin/panels/api/TarnDocuments.h"

#include <vector>

class IDocumentPresentation;

void ConsolidateAllDocumentWindows();
void FloatAllDocumentWindows();
/// Floats the target document in a window of its own and shows it; nothing changes without one.
void FloatActiveDocumentInWindow();
/// Moves one document into a floating window of its own, unless it floats alone already.
void FloatDocumentInOwnDock(TarnLeafControlRef document);
/// Whether the document lies in a floating dock rather than in the application's document area.
[[nodiscard]] bool IsFloatingDocument(TarnLeafControlRef document);
/// Whether the document floats in a window of its own that is minimised.
[[nodiscard]] bool IsMinimizedDocument(TarnLeafControlRef document);
/// The window of an open document that the library's document shows; null for none.
[[nodiscard]] IDocumentPresentation* FindDocumentPresentation(TarnLeafControlRef document);
