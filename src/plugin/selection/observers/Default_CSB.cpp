#include "plugin/selection/observers/Default_CSB.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/IGraphicDefaultsUtils.h"
#include "hostlib/selection/SelectionIds.h"
#include "plugin/selection/api/ISelectionExtRegistry.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/broadcast/api/BroadcastIDs.h"
#include "plugin/selection/observers/ObserverIDs.h"

REGISTER_IMPLEMENTATION(Default_CSB, kDefaultCSBImpl);

namespace {

// What the default selection does: it keeps its attribute changes for the idle broadcast and follows the defaults.
const AddIn kOnDefaultSelection{
    kDefaultCSBBoss,
    {kDefaultCSBImpl, kSelectionIdleTaskDataImpl, kDefaultAttributeObserverImpl.As(kDefaultAttributeObserverIID)}};

/// The interface of the object whose defaults the default selection's suites show.
constexpr ZqIID kDefaultSuiteObjectIID{8705};

} // namespace

Default_CSB::~Default_CSB()
{
    ASSERT_MSG(!registry_, "The DefaultCSB is destructing while holding a reference to a selection registry.");
}

IDataBase* Default_CSB::GetDataBase() const
{
    // The host keeps a default selection beside its database rather than in it.
    if (IDataBase* own = ::GetDataBase(this))
        return own;
    const Utils<IGraphicDefaultsUtils> defaults;
    return defaults ? defaults->GetDataBaseOf(this) : nullptr;
}

IZqUnknown* Default_CSB::QueryDefaultSuiteObject() const
{
    return QueryInterface(kDefaultSuiteObjectIID);
}

void Default_CSB::Broadcast(InternalSelectionMessage::Type type, ZqIID suite, void* message)
{
    InternalSelectionMessage internal(type, suite, message, ::GetClass(this));
    BroadcastChange(this, ::GetClass(this), kInternalSelectionProtocol, &internal);
}

void Default_CSB::BroadcastSelectionMessage(SelectionMessage::Type type, const SuiteBroadcastDataList* suiteData)
{
    SelectionMessage message(type, suiteData);
    Broadcast(InternalSelectionMessage::Type::kForward, kInvalidIID, &message);
}

void Default_CSB::BroadcastASBSuiteMessage(ZqIID suite, void* message)
{
    Broadcast(InternalSelectionMessage::Type::kSuiteMessage, suite, message);
}

void Default_CSB::RequestNotification()
{
    SelectionMessage message(SelectionMessage::Type::kSelectionAttributesChanged);
    Broadcast(InternalSelectionMessage::Type::kNeedsNotify, kInvalidIID, &message);
}

bool Default_CSB::BroadcastPendingAttributes()
{
    const InterfacePtr<ISelectionIdleTaskData> data(this);
    if (!data)
        return true;
    // Observers that post while the message is delivered write to the pending list, not to the one being sent.
    const SuiteBroadcastDataList& changes = data->BeginBroadcast();
    if (!changes.empty())
        BroadcastSelectionMessage(SelectionMessage::Type::kSelectionAttributesChanged, &changes);
    data->EndBroadcast();
    return true;
}

void Default_CSB::Startup()
{
    if (starts_ != 0) {
        ++starts_;
        return;
    }
    registry_ = InterfacePtr<ISelectionExtRegistry>(this);
    // A registry is initialized once: a document that shows a new view starts its default selection again.
    if (registry_ && !registryInitialized_) {
        registry_->Initialize(::GetClass(this));
        registryInitialized_ = true;
    }
    if (const InterfacePtr<ISelectionIdleTaskData> data{this})
        data->Startup();
    if (registry_)
        registry_->Startup();
    attributeObserver_ = InterfacePtr<IObserver>(this, kDefaultAttributeObserverIID);
    if (attributeObserver_)
        attributeObserver_->AutoAttach();
    starts_ = 1;
}

void Default_CSB::Shutdown()
{
    ASSERT_MSG(starts_ > 0, "The DefaultCSB is shut down more often than it was started.");
    if (starts_ <= 0 || --starts_ != 0)
        return;
    if (registry_)
        registry_->Shutdown();
    if (const InterfacePtr<ISelectionIdleTaskData> data{this})
        data->Shutdown();
    if (attributeObserver_) {
        attributeObserver_->AutoDetach();
        attributeObserver_.reset();
    }
    registry_.reset();
}
