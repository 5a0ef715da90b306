#include "hostlib/window/CWindowList.h"

#include "hostlib/document/IDocumentPresentation.h"

#include <algorithm>

void CWindowList::AddWindow(IDocumentPresentation* window)
{
    if (!window || IsWindowInList(window))
        return;
    windows_.push_back(window);
    zOrder_.insert(zOrder_.begin(), window);
}

void CWindowList::WindowOpened(IDocumentPresentation* window)
{
    AddWindow(window);
}

void CWindowList::WindowClosed(IDocumentPresentation* window)
{
    std::erase(windows_, window);
    std::erase(zOrder_, window);
}

void CWindowList::CloseWindow(IDocumentPresentation* window)
{
    // The window tells the list once it has closed; the last window of a document whose closing is refused stays.
    if (IsWindowInList(window))
        window->Close();
}

void CWindowList::CloseAll()
{
    // From a copy, newest first: a window that closes at once leaves the list meanwhile, and may take others with it.
    const std::vector<IDocumentPresentation*> closing = windows_;
    for (auto window = closing.rbegin(); window != closing.rend(); ++window)
        CloseWindow(*window);
}

bool CWindowList::IsWindowInList(const IDocumentPresentation* window) const
{
    return window && std::ranges::find(windows_, window) != windows_.end();
}

IDocumentPresentation* CWindowList::GetNthWindow(std::int32_t index) const
{
    if (index < 0 || index >= WindowCount())
        return nullptr;
    return windows_[static_cast<std::size_t>(index)];
}

std::int32_t CWindowList::WindowCount() const
{
    return static_cast<std::int32_t>(windows_.size());
}

std::vector<IDocumentPresentation*> CWindowList::GetZOrderSortedDocumentWindows() const
{
    std::vector<IDocumentPresentation*> documentWindows;
    std::ranges::copy_if(zOrder_, std::back_inserter(documentWindows),
                         [](const IDocumentPresentation* window) { return window->GetDocument() != nullptr; });
    return documentWindows;
}

void CWindowList::MakeDocumentWindowTopmost(IDocumentPresentation* window)
{
    const auto found = std::ranges::find(zOrder_, window);
    if (found != zOrder_.end())
        std::rotate(zOrder_.begin(), found, found + 1);
}
