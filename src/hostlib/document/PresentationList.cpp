#include "hostlib/document/PresentationList.h"

#include "hostlib/document/IDocumentPresentation.h"

#include <algorithm>

void PresentationList::AddPresentation(IDocumentPresentation* presentation)
{
    if (presentation && !Find(presentation))
        presentations_.push_back(presentation);
}

void PresentationList::PresentationHasOpened(IDocumentPresentation* presentation)
{
    AddPresentation(presentation);
}

void PresentationList::PresentationHasClosed(IDocumentPresentation* presentation)
{
    std::erase(presentations_, presentation);
}

bool PresentationList::CloseNthPresentation(int32_t index)
{
    IDocumentPresentation* presentation = At(index);
    if (!presentation)
        return false;
    // The window tells the list once it has closed, which takes it out; one that stays, as the last window of a
    // document does when closing the document is refused, stays listed.
    presentation->Close();
    return true;
}

void PresentationList::CloseAllPresentations()
{
    // Newest first, from a copy: a window that closes at once leaves the list meanwhile, and may take others with it.
    const std::vector<IDocumentPresentation*> closing = presentations_;
    for (auto presentation = closing.rbegin(); presentation != closing.rend(); ++presentation)
        if (Find(*presentation))
            (*presentation)->Close();
}

std::optional<int32_t> PresentationList::Find(const IDocumentPresentation* presentation) const
{
    const auto found = std::ranges::find(presentations_, presentation);
    if (found == presentations_.end())
        return std::nullopt;
    return static_cast<int32_t>(found - presentations_.begin());
}

int32_t PresentationList::Length() const
{
    return static_cast<int32_t>(presentations_.size());
}

IDocumentPresentation* PresentationList::At(int32_t index) const
{
    if (index < 0 || index >= Length())
        return nullptr;
    return presentations_[static_cast<std::size_t>(index)];
}
