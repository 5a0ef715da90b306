/*
 * Keeps one attachment to the observed widget's tri-state data, guarded by a flag, and passes its
 * two state messages on to the derived class.
 */
#include "hostlib/widgets/control_data/CTriStateControlDataObserver.h"

#include "hostlib/widgets/WidgetIds.h"

void CTriStateControlDataObserver::AutoAttach()
{
    if (attached_)
        return;
    // With no such widget the flag stays false, so a later call can still attach.
    const auto observed = ObservedWidget();
    if (!observed)
        return;
    AttachTo(observed.get(), ITriStateControlData::kIID);
    attached_ = true;
}

void CTriStateControlDataObserver::AutoDetach()
{
    if (!attached_)
        return;
    attached_ = false;
    if (const auto observed = ObservedWidget())
        DetachFrom(observed.get(), ITriStateControlData::kIID);
}

void CTriStateControlDataObserver::Update(ClassID change, ISubject* subject, ZqIID protocol, void*)
{
    if (protocol != ITriStateControlData::kIID || (change != kTrueStateMessage && change != kFalseStateMessage))
        return;
    // A subject without tri-state data gives a null pointer here, and the change is dropped.
    if (InterfacePtr<ITriStateControlData> data{subject})
        StateChanged(change, *data);
}

InterfacePtr<ITriStateControlData> CTriStateControlDataObserver::ObservedWidget() const
{
    return InterfacePtr<ITriStateControlData>(this);
}
