// Any bytes read as a menu-set file either replace the set whole or leave it as it was, and a set that was read
// writes a file that reads back as the same set.

#include "hostlib/base/FileUtils.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/xml/XMLWriter.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationData.h"
#include "plugin/menus/menu_sets/api/UICustomizationUtils.h"

#include <cstdlib>

namespace {

constexpr ImplementationOf<IMenuCustomizationData> kMenuCustomizationDataImpl{53790};
const BossClass kFuzzSetBoss{ClassID{0x7fff0201}, {kMenuCustomizationDataImpl}};

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

struct Context {
    // Bogus colour indexes in a file are reported; that is expected here.
    lumocore::debug::AssertionListener quiet{[](const lumocore::debug::Assertion&) {}};
    ExecutionContext context;
};

InterfacePtr<IMenuCustomizationData> FilledSet()
{
    auto set = CreateObject<IMenuCustomizationData>(kFuzzSetBoss.bossClass);
    Require(set != nullptr);
    set->HideSubMenu(ZqString::Literal("Main:&Edit"));
    set->HideMenuItem(ActionID{257});
    set->SetSubMenuColor(ZqString::Literal("Main:&File"), 3);
    set->SetCurrentMenuSetInfo(ZqString::Literal("Before"), true, false, false);
    return set;
}

ErrorCode Read(IMenuCustomizationData& set, std::string bytes)
{
    MemoryReadStream stream(std::move(bytes));
    const ErrorCode read = set.ReadMenuSetFromStream(stream);
    const bool whole = read == kSuccess && ErrorUtils::ZqGetGlobalErrorCode() == kSuccess;
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    return whole ? kSuccess : kFailure;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Context context;
    const auto set = FilledSet();
    const auto before = FilledSet();
    if (Read(*set, std::string(reinterpret_cast<const char*>(data), size)) != kSuccess) {
        Require(!UICustomizationUtils::IsMenuSetDifferent(*set, *before) && set->IsModified());
        return 0;
    }
    Require(!set->IsModified());
    Require(FileUtils::IsValidFileName(set->GetCurrentMenuSetName()));

    XMLWriter writer;
    set->WriteXMLMenuFile(writer);
    const auto again = FilledSet();
    Require(Read(*again, writer.Finish()) == kSuccess);
    Require(!UICustomizationUtils::IsMenuSetDifferent(*set, *again));
    return 0;
}
