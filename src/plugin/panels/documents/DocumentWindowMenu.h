#pragma once

// The Window menu's part for document windows: the Arrange sub-menu (cascade, tile, the fixed document layouts,
// consolidate and float) and the list of open windows at its end, rebuilt each time the menu opens.

/// Puts the items into the application's menus; a second call changes nothing.
void InstallDocumentWindowMenu();
/// Takes them out again.
void RemoveDocumentWindowMenu();
