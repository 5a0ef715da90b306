/*
 * Creates the extensions registered for a class and relays Startup, Shutdown and Broadcast to
 * them. Initialize must run once before the other methods: it reads the pairs from the suite
 * database, has the object model's factories make the instances and stores both in registrations_,
 * which the later calls walk or search. The instances are raw pointers that the destructor gives
 * back to the factories.
 */
#include "plugin/selection/extensions/SelectionExtentionRegistry.h"

#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ISession.h"
#include "plugin/selection/api/ISuiteDataBase.h"
#include "plugin/selection/extensions/ExtensionIDs.h"
#include "plugin/selection/extensions/api/ISelectionExtension.h"

#include <algorithm>

REGISTER_IMPLEMENTATION(SelectionExtentionRegistry, kSelectionExtentionRegistryImpl);

namespace {

// Every abstract selection has its registry whatever is selected, and so does the default concrete selection.
const AddIn kOnAbstractSelections{kAlwaysEnabledSuitesClass, {kSelectionExtentionRegistryImpl}};
const AddIn kOnDefaultSelection{kDefaultCSBBoss, {kSelectionExtentionRegistryImpl}};

/// A new extension whose boss is the registry's, so that it reaches the suite beside it.
ISelectionExtension* MakeExtension(ImplementationID id, IZqUnknown* boss)
{
    const ObjectModel* model = GetObjectModelInstance();
    const ImplementationFactory* factory = model ? model->FindFactory(id) : nullptr;
    if (!factory || !factory->create)
        return nullptr;
    // The cast is not checked at run time, so the id must belong to an implementation of
    // ISelectionExtension.
    return static_cast<ISelectionExtension*>(factory->create(boss));
}

void DestroyExtension(ImplementationID id, ISelectionExtension* instance)
{
    const ObjectModel* model = GetObjectModelInstance();
    if (const ImplementationFactory* factory = model ? model->FindFactory(id) : nullptr)
        factory->destroy(instance);
}

} // namespace

SelectionExtentionRegistry::SelectionExtentionRegistry(IZqUnknown* boss)
    : CZqUnknown(boss)
{
    registrations_.reserve(10);
}

SelectionExtentionRegistry::~SelectionExtentionRegistry()
{
    for (const Registration& registration : registrations_) {
        if (registration.instance)
            DestroyExtension(registration.extension, registration.instance);
    }
}

void SelectionExtentionRegistry::Initialize(ClassID extensionClass)
{
    // A second run would append its pairs to the existing ones; for the same class, each extension
    // would exist twice and hear each broadcast twice.
    if (initialized_) {
        ASSERT_FAIL("Calling SelectionExtentionRegistry::Initialize more than once!");
        return;
    }
    const auto suites = FromSession<ISuiteDataBase>();
    const ISuiteDataBase::ImplementationPairs* pairs =
        suites ? suites->GetImplementationPairs(extensionClass) : nullptr;
    // With no database or no pairs for the class, the registry still counts as initialized and
    // simply has no extensions.
    if (pairs) {
        IZqUnknown* boss = InterfacePtr<IZqUnknown>(this).get();
        for (const auto& [suite, extension] : *pairs) {
            if (suite == kInvalidImpl || extension == kInvalidImpl)
                continue;
            // A pair is stored even when its extension could not be made, so GetExtensionImplSuite
            // can still name its suite.
            registrations_.push_back({suite, extension, MakeExtension(extension, boss)});
        }
    }
    extensionClass_ = extensionClass;
    initialized_ = true;
}

void SelectionExtentionRegistry::CheckInitialized() const
{
    // If the assertion lets execution go on, registrations_ is still empty: loops do nothing and
    // lookups find nothing.
    ASSERT_MSG(initialized_, "Calling Selection Extention Registry before it is initialized!");
}

template <class Call>
void SelectionExtentionRegistry::ForEachExtension(const Call& call) const
{
    CheckInitialized();
    // Extensions are called in the order of the database's pairs; a null instance is reported and
    // skipped, so the ones after it still get the call.
    for (const Registration& registration : registrations_) {
        if (!registration.instance) {
            ASSERT_FAIL("An selection extention instance is nil.");
            continue;
        }
        call(*registration.instance);
    }
}

void SelectionExtentionRegistry::Startup()
{
    ForEachExtension([](ISelectionExtension& extension) { extension.Startup(); });
}

void SelectionExtentionRegistry::Shutdown()
{
    // The order is the same as in Startup, not the reverse.
    ForEachExtension([](ISelectionExtension& extension) { extension.Shutdown(); });
}

void SelectionExtentionRegistry::Broadcast(const SuiteBroadcastDataList* suiteData, ZqIID protocol, void* message)
{
    ForEachExtension([&](ISelectionExtension& extension) { extension.HandleBroadcast(suiteData, protocol, message); });
}

std::vector<InterfacePtr<ISelectionExtension>> SelectionExtentionRegistry::QueryExtensions() const
{
    CheckInitialized();
    std::vector<InterfacePtr<ISelectionExtension>> extensions;
    for (const Registration& registration : registrations_) {
        if (registration.instance)
            extensions.push_back(InterfacePtr<ISelectionExtension>::Retain(registration.instance));
    }
    return extensions;
}

InterfacePtr<ISelectionExtension> SelectionExtentionRegistry::QueryExtension(ImplementationID suite) const
{
    CheckInitialized();
    const auto found = std::ranges::find(registrations_, suite, &Registration::suite);
    return found != registrations_.end() ? InterfacePtr<ISelectionExtension>::Retain(found->instance) : nullptr;
}

InterfacePtr<ISelectionExtension> SelectionExtentionRegistry::QueryExtensionForSuite(ZqIID suite) const
{
    CheckInitialized();
    const ObjectModel* model = GetObjectModelInstance();
    // An interface id leads to an extension in two steps: the class of this object names the
    // implementation behind the interface, and that number finds the registration. If the class
    // implements it with 67362 and the pair 67362, 67453 was registered, extension 67453 is the
    // one looked up.
    const InterfaceEntry* entry = model ? model->FindInterface(::GetClass(this), suite) : nullptr;
    return entry ? QueryExtension(entry->implementation) : nullptr;
}

ISelectionExtRegistry::ServedSuite SelectionExtentionRegistry::SuiteOf(const Registration* registration) const
{
    if (!registration)
        return {};
    // The implementation is filled in at once, but iid keeps its default if there is no object
    // model or the class has no interface with that implementation. Where several interfaces share
    // it, the first one wins.
    ServedSuite served{.implementation = registration->suite};
    if (const ObjectModel* model = GetObjectModelInstance()) {
        for (const InterfaceEntry& entry : model->GetInterfaces(::GetClass(this))) {
            if (entry.implementation == registration->suite) {
                served.iid = entry.iid;
                break;
            }
        }
    }
    return served;
}

ISelectionExtRegistry::ServedSuite
SelectionExtentionRegistry::GetExtensionSuite(const ISelectionExtension* extension) const
{
    CheckInitialized();
    const auto found = std::ranges::find(registrations_, extension, &Registration::instance);
    // A null argument would match a registration whose instance is null, so it is ruled out here
    // and gives an empty answer.
    return SuiteOf(found != registrations_.end() && extension ? &*found : nullptr);
}

ISelectionExtRegistry::ServedSuite SelectionExtentionRegistry::GetExtensionImplSuite(ImplementationID extension) const
{
    CheckInitialized();
    const auto found = std::ranges::find(registrations_, extension, &Registration::extension);
    return SuiteOf(found != registrations_.end() ? &*found : nullptr);
}
