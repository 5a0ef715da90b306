#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/ICSBSelection.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/selection/SelectionMessage.h"

void AskToNotifyAtIdle(const ICSBSelection& csb)
{
    SelectionMessage carried(SelectionMessage::Type::kSelectionAttributesChanged);
    InternalSelectionMessage message(InternalSelectionMessage::Type::kNeedsNotify, kInvalidIID, &carried,
                                     ::GetClass(&csb));
    BroadcastChange(&csb, ::GetClass(&csb), kInternalSelectionProtocol, &message);
}
