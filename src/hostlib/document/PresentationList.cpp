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
    // The window tells the list that it has closed, which takes it out.
    presentation->Close();
    PresentationHasClosed(presentation);
    return true;
}

void PresentationList::CloseAllPresentations()
{
    // Newest first, each from a copy: closing one changes the list.
    while (!presentations_.empty())
        CloseNthPresentation(Length() - 1);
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
