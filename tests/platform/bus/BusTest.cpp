/*
 * Looks functions up on the bus by interface, selector and procedure name, then calls them through
 * the tables filled that way. Resolve does this for the suites under their fixed interface names,
 * and for the methods of ports and strings under the signature that a live object reports. Objects
 * that come back as raw pointers are mostly adopted into Object, which gives up their reference at
 * the end of the scope; the ownership test handles raw pointers itself and counts release
 * callbacks.
 */
#include "platform/bus/Bus.h"

#include "platform/bus/TQRColorSpaceSuites.h"
#include "platform/bus/TQRImageSuites.h"
#include "platform/bus/TQRPortSuites.h"
#include "platform/bus/YLTExpatSuite.h"
#include "platform/bus/YLTStringSuite.h"
#include "platform/bus/core/StringAtoms.h"
#include "tests/support/ExpectedAssertions.h"

#include <utility>

namespace {

using Object = bus::Ref<WOQContainer>;

// Walks the table's slots and kNames in step, so the n-th name fills the n-th slot and both must
// keep the same order. A name that does not resolve leaves null in its slot and fails the test
// without stopping the walk.
template <typename Table>
Table Resolve(const char* interfaceName = Table::kInterface)
{
    Table table;
    auto address = AddressesOf(table).begin();
    for (const WOQProcName& name : Table::kNames) {
        *address = bus::ResolveProcAddress(interfaceName, name.selector, name.name);
        EXPECT_NE(*address++, nullptr) << name.name;
    }
    return table;
}

void CountRelease(void* counter)
{
    ++*static_cast<int*>(counter);
}

TEST(Bus, EveryNameOfEverySuiteResolvesAndNoOtherDoes)
{
    // The tables passed in serve just to deduce their types; the fold then resolves one type after
    // another.
    []<typename... Tables>(Tables...) {
        (Resolve<Tables>(), ...);
    }(WOQCoreProcs(), WOQContainerProcs(), WOQErrorProcs(), WOQStringProcs(), WOQMemoryProcs(), WOQSharedBufferProcs(),
      YLTExpatProcs(), YLTNewStringProcs(), TQRNewColorSpaceProcs(), TQRColorSpaceProcs(), TQRNewImageProcs(),
      TQRImageProcs(), TQRNewRasterPortProcs(), TQRRasterPortProcs());

    // Each lookup has one part wrong: an unknown procedure name, a selector paired with another's
    // procedure, and no interface. A near match must not be returned for any of them.
    EXPECT_EQ(bus::ResolveProcAddress("WOQMemoryInterface", "Alloc", "WOQMemAllocProcV2"), nullptr);
    EXPECT_EQ(bus::ResolveProcAddress("WOQMemoryInterface", "Free", "WOQMemAllocProc"), nullptr);
    EXPECT_EQ(bus::ResolveProcAddress(nullptr, "Alloc", "WOQMemAllocProc"), nullptr);
}

TEST(Bus, EveryMethodOfAnImagePortResolvesForItsSignature)
{
    const auto containers = Resolve<WOQContainerProcs>();
    WOQContainer* raw = nullptr;
    EXPECT_EQ(Resolve<TQRNewColorSpaceProcs>().NewBaseColorSpace(&raw, TQRColorFamily::kRGB, 0), nullptr);
    // Clearing raw matters because it is the next call's out parameter too: if NewAlloc failed and
    // left it alone, the colour space would be adopted twice.
    const auto rgb = Object::Adopt(std::exchange(raw, nullptr));
    EXPECT_EQ(Resolve<TQRNewImageProcs>().NewAlloc(&raw, rgb.Get(), {0, 0, 1, 1}), nullptr);
    const auto image = Object::Adopt(raw);
    WOQError* error = nullptr;
    const auto port = Object::Adopt(Resolve<TQRNewRasterPortProcs>().NewImagePort(image.Get(), &error));
    ASSERT_NE(port.Get(), nullptr);
    EXPECT_EQ(error, nullptr);

    const char* signature = containers.GetSignature(port.Get());
    Resolve<TQRPortMethods>(signature);
    Resolve<TQRGStatePortMethods>(signature);
}

TEST(Bus, AClassOverridesItsParentAndCannotBecomeItsOwnAncestor)
{
    const auto core = Resolve<WOQCoreProcs>();
    const auto containers = Resolve<WOQContainerProcs>();
    // These are compared by address and not called; inherited would end the process if it were.
    const WOQProc inherited = [] { std::abort(); };
    const WOQProc own = [] {};
    core.WOQRegisterProcAddress("Base", "Do", "DoProc", inherited);
    core.WOQRegisterProcAddress("Derived", "Do", "DoProc", own);
    containers.RegisterInterface("Derived", "Base");

    // Derived already inherits from Base, so the next registration would close a loop. It must
    // raise this assertion and leave the lookups below working.
    const ExpectedAssertions expected{"cannot inherit from itself"};
    containers.RegisterInterface("Base", "Derived");

    const auto object = Object::Adopt(containers.NewContainer("Derived", nullptr, nullptr));
    const auto find = [&](auto getMethod, const char* selector) {
        WOQProc address = nullptr;
        EXPECT_EQ(getMethod(&address, object.Get(), bus::Intern(selector).Get(), bus::Intern("DoProc").Get(), true),
                  nullptr);
        return address;
    };
    EXPECT_EQ(find(containers.GetMethod, "Do"), own);
    EXPECT_EQ(find(containers.GetParentMethod, "Do"), inherited);
    // An unknown selector is not an error here: find still expects a null error, and the address
    // stays null.
    EXPECT_EQ(find(containers.GetMethod, "Undo"), nullptr);
}

TEST(Bus, OnlyWhatNobodyOwnsIsDeletedAsUnowned)
{
    int released = 0;
    const auto containers = Resolve<WOQContainerProcs>();
    // A new container has one owner, so the first delete does nothing. Dropping the count to 0
    // releases nothing either, and the second delete then runs the callback once.
    WOQContainer* container = containers.NewContainer("Thing", &released, CountRelease);
    containers.DeleteUnownedContainer(container);
    EXPECT_EQ(containers.DecrementWithoutDelete(container), 0);
    EXPECT_EQ(released, 0);
    containers.DeleteUnownedContainer(container);
    EXPECT_EQ(released, 1);

    const auto buffers = Resolve<WOQSharedBufferProcs>();
    // The buffer lies over the counter itself and gets the callback twice; either one running
    // would raise released to 2.
    buffers.DeleteUnowned(buffers.NewBuffer(sizeof released, &released, CountRelease, &released, CountRelease));
    EXPECT_EQ(released, 1) << "the memory stays the caller's";
}

TEST(Bus, XmlStringsAreJoinedEscapedAndCopiedWithinBounds)
{
    const auto strings = Resolve<YLTNewStringProcs>();
    // The length counts bytes, and é takes two of them in UTF-8, so 3 covers both characters. The
    // UTF-16 length below counts code units.
    const auto head = Object::Adopt(strings.NewUTF8("é<", 3));
    const auto tail = Object::Adopt(strings.NewUTF16(u"&", 1));
    const auto joined = Object::Adopt(strings.NewFromAppend(head.Get(), tail.Get()));
    const auto escaped = Object::Adopt(strings.A_ConvertToPCDATA(joined.Get()));

    const auto methods = Resolve<YLTStringMethods>(Resolve<WOQContainerProcs>().GetSignature(head.Get()));
    EXPECT_STREQ(methods.c_str(escaped.Get()), "é&lt;&amp;");
    EXPECT_TRUE(methods.operatorNotEquals(escaped.Get(), joined.Get()));
    EXPECT_EQ(methods.getCharSelector(joined.Get(), 100), 0);

    std::array<char16_t, 2> start{};
    // The target has room for two of the three units: the full length comes back, and the & is
    // left out.
    EXPECT_EQ(methods.copyUTF16(joined.Get(), start), 3u);
    EXPECT_THAT(start, testing::ElementsAre(u'é', u'<'));
}

} // namespace
