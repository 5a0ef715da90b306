/*
 * Registers the test bosses behind the selection tests and builds the fixture that creates, links
 * and shuts down selection managers. Providers create a TestCSB of each of three classes for a
 * layout abstract selection, and MakeSelection then gives each one a pointer back to its manager.
 * From there a test changes a selection through TestCSB::Set, which tells the manager, while the
 * test suites write their calls to the one shared log. Managers must be shut down before their
 * pointers are released, which the destructor sees to.
 */
#include "tests/plugin/selection/SelectionFixture.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/IGraphicDefaultsUtils.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "platform/windows/window/Regions.h"

#include <map>

namespace {

class TestLayoutSuite final : public CZqUnknown<IDocumentLayoutSuite> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode ProcessLayoutControlData(ILayoutControlData*) override
    {
        // Logs the number of the class it was called on, so a test can tell which concrete
        // selections a call reached though they share this implementation.
        Log().calls.push_back(std::to_string(ToNumber(GetClass(this))));
        return kSuccess;
    }
};

class TestDataSuite final : public CZqUnknown<ISelectionDataSuitePrivate> {
public:
    using CZqUnknown::CZqUnknown;

    // Fills the caller's rectangle and returns the same values.
    ZqRect GetBounds(ZqRect& bounds, const IZqUnknown*) const override { return bounds = {1, 2, 3, 4}; }
    // Makes a new region handle at each call and keeps none.
    HRGN GetRegion(const IZqUnknown*) const override { return CreateRectRgn(1, 2, 3, 4); }
    void GetItems(UIDList&) const override { }
};

class TestDefaultCSB final : public CZqUnknown<IDefaultCSB> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override { ++starts; }
    void Shutdown() override { --starts; }
    [[nodiscard]] IDataBase* GetDataBase() const override { return nullptr; }
    [[nodiscard]] IZqUnknown* QueryDefaultSuiteObject() const override { return nullptr; }
    void BroadcastASBSuiteMessage(ZqIID, void*) override { }
    bool BroadcastPendingAttributes() override
    {
        // The only trace that the default selection was notified; the tests look for this exact
        // text.
        Log().calls.push_back("default attributes");
        return true;
    }
    void RequestNotification() override { }
    void BroadcastSelectionMessage(SelectionMessage::Type, const SuiteBroadcastDataList*) override { }

    int starts = 0;
};

/// One default concrete selection for the whole test, as the host keeps one for each database.
class TestGraphicDefaults final : public CZqUnknown<IGraphicDefaultsUtils> {
public:
    using CZqUnknown::CZqUnknown;

    InterfacePtr<IZqUnknown> QueryDefaultCSBBoss(IDataBase*) override
    {
        // Created at the first request and then kept. The database argument is ignored, so each
        // database gets the same object.
        if (!boss_)
            boss_ = CreateObject<IZqUnknown>(kDefaultCSBBoss);
        return boss_;
    }

    IDataBase* GetDataBaseOf(const IZqUnknown*) const override { return nullptr; }
    InterfacePtr<ICommand> CreateColourCommand(ClassID, int32_t) override { return {}; }

private:
    InterfacePtr<IZqUnknown> boss_;
};

/// The integrator lists what the manager gives for the enabled concrete selections.
class TestLister final : public CZqUnknown<ISuiteImplementationLister> {
public:
    using CZqUnknown::CZqUnknown;

    SuiteImplementationList QuerySuiteImplementations(ZqIID suite) override
    {
        // Queries the object this lister sits on, so the list is that of the manager it belongs
        // to.
        const InterfacePtr<ISelectionManager> manager(this);
        return manager->GetSuiteImplementations(ISelectionManager::SuiteMode::kEnabledCSBs, suite);
    }
};

/// Makes its kind of concrete selection for layout abstract selections only.
template <ClassID kCSB>
class TestProvider final : public CZqUnknown<ICSBProvider> {
public:
    using CZqUnknown::CZqUnknown;

    InterfacePtr<ICSBSelection> CreateCSB(IDataBase*, const UIDRef&, ClassID asbClass) override
    {
        // A null result means that this provider has no selection for that class, which leaves a
        // note selection without any.
        if (asbClass != kLayoutSelectionBoss)
            return nullptr;
        return CreateObject<ICSBSelection>(kCSB);
    }
};

// The three differ in the suites they carry: frames has the layout suite, text has the layout and
// data suites, and the table has neither. The tests of which suites are reachable rest on these
// differences.
const BossClass kFrames{kFramesCSB, {Implementation<TestCSB>(), kSubjectImpl, Implementation<TestLayoutSuite>()}};
const BossClass kText{
    kTextCSB,
    {Implementation<TestCSB>(), kSubjectImpl, Implementation<TestLayoutSuite>(), Implementation<TestDataSuite>()}};
const BossClass kTable{kTableCSB, {Implementation<TestCSB>(), kSubjectImpl}};

const BossClass kFramesProvider{IdFromName<ClassID>("TestFramesProvider"),
                                {Provides<kCSBProviderService>(), Implementation<TestProvider<kFramesCSB>>()}};
const BossClass kTextProvider{IdFromName<ClassID>("TestTextProvider"),
                              {Provides<kCSBProviderService>(), Implementation<TestProvider<kTextCSB>>()}};
const BossClass kTableProvider{IdFromName<ClassID>("TestTableProvider"),
                               {Provides<kCSBProviderService>(), Implementation<TestProvider<kTableCSB>>()}};

// These add implementations to bosses known by existing IDs. TestGraphicDefaults creates
// kDefaultCSBBoss, which is where TestDefaultCSB is added.
const AddIn kDefault{kDefaultCSBBoss, {Implementation<TestDefaultCSB>()}};
const AddIn kDefaults{kUtilsBoss, {Implementation<TestGraphicDefaults>()}};
const AddIn kLister{kAlwaysEnabledSuitesClass, {Implementation<TestLister>()}};

} // namespace

SelectionTestLog& Log()
{
    // One log for the whole process, so entries would carry over from test to test if the
    // fixture's constructor did not reset it.
    static SelectionTestLog log;
    return log;
}

void TestCSB::Set(bool selected)
{
    // Set before the manager is told, so that it finds the new state if it asks IsEnabled during
    // the call. The manager is told even if the value did not change; without a manager only the
    // flag is set.
    enabled = selected;
    const SelectionMessage message(SelectionMessage::Type::kSelectionChanged);
    if (manager)
        manager->SelectionChanged(&message, nullptr);
}

SelectionTest::SelectionTest()
{
    // Cleared before the manager is made, so that anything logged while it is set up is kept.
    Log() = {};
    manager_ = MakeSelection(kLayoutSelectionBoss);
}

SelectionTest::~SelectionTest()
{
    for (auto* manager : {&manager_})
        if (*manager)
            (*manager)->Shutdown();
    for (auto& other : others_)
        other->Shutdown();
    // The pointers are dropped after every Shutdown and before the context releases its objects.
    manager_.reset();
    others_.clear();
    context_.ReleaseObjects();
}

InterfacePtr<ISelectionManager> SelectionTest::MakeSelection(ClassID asbClass, IDataBase* store)
{
    auto manager = CreateObject<ISelectionManager>(asbClass);
    manager->Initialize(store, UIDRef::gNull);
    // The cast holds because each class listed here is built with TestCSB. The mode leaves out the
    // default selection, which has no TestCSB; a provider of another class would break the cast.
    for (const auto& csb :
         manager->GetSuiteImplementations(ISelectionManager::SuiteMode::kAllCSBs, ICSBSelection::kIID))
        static_cast<TestCSB*>(static_cast<ICSBSelection*>(csb.get()))->manager = manager.get();
    // During the constructor manager_ is still empty, so the first manager is not listed here and
    // is not shut down twice by the destructor. Later ones are kept for it.
    if (manager_)
        others_.push_back(manager);
    return manager;
}

// `csb` must be a class that the manager holds, since the query result is dereferenced directly.
// The reference does not keep the object alive; null for `manager` means the fixture's own.
TestCSB& SelectionTest::CSB(ClassID csb, const ISelectionManager* manager) const
{
    return *static_cast<TestCSB*>((manager ? manager : manager_.get())->QueryCSB(csb).get());
}

// Keeps the manager's order and any duplicates, so tests can check the order too.
std::vector<ClassID> SelectionTest::Classes(ISelectionManager::SuiteMode mode, ZqIID iid) const
{
    std::vector<ClassID> classes;
    for (const auto& entry : manager_->GetSuiteImplementations(mode, iid))
        classes.push_back(GetClass(entry));
    return classes;
}
