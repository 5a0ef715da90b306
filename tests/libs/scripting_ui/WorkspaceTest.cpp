/*
 * Checks a workspace in three situations: without a root element, with a root that holds elements,
 * and around the end of the global object. Geometry comes from a fake screen service with fixed
 * bounds, so it can be read even when there is no root. Adding and finding elements go through the
 * root, which a small subclass supplies from the test. The last two tests end the global object
 * once by broadcast and once by destruction, since the workspace listens to it from its
 * construction on.
 */
#include "libs/scripting_ui/Workspace.h"
#include "libs/scripting_ui/VeltBase.h"

#include "platform/jq/Array.h"
#include "platform/jq/Error.h"

#include "ElementFixture.h"
#include "FactoryFixture.h"

#include <gtest/gtest.h>

namespace {

using JqCore::Array;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
using namespace fixture;
namespace Code = JqCore::ErrorCode;

class BoundsServices : public ScreenServices {
public:
    void getWorkspaceBounds(JqCore::Rect& bounds) const override
    {
        ++queries;
        // The values are left, top, right and bottom, so the size is 110 - 10 = 100 by 220 - 20 =
        // 200. Four different numbers make a swapped edge show up.
        bounds = {10, 20, 110, 220};
    }
    // Mutable because the query that counts itself is a const method.
    mutable int queries = 0;
};

/// The application's global object, initialized for the life of the test.
class StartedVelt : public Velt::VeltBase {
public:
    bool isInitialized() const override { return started; }
    bool started = false;
};

/// A workspace whose root is a container of the test's elements.
class RootedWorkspace : public Velt::UIWorkspace {
public:
    RootedWorkspace(const String& name, RefPtr<TestElement> root)
        : UIWorkspace(name)
        , root_(std::move(root))
    {
    }
    // Hands out the element the test passed in, so the test and the workspace work on the same
    // tree.
    RefPtr<Velt::ElementBase> createRoot() override { return RefPtr<Velt::ElementBase>(root_.get()); }

private:
    RefPtr<TestElement> root_;
};

// Copies a script array into a vector so that a test can compare it in one go. The value must hold
// an object, as its pointer is used unchecked; the tests therefore assert that the read succeeded
// before they call this.
std::vector<std::int32_t> elementsOf(const Variant& value)
{
    std::vector<std::int32_t> out;
    for (std::size_t i = 0; i < value.getLiveObject()->getLength(); ++i) {
        Variant entry;
        value.getLiveObject()->getByIndex(i, entry, nullptr);
        out.push_back(entry.getInteger());
    }
    return out;
}

class WorkspaceTest : public ElementTest {
protected:
    BoundsServices services;
    // The factory keeps to the address of the services, so they are declared first: members are
    // built in this order and destroyed in reverse.
    BareFactory factory{nullptr, &services, 0};
};

TEST_F(WorkspaceTest, WithoutRootTheGeometryAnswersAndTheElementMethodsRefuse)
{
    auto workspace = RefPtr<Velt::UIWorkspace>::make(String(u"default"));
    Variant value;
    ASSERT_EQ(workspace->get(String(u"bounds"), value), 0);
    EXPECT_EQ(elementsOf(value), (std::vector<std::int32_t>{10, 20, 110, 220}));
    ASSERT_EQ(workspace->get(String(u"location"), value), 0);
    EXPECT_EQ(elementsOf(value), (std::vector<std::int32_t>{10, 20}));
    ASSERT_EQ(workspace->get(String(u"size"), value), 0);
    EXPECT_EQ(elementsOf(value), (std::vector<std::int32_t>{100, 200}));
    // The count spans the three reads above, so bounds too costs one query and no read reuses an
    // earlier result.
    EXPECT_EQ(services.queries, 3) << "location and size each come from one bounds query";
    ASSERT_EQ(workspace->get(String(u"name"), value), 0);
    EXPECT_EQ(value.getString(), String(u"default"));

    struct Case {
        const char16_t* method;
        Array args;
        int code;
    };
    // With arguments present, the missing root decides the code, and findElement reports it
    // differently from add and remove. Without arguments, the missing argument is reported even
    // though there is no root either.
    const Case cases[] = {
        {u"add", Array{Variant(u"dialog")}, Code::kRefused},
        {u"remove", Array{Variant(1)}, Code::kRefused},
        {u"findElement", Array{Variant(u"ok")}, Code::kMissingObject},
        {u"add", Array(), Code::kMissingArgument},
        {u"remove", Array(), Code::kMissingArgument},
    };
    for (const Case& c : cases) {
        // A new error for each case, so a code left by the one before cannot satisfy the check
        // below.
        JqCore::Error error;
        Variant result;
        EXPECT_EQ(workspace->call(String(c.method), c.args, result, &error), c.code) << String(c.method).encode();
        EXPECT_EQ(error.getCode(), c.code) << String(c.method).encode();
    }
    // An id that is no method of a workspace is not handled.
    Variant result;
    EXPECT_EQ(workspace->call(0x7A7A7A7Au, Array(), result, nullptr), Code::kNotHandled);
}

TEST_F(WorkspaceTest, ARootAddsFindsAndListsItsElements)
{
    // The type must be registered before add can make it; an unregistered name ends like
    // 'nonsense' at the end of this test.
    registerPrototype(u"Window", u"palette", Velt::ElementKind::kContainer);
    auto root = makeWindow();
    auto workspace = RefPtr<RootedWorkspace>::make(String(u"custom"), root);

    Variant made;
    ASSERT_EQ(workspace->call(String(u"add"), Array{Variant(u"palette"), Variant(u"Tools")}, made), 0);
    auto* palette = Velt::ElementBase::from(made);
    ASSERT_NE(palette, nullptr);
    palette->put(Velt::kVeProperty_Name, Variant(u"tools"));
    EXPECT_TRUE(workspace->isChild(made));
    // The name of a child is not the child: the text 'tools' is refused although an element of
    // that name exists.
    EXPECT_FALSE(workspace->isChild(Variant(u"tools")));
    EXPECT_EQ(workspace->getElementType(made), String(u"palette"));

    // A default-constructed filter lists the palette, while 'dialog' below matches nothing.
    const auto all = workspace->findElements(String());
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].element.get(), palette);
    EXPECT_EQ(all[0].name, String(u"tools"));
    EXPECT_TRUE(workspace->findElements(String(u"dialog")).empty());

    JqCore::Error error;
    Variant result;
    EXPECT_EQ(workspace->call(String(u"add"), Array{Variant(u"nonsense")}, result, &error),
              Velt::ErrorCode::kUnknownElementType);
}

TEST_F(WorkspaceTest, TheGlobalObjectsEndReleasesTheWorkspace)
{
    StartedVelt global;
    auto workspace = RefPtr<Velt::UIWorkspace>::make(String(u"default"));
    // The constructor has already subscribed to the global object, which therefore has to exist
    // first.
    EXPECT_TRUE(workspace->isListeningTo(global, Velt::kMessageTerminated));
    global.broadcast(Velt::kMessageTerminated);
    EXPECT_FALSE(workspace->isListeningTo(global));
    // The test still holds a reference, so the object is alive and can be asked, but its name and
    // root are gone.
    EXPECT_EQ(workspace->getName(), String());
    EXPECT_EQ(workspace->getRoot(), nullptr);
}

TEST_F(WorkspaceTest, AWorkspaceMayOutliveTheGlobalObject)
{
    RefPtr<Velt::UIWorkspace> workspace;
    {
        StartedVelt global;
        workspace = RefPtr<Velt::UIWorkspace>::make(String(u"default"));
    }
    // No termination message was broadcast before the global object was destroyed, so the name is
    // still there, unlike in the test above.
    EXPECT_EQ(workspace->getName(), String(u"default"));
    workspace.reset(); // lets go of no listening it no longer has
}

} // namespace
