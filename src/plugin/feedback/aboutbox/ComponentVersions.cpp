/*
 * Supplies the names and versions of the libraries shown in the component information, and turns a
 * packed version word into text. Each library is a constexpr row that pairs a name with a function
 * giving its version, and one class template turns a row into an IComponentVersion. The macro at
 * the end registers each such class and ties it to the shared service provider, which is how a
 * query for the component version service reaches it. A new library needs a row, an alias and a
 * macro line.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "plugin/feedback/aboutbox/VersionWord.h"
#include "plugin/feedback/aboutbox/api/IComponentVersion.h"
#include "plugin/shell/application/api/ProductSettings.h"

#include <string_view>

// Reads back the fields that MakeVersionWord packs: 0x80050102 gives 5, 1 and 2, and its top bit
// adds the "D", so the text is "5.1.2D". The mask 0x7FFF keeps that top bit out of the major
// number.
std::string DecodeVersionWord(std::uint32_t word)
{
    std::string text = std::to_string((word >> 16) & 0x7FFF) + "." + std::to_string((word >> 8) & 0xFF) + "."
                       + std::to_string(word & 0xFF);
    if (word & 0x8000'0000u)
        text += 'D';
    return text;
}

namespace {

/// The libraries that come with this build carry its version.
const std::uint32_t kBuildVersionWord =
    MakeVersionWord(ProductSettings::kMajorVersion, ProductSettings::kMinorVersion, ProductSettings::kPatchVersion);

// Joins the numbers directly, so they are not cut to the word's field widths. A minor number of
// 256 would read 256 here but 0 through FromBuildWord.
std::string BuildDotted()
{
    return std::to_string(ProductSettings::kMajorVersion) + "." + std::to_string(ProductSettings::kMinorVersion) + "."
           + std::to_string(ProductSettings::kPatchVersion);
}

/// One library: its name and how its version reads.
struct Component {
    std::string_view name;
    // A plain function pointer keeps the row a constant expression; the text itself is made at
    // each call.
    std::string (*version)();
};

// Makes a separate function for each text, so that a fixed version fits the same pointer type as a
// computed one.
template <const char* kText>
std::string Fixed()
{
    return kText;
}

std::string FromBuildWord()
{
    return DecodeVersionWord(kBuildVersionWord);
}

// These are named arrays because a string literal cannot be a template argument, while an array
// with static storage can.
constexpr char k700[] = "7.0.0";
constexpr char k5001[] = "5.0.0.1";
constexpr char k500[] = "5.0.0";
constexpr char k622[] = "6.2.2";

/// A member of the family: stateless, and different from the others only in its row of the table.
template <const Component& kComponent>
class ComponentVersion final : public CZqUnknown<IComponentVersion> {
public:
    using CZqUnknown::CZqUnknown;

    ZqString GetComponentName() const override { return ZqString::Literal(kComponent.name); }
    ZqString GetComponentVersion() const override { return ZqString::Literal(kComponent.version()); }
};

// The row is a named constant because ComponentVersion takes it by reference as a template
// argument. The alias gives the class a single-word name, which the macro needs to paste into
// identifiers.
constexpr Component kKLR{"KLR", Fixed<k700>};
using KLRComponentVersion = ComponentVersion<kKLR>;
constexpr Component kYltDOM{"YLT DOM", Fixed<k700>};
using YltDOMComponentVersion = ComponentVersion<kYltDOM>;
constexpr Component kTQR{"TQR", FromBuildWord};
using TQRComponentVersion = ComponentVersion<kTQR>;
constexpr Component kZRM{"ZRM", Fixed<k5001>};
using ZRMComponentVersion = ComponentVersion<kZRM>;
// The name keeps its trailing blank; it sorts by it too.
constexpr Component kWOQ{"WOQ ", Fixed<k500>};
using WOQComponentVersion = ComponentVersion<kWOQ>;
// Sorted as whole lines, "WOQ : 5.0.0" comes before "WOQ Util: 5.0.0", as ":" is below "U".
// Without the blank in the other name the two would change places, as a blank is below ":".
constexpr Component kWOQUtil{"WOQ Util", Fixed<k500>};
using WOQUtilComponentVersion = ComponentVersion<kWOQUtil>;
constexpr Component kGlyphor{"Glyphor", FromBuildWord};
using GlyphorComponentVersion = ComponentVersion<kGlyphor>;
constexpr Component kLm_ControlKit{"Lm_ControlKit", BuildDotted};
using Lm_ControlKitComponentVersion = ComponentVersion<kLm_ControlKit>;
constexpr Component kTARN{"TARN", FromBuildWord};
using TARNComponentVersion = ComponentVersion<kTARN>;
constexpr Component kPublicLib{"Public Lib", BuildDotted};
using PublicLibComponentVersion = ComponentVersion<kPublicLib>;
constexpr Component kVelt{"Velt", Fixed<k622>};
using VeltComponentVersion = ComponentVersion<kVelt>;
constexpr Component kControlKit{"ControlKit", BuildDotted};
using ControlKitComponentVersion = ComponentVersion<kControlKit>;

/// Makes each member of the family a provider of the component version service.
class CComponentVersionServiceProvider final : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;

    void GetName(ZqString& name) const override { name = ZqString::Literal("Component Version Service PRovider"); }
    ServiceID GetServiceID() const override { return kComponentVersionService; }
};

// One provider implementation serves all the bosses below; only the second implementation in each
// boss differs.
constexpr ImplementationOf<IQ7ServiceProvider> kComponentVersionServiceProviderImpl{40716};
REGISTER_IMPLEMENTATION(CComponentVersionServiceProvider, kComponentVersionServiceProviderImpl);

// Defines the implementation ID, registers the class under it, and declares a boss that joins it
// to the service provider. The boss's ID comes from the class name as text, so renaming an alias
// changes that ID. The last declaration has no semicolon, as the line that uses the macro supplies
// it.
#define COMPONENT_VERSION(Class, number)                                                                               \
    constexpr ImplementationOf<IComponentVersion> k##Class##Impl{number};                                              \
    REGISTER_IMPLEMENTATION(Class, k##Class##Impl);                                                                    \
    const BossClass k##Class##Boss                                                                                     \
    {                                                                                                                  \
        IdFromName<ClassID>(#Class "Boss"),                                                                            \
        {                                                                                                              \
            kComponentVersionServiceProviderImpl, k##Class##Impl                                                       \
        }                                                                                                              \
    }

// The numbers are written out, not counted, so the order of these lines does not matter and the
// gaps, such as 40723, are harmless to the list. No two lines share a number, and 40716 belongs to
// the provider.
COMPONENT_VERSION(PublicLibComponentVersion, 40717);
COMPONENT_VERSION(TQRComponentVersion, 40718);
COMPONENT_VERSION(ControlKitComponentVersion, 40719);
COMPONENT_VERSION(GlyphorComponentVersion, 40720);
COMPONENT_VERSION(Lm_ControlKitComponentVersion, 40721);
COMPONENT_VERSION(YltDOMComponentVersion, 40722);
COMPONENT_VERSION(KLRComponentVersion, 40724);
COMPONENT_VERSION(WOQUtilComponentVersion, 40725);
COMPONENT_VERSION(WOQComponentVersion, 40726);
COMPONENT_VERSION(ZRMComponentVersion, 40727);
COMPONENT_VERSION(TARNComponentVersion, 40732);
COMPONENT_VERSION(VeltComponentVersion, 40733);

} // namespace
