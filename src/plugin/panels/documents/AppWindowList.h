#pragma once

#include "hostlib/window/CWindowList.h"

/// The application's list of its document windows (`IWindowList` on the application): the Window menu lists them, and
/// a system window leads back to the document window it shows.
class AppWindowList final : public CWindowList {
public:
    using CWindowList::CWindowList;

    /// Searches from the latest window back, so that of several tabs in the frame the newest is found.
    [[nodiscard]] IDocumentPresentation* GetWindowFromSysWindow(HWND sysWindow) const override;
    [[nodiscard]] IDocumentPresentation* GetFirstWindow() const override;
};
