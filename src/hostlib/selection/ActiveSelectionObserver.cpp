#include "hostlib/selection/ActiveSelectionObserver.h"

#include "hostlib/selection/SelectionIds.h"
#include "hostlib/selection/SelectionMessage.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"

namespace {

InterfacePtr<ISelectionManager> FrontSelection()
{
    const auto context = FromSession<IActiveContext>();
    return context ? context->GetContextSelection() : InterfacePtr<ISelectionManager>{};
}

} // namespace

void ActiveSelectionObserver::AutoAttach()
{
    if (attached_)
        return;
    attached_ = true;
    AttachTo(GetExecutionContextSession(), IActiveContext::kIID);
    Follow(FrontSelection());
    // What was selected before it attached is news to it.
    HandleSelectionChanged(nullptr);
}

void ActiveSelectionObserver::AutoDetach()
{
    if (!attached_)
        return;
    attached_ = false;
    DetachFrom(GetExecutionContextSession(), IActiveContext::kIID);
    Follow({});
}

void ActiveSelectionObserver::Follow(InterfacePtr<ISelectionManager> selection)
{
    if (selection.get() == followed_.get())
        return;
    if (followed_)
        DetachFrom(followed_.get(), kSelectionMessageProtocol);
    followed_ = std::move(selection);
    if (followed_)
        AttachTo(followed_.get(), kSelectionMessageProtocol);
}

void ActiveSelectionObserver::Update(ClassID change, ISubject* /*subject*/, ZqIID protocol, void* changedBy)
{
    if (protocol == IActiveContext::kIID && change == IActiveContext::kContextViewChanged) {
        Follow(FrontSelection());
        HandleSelectionChanged(nullptr);
        return;
    }
    if (protocol != kSelectionMessageProtocol || !changedBy)
        return;
    const auto* message = static_cast<const SelectionMessage*>(changedBy);
    if (message->GetMessageType() == SelectionMessage::Type::kSelectionAttributesChanged)
        HandleSelectionAttributeChanged(message);
    else
        HandleSelectionChanged(message);
}
