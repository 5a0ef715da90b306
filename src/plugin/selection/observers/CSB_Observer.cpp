/*
 * Connects an abstract selection with the concrete selections beneath it. AutoAttach subscribes to
 * the subject of each of them on the internal protocol, and Update sorts what arrives by message
 * type: forwarded messages go out again on the abstract selection's own subject, suite messages go
 * to the suite's extension, and the other two become calls of the selection manager. Subscribing
 * and unsubscribing both ask for the current list of subjects, so the concrete selections must
 * exist before AutoAttach and still be reachable at AutoDetach.
 */
#include "plugin/selection/observers/CSB_Observer.h"

#include "hostlib/base/Reversed.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/SelectionIds.h"
#include "plugin/selection/api/IPrivateSelectionAccess.h"
#include "plugin/selection/api/ISelectionExtRegistry.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/extensions/api/ISelectionExtension.h"
#include "plugin/selection/observers/ObserverIDs.h"

#include <cstdio>
#include <string>

REGISTER_IMPLEMENTATION(CSB_Observer, kCSBObserverImpl);

namespace {

// Every abstract selection listens to its concrete selections, whatever is selected.
const AddIn kOnAbstractSelections{kAlwaysEnabledSuitesClass, {kCSBObserverImpl.As(kCSBObserverIID)}};

/// The text with its two numbers written in hexadecimal, as the reports give them.
std::string WithNumbers(const char* format, uint32_t first, uint32_t second)
{
    // snprintf cuts a longer report at 159 characters and still ends it with a null.
    char text[160];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

} // namespace

std::vector<InterfacePtr<ISubject>> CSB_Observer::Subjects() const
{
    std::vector<InterfacePtr<ISubject>> subjects;
    const InterfacePtr<IPrivateSelectionAccess> access(this);
    if (!access)
        return subjects;
    for (const auto& entry :
         access->GetSuiteImplementations(ISelectionManager::SuiteMode::kAllCSBsAndDefault, ISubject::kIID)) {
        // The pointer is empty for an entry that has no subject; the callers test for that.
        subjects.push_back(InterfacePtr<ISubject>(entry.get()));
    }
    return subjects;
}

void CSB_Observer::AutoAttach()
{
    // Goes through the list backwards, so the last subject in it is attached first. Those already
    // attached are skipped: after a second call a message still arrives once.
    for (const auto& subject : Reversed(Subjects())) {
        if (subject && !subject->IsAttached(this, kInternalSelectionProtocol))
            subject->AttachObserver(this, kInternalSelectionProtocol);
    }
    CObserver::AutoAttach();
}

void CSB_Observer::AutoDetach()
{
    // The base class is released first here and attached last above, so the two methods mirror
    // each other.
    CObserver::AutoDetach();
    for (const auto& subject : Reversed(Subjects())) {
        if (subject)
            subject->DetachObserver(this, kInternalSelectionProtocol);
    }
}

void CSB_Observer::Update(ClassID change, ISubject*, ZqIID protocol, void* changedBy)
{
    // This check has to come before the cast below, because changedBy points to an
    // InternalSelectionMessage only on this protocol.
    if (protocol != kInternalSelectionProtocol) {
        ASSERT_FAIL(
            WithNumbers("Unknown selection protocol. protocol = %X, classID = %X", ToNumber(protocol), ToNumber(change))
                .c_str());
        return;
    }
    const auto* message = static_cast<const InternalSelectionMessage*>(changedBy);
    if (!message)
        return;
    // Each case returns, so the report below is reached only by a type that has no case here.
    switch (message->GetMessageType()) {
    case InternalSelectionMessage::Type::kForward:
        Forward(*message);
        return;
    case InternalSelectionMessage::Type::kSuiteMessage:
        HandleASBSuiteMessage(change, *message);
        return;
    case InternalSelectionMessage::Type::kSelectionChanged:
        HandleSelectionChanged(*message);
        return;
    case InternalSelectionMessage::Type::kNeedsNotify:
        HandleCSBNeedsNotify(change, *message);
        return;
    }
    ASSERT_FAIL(WithNumbers("Unknown internal selection message. msgType = %X, classID = %X",
                            static_cast<uint32_t>(message->GetMessageType()), ToNumber(change))
                    .c_str());
}

void CSB_Observer::Forward(const InternalSelectionMessage& message) const
{
    // The change sent is the class of this abstract selection, not that of the concrete one that
    // spoke. Observers can therefore tell by the change which abstract selection a message comes
    // from.
    BroadcastChange(this, ::GetClass(this), kSelectionMessageProtocol, message.GetMessage());
}

void CSB_Observer::HandleASBSuiteMessage(ClassID sender, const InternalSelectionMessage& message) const
{
    const ZqIID suite = message.GetASB_SuiteIID();
    const ObjectModel* model = GetObjectModelInstance();
    // Extensions are registered by implementation, while the message names an interface. The step
    // between is the object model's entry for that interface on this boss's class; if it has none,
    // the invalid implementation goes into the lookup and the report below shows it.
    const InterfaceEntry* entry = model ? model->FindInterface(::GetClass(this), suite) : nullptr;
    const ImplementationID implementation = entry ? entry->implementation : kInvalidImpl;

    const InterfacePtr<ISelectionExtRegistry> registry(this);
    const auto extension = registry ? registry->QueryExtension(implementation) : nullptr;
    if (!extension) {
        ASSERT_FAIL(WithNumbers("Unable to find iSelectionExt (iid = %X, impl = %X).", ToNumber(suite),
                                ToNumber(implementation))
                        .c_str());
        return;
    }
    const InterfacePtr<ISelectionManager> manager(this);
    // The inner message goes along as the payload and the outer one beside it, so the extension
    // can see both what was said and how it was sent.
    extension->HandleIntegratorSuiteMessage(message.GetMessage(), sender, nullptr, kInvalidIID, &message, manager);
}

void CSB_Observer::HandleSelectionChanged(const InternalSelectionMessage& message) const
{
    const auto* carried = static_cast<const SelectionMessage*>(message.GetMessage());
    ASSERT_MSG(carried && carried->GetMessageType() == SelectionMessage::Type::kSelectionChanged,
               "HandleSelectionChanged called with the wrong message type.");
    // The assertion above only reports; a message without content still reaches the manager, with
    // null for it and for its suite data.
    if (const InterfacePtr<ISelectionManager> manager{this})
        manager->SelectionChanged(carried, carried ? carried->GetSuiteBroadcastDataList() : nullptr);
}

void CSB_Observer::HandleCSBNeedsNotify(ClassID sender, const InternalSelectionMessage& message) const
{
    ASSERT_MSG(message.GetCSB_ClassID() == sender, "A CSB is broadcasting the need of a _different_ CSB to notify.");
    // The manager only notes the class at this point; NotifyPendingCSBs is its separate entry for
    // working through such classes.
    if (const InterfacePtr<ISelectionManager> manager{this})
        manager->AddCSBNeedingToNotify(sender);
}
