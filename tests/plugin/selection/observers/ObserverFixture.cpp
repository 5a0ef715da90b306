/*
 * Builds a small host around an abstract selection: doubles for its frames, for the keeper of its
 * default selection and for its suites, combined into boss classes and add-ins. ObserverTest
 * registers the suite and extension pairs, initialises the manager, and attaches a Listener that
 * copies what it hears into the fixture. A test then changes frames or defaults, moves the virtual
 * clock with RunIdle, and reads two records: the list of suite calls, shared by the whole process,
 * and heard_, which belongs to one fixture.
 */
#include "tests/plugin/selection/observers/ObserverFixture.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/ICSBProvider.h"
#include "hostlib/selection/IDefaultCSB.h"
#include "hostlib/selection/IGraphicDefaultsUtils.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "plugin/selection/api/ISuiteDataBase.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/extensions/api/SelectionExt.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"

namespace {

struct Attribute final : SelectionSuiteData { };

// One list for all instantiations of the suite template, in the order of the calls. Being static,
// it outlives a test, so the fixture's constructor empties it.
std::vector<std::string>& SuiteCalls()
{
    static std::vector<std::string> calls;
    return calls;
}

/// A suite of the default selection whose extension follows two protocols.
template <uint32_t kId, uint32_t kFirstProtocol>
class IAttributeSuite : public IZqUnknown {
public:
    static constexpr ZqIID kIID{kId};

    virtual void ExtensionStartup() = 0;
    virtual void ExtensionShutdown() = 0;
    virtual void HandleBroadcast(const SuiteBroadcastDataList*, ZqIID, void*) = 0;
    virtual void HandleAttributeChange(SuiteBroadcastDataList*, ClassID, void*) = 0;
    virtual void HandleIntegratorSuiteMessage(void*, ClassID, void*, ZqIID, const InternalSelectionMessage*) = 0;
    virtual std::vector<ZqIID> GetAttachProtocols() = 0;
};

template <uint32_t kId, uint32_t kFirstProtocol>
class AttributeSuite final : public CZqUnknown<IAttributeSuite<kId, kFirstProtocol>> {
public:
    using CZqUnknown<IAttributeSuite<kId, kFirstProtocol>>::CZqUnknown;

    void ExtensionStartup() override { Note("start"); }
    void ExtensionShutdown() override { Note("stop"); }
    void HandleBroadcast(const SuiteBroadcastDataList*, ZqIID, void*) override { }
    // Adds this suite to the pending list once. lower_bound both finds an existing entry and gives
    // the place for a new one, so the list has to stay sorted by suite ID: with 0x7020 already in
    // it, 0x7010 goes in front, and a second change of 0x7010 inserts nothing.
    void HandleAttributeChange(SuiteBroadcastDataList* pending, ClassID, void*) override
    {
        Note("change");
        const ZqIID suite{kId};
        const auto at = std::ranges::lower_bound(*pending, suite, {}, &SuiteBroadcastDataList::value_type::first);
        if (at == pending->end() || at->first != suite)
            pending->insert(at, {suite, std::make_shared<Attribute>()});
    }
    void HandleIntegratorSuiteMessage(void*, ClassID, void*, ZqIID, const InternalSelectionMessage*) override
    {
        Note("suite message");
    }
    // Two consecutive protocols: 0x7101 and 0x7102 for the low suite, 0x7102 and 0x7103 for the
    // high one, so a stroke change concerns both.
    std::vector<ZqIID> GetAttachProtocols() override { return {ZqIID{kFirstProtocol}, ZqIID{kFirstProtocol + 1}}; }

private:
    // Writes the ID in decimal, so a start of suite 0x7010 is noted as "28688 start".
    static void Note(const std::string& what) { SuiteCalls().push_back(std::to_string(kId) + ' ' + what); }
};

using LowSuite = AttributeSuite<ToNumber(kLowSuite), ToNumber(kFillProtocol)>;
using HighSuite = AttributeSuite<ToNumber(kHighSuite), ToNumber(kStrokeProtocol)>;
using ILowSuite = IAttributeSuite<ToNumber(kLowSuite), ToNumber(kFillProtocol)>;
using IHighSuite = IAttributeSuite<ToNumber(kHighSuite), ToNumber(kStrokeProtocol)>;

constexpr ImplementationOf<ILowSuite> kLowSuiteImpl{"TestLowAttributeSuite"};
constexpr ImplementationOf<IHighSuite> kHighSuiteImpl{"TestHighAttributeSuite"};
constexpr ImplementationOf<ISelectionExtension> kLowExtensionImpl{"TestLowAttributeExtension"};
constexpr ImplementationOf<ISelectionExtension> kHighExtensionImpl{"TestHighAttributeExtension"};
REGISTER_IMPLEMENTATION(LowSuite, kLowSuiteImpl);
REGISTER_IMPLEMENTATION(HighSuite, kHighSuiteImpl);
REGISTER_IMPLEMENTATION(SelectionExt<ILowSuite>, kLowExtensionImpl);
REGISTER_IMPLEMENTATION(SelectionExt<IHighSuite>, kHighExtensionImpl);

const AddIn kSuitesOnDefault{kDefaultCSBBoss, {kLowSuiteImpl, kHighSuiteImpl}};

/// A suite of every abstract selection, which hears what the concrete selections send it.
using AbstractSuite = AttributeSuite<ToNumber(kAbstractSuite), 0x7201>;
using IAbstractSuite = IAttributeSuite<ToNumber(kAbstractSuite), 0x7201>;
constexpr ImplementationOf<IAbstractSuite> kAbstractSuiteImpl{"TestAbstractSelectionSuite"};
constexpr ImplementationOf<ISelectionExtension> kAbstractExtensionImpl{"TestAbstractSelectionExtension"};
REGISTER_IMPLEMENTATION(AbstractSuite, kAbstractSuiteImpl);
REGISTER_IMPLEMENTATION(SelectionExt<IAbstractSuite>, kAbstractExtensionImpl);
const AddIn kSuiteOnAbstractSelections{kAbstractSelectionBoss, {kAbstractSuiteImpl}};

/// The frames of a layout view; it tells its abstract selection through its subject.
class TestFramesCSB final : public TestCSB {
public:
    using TestCSB::TestCSB;

    void DeselectAll() override { Set(false); }
    void SelectAll(const IZqUnknown*) override { Set(true); }
    [[nodiscard]] bool IsEnabled() const override { return enabled_; }

    // Stores the flag before the broadcast, so that an observer which asks IsEnabled while it is
    // told gets the new state. Selecting also asks for the idle notification, deselecting does
    // not.
    void Set(bool selected)
    {
        enabled_ = selected;
        Changed(selected);
    }

    UIDList items;

private:
    bool enabled_ = false;
};

/// The frames that the layout selection holds.
class FramesData final : public CZqUnknown<ISelectionDataSuitePrivate> {
public:
    using CZqUnknown::CZqUnknown;

    ZqRect GetBounds(ZqRect& bounds, const IZqUnknown*) const override { return bounds; }
    // Finds the selection on the same boss and casts it down unchecked, so this class has to be
    // combined with TestFramesCSB, as kFrames does.
    void GetItems(UIDList& items) const override
    {
        items = static_cast<const TestFramesCSB*>(InterfacePtr<ICSBSelection>(this).get())->items;
    }
};

class FramesProvider final : public CZqUnknown<ICSBProvider> {
public:
    using CZqUnknown::CZqUnknown;

    InterfacePtr<ICSBSelection> CreateCSB(IDataBase*, const UIDRef&, ClassID) override
    {
        return CreateObject<ICSBSelection>(kLayoutCSBBoss);
    }
};

/// The document's one default selection, kept beside its database as the host keeps it.
class DocumentDefaults final : public CZqUnknown<IGraphicDefaultsUtils> {
public:
    using CZqUnknown::CZqUnknown;

    // Creates the default selection at the first request and again when another database asks.
    // Requests for the same database share one object, which lets two managers of a document count
    // their starts on it.
    InterfacePtr<IZqUnknown> QueryDefaultCSBBoss(IDataBase* dataBase) override
    {
        if (!defaults_ || dataBase_ != dataBase) {
            defaults_ = CreateObject<IZqUnknown>(kDefaultCSBBoss);
            dataBase_ = dataBase;
        }
        return defaults_;
    }

    // Answers null for an object other than the current defaults, and also once the database is
    // closed: the pointer is not owned, so IsOpen is asked before it is handed out.
    IDataBase* GetDataBaseOf(const IZqUnknown* defaults) const override
    {
        return IsSameBoss(defaults, defaults_) && DBUtils::IsOpen(dataBase_) ? dataBase_ : nullptr;
    }
    InterfacePtr<ICommand> CreateColourCommand(ClassID, int32_t) override { return {}; }

private:
    InterfacePtr<IZqUnknown> defaults_;
    IDataBase* dataBase_ = nullptr;
};

/// The integrator lists what the manager gives for the enabled concrete selections.
class Lister final : public CZqUnknown<ISuiteImplementationLister> {
public:
    using CZqUnknown::CZqUnknown;

    SuiteImplementationList QuerySuiteImplementations(ZqIID suite) override
    {
        return InterfacePtr<ISelectionManager>(this)->GetSuiteImplementations(
            ISelectionManager::SuiteMode::kEnabledCSBs, suite);
    }
};

const BossClass kFrames{kLayoutCSBBoss, {Implementation<TestFramesCSB>(), kSubjectImpl, Implementation<FramesData>()}};
const BossClass kFramesProvider{IdFromName<ClassID>("TestObserverFramesProvider"),
                                {Provides<kCSBProviderService>(), Implementation<FramesProvider>()}};
const AddIn kDefaults{kUtilsBoss, {Implementation<DocumentDefaults>()}};
const AddIn kLister{kAlwaysEnabledSuitesClass, {Implementation<Lister>()}};

/// Notes what the abstract selection tells its observers.
class Listener final : public CObserver {
public:
    using CObserver::CObserver;

    // Copies the suite IDs while the message is alive, because senders such as TestCSB keep it on
    // the stack; its address is stored for comparison. A message without a list gives empty
    // suites. log has to be set before the listener is attached.
    void Update(ClassID change, ISubject*, ZqIID, void* changedBy) override
    {
        const auto* message = static_cast<const SelectionMessage*>(changedBy);
        HeardMessage heard{change, changedBy, static_cast<int>(message->GetMessageType()), {}};
        if (const auto* list = message->GetSuiteBroadcastDataList()) {
            for (const auto& entry : *list)
                heard.suites.push_back(entry.first);
        }
        log->push_back(heard);
    }

    std::vector<HeardMessage>* log = nullptr;
};

constexpr auto kListenerBoss = IdFromName<ClassID>("TestSelectionListenerBoss");
const BossClass kListener{kListenerBoss, {Implementation<Listener>(IObserver::kIID)}};

} // namespace

std::vector<std::string>& ObserverTest::Calls()
{
    return SuiteCalls();
}

// The pairs are registered before the manager is initialised, because that start reaches their
// extensions: a new fixture has already noted "28704 start", "28688 start" and "28720 start". The
// listener is attached last, so heard_ holds nothing sent during the initialisation.
ObserverTest::ObserverTest()
{
    Calls().clear();
    // The high suite is registered first: the observer still keeps the suites in order.
    const auto suites = FromSession<ISuiteDataBase>();
    suites->AddImplementationPair(kDefaultCSBBoss, kHighSuiteImpl, kHighExtensionImpl);
    suites->AddImplementationPair(kDefaultCSBBoss, kLowSuiteImpl, kLowExtensionImpl);
    suites->AddImplementationPair(kAbstractSelectionExtensionClass, kAbstractSuiteImpl, kAbstractExtensionImpl);
    suites->AddImplementationPair(kAbstractSelectionExtensionClass, kSelectionHighlighterASBImpl,
                                  kSelectionHighlighterExtensionImpl);

    manager_ = CreateObject<ISelectionManager>(kLayoutSelectionBoss);
    manager_->Initialize(document_.get(), UIDRef::gNull);

    auto listener = CreateObject<Listener>(kListenerBoss, IObserver::kIID);
    listener->log = &heard_;
    listener_ = InterfacePtr<IObserver>::Retain(listener.get());
    InterfacePtr<ISubject>(manager_)->AttachObserver(listener_, kSelectionMessageProtocol);
}

// A test may have shut down and reset the manager itself, hence the null check. Otherwise the
// listener is detached before the shutdown, and before heard_ goes, to which it writes through a
// plain pointer.
ObserverTest::~ObserverTest()
{
    if (manager_) {
        if (const InterfacePtr<ISubject> subject{manager_})
            subject->DetachObserver(listener_, kSelectionMessageProtocol);
        manager_->Shutdown();
    }
    manager_.reset();
    listener_.reset();
    context_.ReleaseObjects();
}

// The returned pointer carries no reference of its own, so it is good as long as something else
// keeps the selection.
IZqUnknown* ObserverTest::FramesCSB() const
{
    return manager_->QueryCSB(kLayoutCSBBoss).get();
}

IZqUnknown* ObserverTest::DefaultCSB() const
{
    return manager_->QueryDefaultCSB().get();
}

void ObserverTest::SelectFrames(bool selected, UIDList items)
{
    auto* frames = static_cast<TestFramesCSB*>(static_cast<ICSBSelection*>(FramesCSB()));
    // Set before the broadcast, so that whoever asks FramesData in answer to it gets the new
    // items.
    frames->items = std::move(items);
    frames->Set(selected);
}

void ObserverTest::ChangeDefaults(ZqIID protocol)
{
    BroadcastChange(DefaultCSB(), IdFromName<ClassID>("TestChangeDefaultsCmd"), protocol);
}

// Moves the virtual clock and runs the idle tasks once, without a real wait. Steps add up: 249 ms
// and then 1 ms reach a task that is due after 250 ms.
void ObserverTest::RunIdle(std::chrono::milliseconds after)
{
    display::Clock::Advance(after);
    FromSession<IIdleTaskManager>()->RunIdleTasks();
}
