/*
 * Attaches the observer to its boss's subject on the protocols that the selection extensions ask
 * for, and hands each change to the extensions that asked for its protocol. Two parallel lists,
 * filled at attach and emptied at detach, remember which suite wanted which protocols, so an
 * update reads them instead of asking the extensions for their protocols again. The extensions get
 * the pending broadcast data along with the change and record there what the idle broadcast is to
 * send.
 */
#include "plugin/selection/observers/DefaultAttributeObserver.h"

#include "hostlib/base/Reversed.h"
#include "hostlib/selection/SelectionIds.h"
#include "plugin/selection/api/ISelectionExtRegistry.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/broadcast/api/ISelectionIdleTaskData.h"
#include "plugin/selection/extensions/api/ISelectionExtension.h"
#include "plugin/selection/observers/ObserverIDs.h"
#include "plugin/selection/observers/api/DocumentBroadcastMsg.h"

#include <algorithm>

REGISTER_IMPLEMENTATION(DefaultAttributeObserver, kDefaultAttributeObserverImpl);

DefaultAttributeObserver::DefaultAttributeObserver(IZqUnknown* boss)
    : CObserver(boss)
{
    trackedSuites_.reserve(10);
    protocols_.reserve(10);
}

void DefaultAttributeObserver::AutoAttach()
{
    CObserver::AutoAttach();
    const InterfacePtr<ISelectionExtRegistry> registry(this);
    const InterfacePtr<ISubject> subject(this);
    if (!registry || !subject) {
        ASSERT_FAIL("The default CSB returned nil for its selection extention collection.");
        return;
    }
    for (const auto& extension : Reversed(registry->QueryExtensions())) {
        if (!extension) {
            ASSERT_FAIL("The selection extention registry returned a nil extention instance.");
            continue;
        }
        // An extension that asks for no protocols stays out of both lists, so `Update` never looks
        // it up.
        std::vector<ZqIID> protocols = extension->GetAttachProtocols();
        if (protocols.empty())
            continue;
        Track(registry->GetExtensionSuite(extension).iid, std::move(protocols), *subject);
    }
}

// Both lists take the new entry at the same index, which keeps the suites ascending: with suites 3
// and 9 tracked, suite 5 goes in at index 1 of each.
void DefaultAttributeObserver::Track(ZqIID suite, std::vector<ZqIID> protocols, ISubject& subject)
{
    ASSERT_MSG(std::ranges::find(trackedSuites_, suite) == trackedSuites_.end(),
               "The suite's attach protocols are already tracked by the observer.");
    const auto at = std::ranges::lower_bound(trackedSuites_, suite);
    // Taken before the insertion, which invalidates `at`.
    const auto index = at - trackedSuites_.begin();
    trackedSuites_.insert(at, suite);
    protocols_.insert(protocols_.begin() + index, std::move(protocols));
    for (const ZqIID protocol : Reversed(protocols_[index])) {
        // Two suites may ask for one protocol; the observer attaches for it once, and `Update`
        // still reaches both extensions.
        if (!subject.IsAttached(this, protocol))
            subject.AttachObserver(this, protocol);
    }
}

void DefaultAttributeObserver::AutoDetach()
{
    if (const InterfacePtr<ISubject> subject{this}) {
        for (const auto& protocols : Reversed(protocols_)) {
            for (const ZqIID protocol : Reversed(protocols)) {
                // A protocol that two suites share is already detached when its second entry comes
                // up.
                if (subject->IsAttached(this, protocol))
                    subject->DetachObserver(this, protocol);
            }
        }
    }
    // Emptied even without a subject, because the next `AutoAttach` fills the lists from scratch
    // and `Track` asserts that a suite is new.
    trackedSuites_.clear();
    protocols_.clear();
    CObserver::AutoDetach();
}

void DefaultAttributeObserver::Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy)
{
    DocumentBroadcastMsg message{change, subject, protocol, changedBy};
    const InterfacePtr<ISelectionIdleTaskData> data(this);
    SuiteBroadcastDataList* pending = data ? data->GetSelAttrBroadcastData() : nullptr;
    if (!pending) {
        ASSERT_FAIL("Suite broadcast data is nil");
        return;
    }
    const InterfacePtr<ISelectionExtRegistry> registry(this);
    // Requested before the extensions run, and so even when none of them adds anything to the
    // pending data.
    data->RequestBroadcast();
    for (size_t i = trackedSuites_.size(); i-- > 0;) {
        for (const ZqIID listed : Reversed(protocols_[i])) {
            if (listed != protocol)
                continue;
            const auto extension = registry ? registry->QueryExtensionForSuite(trackedSuites_[i]) : nullptr;
            if (!extension) {
                ASSERT_FAIL("Protocol collection exists but selection extention does not.");
                continue;
            }
            extension->HandleAttributeChange(pending, kLayoutCSBBoss, &message);
        }
    }
}
