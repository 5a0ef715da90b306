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

void LayoutViewObserver::Update(ClassID, ISubject*, ZqIID, void*)
{
    if (view_)
        view_->OnDocumentChanged();
}
