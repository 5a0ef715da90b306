/*
 * Turns changes of the shown document and of the view's selection into updates of the reference
 * point's marker and of the view. The attaching and detaching methods pair up on one protocol, so
 * a subject has to be released through the counterpart of the method that attached it. Both
 * sources arrive in Update, which tells them apart by the protocol alone.
 */
#include "host/layout/LayoutViewObserver.h"

#include "host/documents/FrameCommands.h"
#include "host/layout/LayoutView.h"
#include "host/layout/ReferencePoint.h"
#include "hostlib/selection/SelectionMessage.h"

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

void LayoutViewObserver::Update(ClassID, ISubject*, ZqIID protocol, void* changedBy)
{
    if (!view_)
        return;
    // The marker follows the selection, and what is selected as it moves or changes.
    const auto* message =
        protocol == kInternalSelectionProtocol ? static_cast<InternalSelectionMessage*>(changedBy) : nullptr;
    // The flag is true just for kSelectionChanged. A document change leaves message null and so
    // passes false, which lets a freely placed point stay.
    reference_point::Present(view_->GetBoss(),
                             message && message->GetMessageType() == InternalSelectionMessage::Type::kSelectionChanged);
    if (protocol == kInternalSelectionProtocol)
        view_->Invalidate();
    else
        view_->OnDocumentChanged();
}
