#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/window/IWindowList.h"

#include <vector>

/// The plain list of the application's document windows, which the application's own list builds on: the windows in
/// the order they opened, and apart from that their order front to back.
class CWindowList : public CZqUnknown<IWindowList> {
public:
    using CZqUnknown::CZqUnknown;

    void AddWindow(IDocumentPresentation* window) override;
    void WindowOpened(IDocumentPresentation* window) override;
    void WindowClosed(IDocumentPresentation* window) override;
    void CloseWindow(IDocumentPresentation* window) override;
    void CloseAll() override;

    [[nodiscard]] bool IsWindowInList(const IDocumentPresentation* window) const override;
    [[nodiscard]] IDocumentPresentation* GetNthWindow(std::int32_t index) const override;
    [[nodiscard]] std::int32_t WindowCount() const override;
    [[nodiscard]] std::vector<IDocumentPresentation*> GetZOrderSortedDocumentWindows() const override;
    void MakeDocumentWindowTopmost(IDocumentPresentation* window) override;

protected:
    [[nodiscard]] const std::vector<IDocumentPresentation*>& Windows() const { return windows_; }

private:
    std::vector<IDocumentPresentation*> windows_;
    /// The same windows, the front one first.
    std::vector<IDocumentPresentation*> zOrder_;
};
