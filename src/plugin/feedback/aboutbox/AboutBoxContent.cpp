#include "plugin/feedback/aboutbox/AboutBoxContent.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/base/ZqString.h"
#include "platform/display/Display.h"
#include "plugin/shell/application/api/ProductSettings.h"

namespace {

constexpr std::string_view kBranch = "Mainline";
/// The revision that the build was made from; empty when the build does not know it.
constexpr std::string_view kSourceRevision = FRONTIS_SOURCE_REVISION;
constexpr std::size_t kShortRevision = 7;

/// The kit takes every text with its 16-bit length.
struct KitText {
    explicit KitText(std::u16string value)
        : text(std::move(value))
    {
    }
    explicit KitText(const ZqString& value)
        : text(value.GetWideString())
    {
    }

    [[nodiscard]] const char16_t* Data() const { return text.c_str(); }
    [[nodiscard]] uint16_t Length() const { return static_cast<uint16_t>(std::min<std::size_t>(text.size(), 0xFFFF)); }

    std::u16string text;
};

KitText Translated(const char* key)
{
    return KitText(ZqString(key).Translated());
}

KitText Ascii(std::string_view text)
{
    return KitText(std::u16string(text.begin(), text.end()));
}

/// The kit's application kind: 4 for the sibling editorial product (and all products), 2 otherwise.
int32_t ApplicationKind()
{
    const auto product = static_cast<uint16_t>(WLocaleSetting::GetLocale().featureSet & 0xFF00);
    return product == static_cast<uint16_t>(ProductFeatureSet::kQuirel)
                   || product == static_cast<uint16_t>(ProductFeatureSet::kAllProducts)
               ? 4
               : 2;
}

double InterfaceScale()
{
    const display::Display* display = display::Display::Current();
    return display ? display->Scale() : 1.0;
}

/// The program's version in the one form that it is given everywhere (`--version`, the client's version facts):
/// major, minor and patch number joined by points. Major and minor alone would name two releases alike.
std::string ProductVersionText()
{
    return std::to_string(ProductSettings::kMajorVersion) + "." + std::to_string(ProductSettings::kMinorVersion) + "."
           + std::to_string(ProductSettings::kPatchVersion);
}

} // namespace

std::string AboutBuildText(std::string_view version, std::string_view revision)
{
    std::string build = std::string(version) + " x64" + " (" + std::string(kBranch) + " ";
    if (!revision.empty())
        build += "CI #" + std::string(revision.substr(0, kShortRevision));
    return build + ")";
}

bool ShowAboutBox(HWND parent)
{
    PlvAboutBoxRef box = nullptr;
    if (PlvCreateAboutBox(parent, &box) != 0)
        return true;
    FillAboutBoxContent(box, false);
    PlvShowAbout(box);
    return true;
}

void FillAboutBoxContent(PlvAboutBoxRef box, bool shortCredits)
{
    const KitText name = Translated("#TARN_ApplicationName");
    PlvSetAppInfo(box, ApplicationKind(), name.Data(), name.Length());

    const KitText build = Ascii(AboutBuildText(ProductVersionText(), kSourceRevision));
    PlvSetBuild(box, build.Data(), build.Length());

    const KitText artwork = Ascii(" ");
    PlvSetArtworkCreditsLine1(box, artwork.Data(), artwork.Length(), 0);

    const bool doubleScale = InterfaceScale() == 2.0;
    if (doubleScale)
        PlvSetDialogScale(box, 2.0);
    const KitText graphic = Ascii(doubleScale ? "6401" : "401");
    PlvSetGraphic(box, graphic.Data(), graphic.Length());

    const KitText credits = Ascii(shortCredits ? "ShortCreditsText" : "CreditsText");
    PlvSetCredits(box, credits.Data(), credits.Length());
    const KitText legal = Ascii("LegalText");
    PlvSetLegal(box, legal.Data(), legal.Length());

    const KitText legalButton = Translated("AboutBoxPatentAndLegalNotices");
    const KitText creditsButton = Translated("AboutBoxCredits");
    const KitText pauseButton = Translated("AboutBoxPause");
    PlvSetButtonsName(box, legalButton.Data(), legalButton.Length(), creditsButton.Data(), creditsButton.Length(),
                      pauseButton.Data(), pauseButton.Length());

    const KitText copyright = Translated("AboutBoxCopyright");
    PlvSetCopyrightDescString(box, copyright.Data(), copyright.Length());

    const KitText progress = Translated("Initializing...");
    PlvSetSplashProgressString(box, progress.Data(), progress.Length());
}
