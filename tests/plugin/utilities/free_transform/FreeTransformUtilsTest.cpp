#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/IDefaultCSB.h"
#include "hostlib/selection/IFreeTransformUtils.h"
#include "hostlib/selection/ISelectionBoxHandleShapeSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/CControlView.h"
#include "hostlib/widgets/graphics/GraphicsDataPtr.h"
#include "hostlib/widgets/graphics/IViewPort.h"
#include "hostlib/widgets/graphics/IViewPortHolder.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "tests/support/StubSelectionManager.h"

#include <array>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

/// What the session holds: whether there is a front view, a selection, and whether it has handles there.
struct World {
    // These four switches all start as true, the state in which free transform is available. The
    // members after them record the latest call to HasHandles.
    bool context = true;
    bool suite = true;
    bool handles = true;
    bool frontView = true;
    const IZqUnknown* askedFor = nullptr;
    /// Where the view's origin landed on the port the suite was asked on, and whether there was a port.
    ZqPoint originOnPort;
    bool askedWithPort = false;
};
// The host creates the stubs by class ID, so the test cannot pass them anything; they share this
// one object instead. It lives for the whole process, so a switch turned off has to be turned on
// again.
World& Seen()
{
    static World world;
    return world;
}

constexpr auto kSelectionBoss = IdFromName<ClassID>("FreeTransformTestSelection");
constexpr auto kViewBoss = IdFromName<ClassID>("FreeTransformTestView");

class TestSuite final : public CZqUnknown<ISelectionBoxHandleShapeSuite> {
public:
    using CZqUnknown::CZqUnknown;
    ErrorCode DrawHandles(const IZqUnknown*, int32_t) override { return kSuccess; }
    ErrorCode EraseHandles(const IZqUnknown*, int32_t) override { return kSuccess; }
    // Where the port's transform places the view's origin shows whether it was set up for this
    // view before the question was put. The answer itself is just the handles switch.
    bool HasHandles(const GraphicsData& data) override
    {
        Seen().askedFor = data.GetView();
        Seen().originOnPort = data.GetContext().ContentToDevice({});
        Seen().askedWithPort = data.GetPort() != nullptr;
        return Seen().handles;
    }
    ErrorCode ShowHandles(const IZqUnknown*, int16_t) override { return kSuccess; }
    bool CanResize() override { return true; }
    int32_t GetHandleSize(const IZqUnknown*, int32_t) override { return 0; }
    int32_t GetHandleCount(const IZqUnknown*) override { return 0; }
    int32_t HitTestHandle(const IZqUnknown*, ZqPoint, int32_t, int32_t*, ZqPoint*) override { return 0; }
    bool IsOverHandle(const IZqUnknown*, ZqPoint, int32_t*, int32_t*, int32_t, int32_t, int32_t) override
    {
        return false;
    }
    bool IsOverSelection(const IZqUnknown*, ZqPoint, int32_t, int32_t) override { return false; }
    CursorSpec GetHandleCursor(const IZqUnknown*, ZqPoint, int32_t, int32_t) override { return {}; }
    ZqPolygon4 GetBoxPolygon(ZqPolygon4& polygon, const IZqUnknown*) override { return polygon; }
};

class TestManager final : public StubSelectionManager {
public:
    using StubSelectionManager::StubSelectionManager;

    bool IsSuiteEnabled(ZqIID suite) const override
    {
        // Enabled for the handle suite alone, so asking about another interface gets false even
        // with the switch on.
        return Seen().suite && suite == ISelectionBoxHandleShapeSuite::kIID;
    }
    bool SelectionExists(ClassID, ExistsKind) const override { return true; }
};
// Manager and suite are on one boss, so the suite can be queried from the selection object itself.
const BossClass kSelection{kSelectionBoss, {Implementation<TestManager>(), Implementation<TestSuite>()}};
/// The front view, 40 pixels from its window's left and 30 from its top.
class TestView final : public CControlView {
public:
    using CControlView::CControlView;
    // This offset is what originOnPort has to show: the view's (0, 0) becomes (40, 30) in the
    // window.
    ZqPoint ConvertToWindow(ZqPoint local) const override { return local + ZqPoint{40, 30}; }
};
const BossClass kView{kViewBoss, {Implementation<TestView>()}};

constexpr auto kPortBoss = IdFromName<ClassID>("FreeTransformTestPort");
class TestPort final : public CZqUnknown<IViewPort> {
public:
    explicit TestPort(IZqUnknown* boss)
        : CZqUnknown(boss)
        , port_(lumoui::scrivet::PixelView{pixels_.data(), 1, 1, 1})
    {
    }
    lumoui::scrivet::Scrivet& GetPort() override { return port_; }

private:
    // Declared before port_, whose pixel view points into this array and must not outlive it.
    std::array<std::uint32_t, 1> pixels_{};
    lumoui::scrivet::Scrivet port_;
};
const BossClass kPort{kPortBoss, {Implementation<TestPort>()}};
class TestPortHolder final : public CZqUnknown<IViewPortHolder> {
public:
    using CZqUnknown::CZqUnknown;
    InterfacePtr<IZqUnknown> QueryDefaultViewPort() override
    {
        // Each call makes a new port, and the caller receives the reference that keeps it alive.
        return InterfacePtr<IZqUnknown>(CreateObject<IViewPort>(kPortBoss).get());
    }
};
// Added to the session boss, so the holder is found by querying the session, as the context below
// is.
const AddIn kPortHolderOnSession{kSessionBoss, {Implementation<TestPortHolder>()}};

InterfacePtr<ISelectionManager>& Selection()
{
    // Made on first use and kept in a static, where TestContext can reach it without owning
    // anything itself.
    static InterfacePtr<ISelectionManager> selection;
    return selection;
}
InterfacePtr<IZqUnknown>& View()
{
    static InterfacePtr<IZqUnknown> view;
    return view;
}

class TestContext final : public CZqUnknown<IActiveContext> {
public:
    using CZqUnknown::CZqUnknown;
    // Returns a bare pointer; the reference stays in View(), which has to remain set while the
    // utilities run.
    IZqUnknown* GetContextView() const override { return View().get(); }
    InterfacePtr<ISelectionManager> GetContextSelection() const override
    {
        // A missing context shows up as a null selection, not as a null context object.
        return Seen().context ? Selection() : nullptr;
    }
    ZqRect GetContextViewBounds() const override { return {}; }
    ZqRect PasteboardToWindow(const ZqRect& rect) const override { return rect; }
    void PopUpContextMenu(const ZqString&, ZqPoint) override { }
};
const AddIn kContextOnSession{kSessionBoss, {Implementation<TestContext>()}};

class TestFront final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;
    // Goes through its own switch, separate from GetContextView, so the front view can be missing
    // while the context still has a view.
    const IZqUnknown* GetFrontView() const override { return Seen().frontView ? View().get() : nullptr; }
};
const AddIn kFrontOnUtils{kUtilsBoss, {Implementation<TestFront>()}};

TEST(FreeTransformUtilsTest, TheSelectionsHandleSuiteAnswersForTheFrontView)
{
    // Created first and so destroyed last among the locals; the objects made below depend on the
    // session it provides.
    const ExecutionContext context;
    Selection() = CreateObject<ISelectionManager>(kSelectionBoss);
    View() = InterfacePtr<IZqUnknown>(CreateObject<IControlView>(kViewBoss).get());
    ASSERT_TRUE(Selection());
    const Utils<IFreeTransformUtils> utils;
    ASSERT_TRUE(utils);

    EXPECT_TRUE(utils->IsFreeTransformAvailable());
    // Compared as the control view interface, which is the pointer the graphics data carries.
    EXPECT_EQ(Seen().askedFor, InterfacePtr<IControlView>(View().get()).get());
    EXPECT_TRUE(Seen().askedWithPort);
    EXPECT_EQ(Seen().originOnPort, (ZqPoint{40, 30}));
    // The suite is still present and is asked here; its answer alone turns the result to false.
    Seen().handles = false;
    EXPECT_FALSE(utils->IsFreeTransformAvailable());
    Seen().handles = true;

    struct Case {
        // A pointer to a member lets one loop switch off a different flag of World in each case.
        bool World::*missing;
        const char* what;
    };
    for (const auto& [missing, what] : {Case{&World::context, "no selection"}, Case{&World::suite, "no handle suite"},
                                        Case{&World::frontView, "no front view"}}) {
        // Cleared first, so that a null afterwards proves the suite was not consulted at all: a
        // missing condition ends the check before HasHandles.
        Seen().askedFor = nullptr;
        Seen().*missing = false;
        EXPECT_FALSE(utils->IsFreeTransformAvailable()) << what;
        EXPECT_EQ(Seen().askedFor, nullptr) << what;
        Seen().*missing = true;
    }
    // The statics would otherwise hold these objects until the process exits, long after the
    // context that created them.
    Selection().reset();
    View().reset();
}

} // namespace
