#include "host/layout/LayoutViewObserver.h"

#include "host/documents/FrameCommands.h"
#include "host/layout/LayoutView.h"

namespace {

const BossClass kLayoutViewObserver{LayoutViewObserver::kBoss, {Implementation<LayoutViewObserver>()}};

} // namespace

void LayoutViewObserver::Watch(const IZqUnknown* document)
{
    AttachTo(document, FrameCommands::kContentProtocol);
}

void LayoutViewObserver::StopWatching(const IZqUnknown* document)
{
    DetachFrom(document, FrameCommands::kContentProtocol);
}

void LayoutViewObserver::WatchSelection(const IZqUnknown* selection)
{
    AttachTo(selection, kInternalSelectionProtocol);
}

void LayoutViewObserver::StopWatchingSelection(const IZqUnknown* selection)
{
    DetachFrom(selection, kInternalSelectionProtocol);
}

void LayoutViewObserver::Update(ClassID, ISubject*, ZqIID protocol, void*)
{
    if (!view_)
        return;
    if (protocol == kInternalSelectionProtocol)
        view_->Invalidate();
    else
        view_->OnDocumentChanged();
}
