// The icons on the tabs of document windows: a layout's mark, drawn from our own SVG files in a variant for the
// interface's brightness and sharp at the screen's scale. And where the front document window shows its title, for
// what points at it.

#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/document/IPresentationList.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/StreamUtil.h"
#include "hostlib/widgets/panels/ITarnHostedDocumentIconUtils.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/scrivet/SVGImage.h"
#include "platform/lumo/scrivet/Supplier.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/hosting/PaletteIcons.h"
#include "plugin/panels/hosting/PanelWrapperIDs.h"

#include <map>
#include <string>

namespace {

using lumoui::IntrusivePtr;
using lumoui::scrivet::RasterImage;

constexpr std::string_view kResourceOwner = "panels";
/// A layout document's mark.
constexpr std::uint32_t kLayoutDocumentIcon = 10010;

/// The icon drawn at `scale` pixels to the point, its dark variant ("_D") for a dark interface where there is one.
/// Kept for the life of the process, as the tabs hold on to them.
IntrusivePtr<RasterImage> LoadIconImage(std::uint32_t resource, double scale, bool dark)
{
    static std::map<std::tuple<std::uint32_t, double, bool>, IntrusivePtr<RasterImage>> cache;
    auto& cached = cache[{resource, scale, dark}];
    if (cached)
        return cached;
    std::string text = StreamUtil::ReadIconSVG(kResourceOwner, resource, dark);
    if (text.empty())
        return {};
    const auto svg = lumoui::MakeRef<lumoui::scrivet::SVGImage>(std::move(text));
    cached = svg->GetRaster(lumoui::scrivet::GetOSSupplier(), static_cast<float>(scale));
    return cached;
}

void SetDocumentIconList(IDocumentPresentation& presentation, RasterImage* image, double scale)
{
    void* document = PaletteRefUtils::GetPaletteRefFromDocumentPresentation(&presentation).control;
    if (!image) {
        TarnCheckResult("TARN_CHECKRESULT", ::TarnDocumentChangeIconList(document, nullptr), kTarnNoError,
                        "TarnDocumentChangeIconList(tarnDocumentRef, nil)", __FILE__, __LINE__);
        return;
    }
    // The list gives the icon's size in points: its pixels over the screen's scale.
    const auto pixels = image->GetPixels();
    void* const images[] = {image};
    const TarnDocumentIconList list{static_cast<float>(pixels.width / scale), static_cast<float>(pixels.height / scale),
                                    1, images};
    TarnCheckResult("TARN_CHECKRESULT", ::TarnDocumentChangeIconList(document, &list), kTarnNoError,
                    "TarnDocumentChangeIconList(tarnDocumentRef, &list)", __FILE__, __LINE__);
}

class TarnHostedDocumentIconUtils final : public CZqUnknown<ITarnHostedDocumentIconUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void* UpdateDocumentIcon(std::uint32_t resource, IDocumentPresentation* presentation) override
    {
        if (!presentation)
            return nullptr;
        const double scale = GetViewScaleFactorReal();
        const bool dark = CurrentInterfaceBrightness() <= kBrightnessThreshold + 1e-8;
        const IntrusivePtr<RasterImage> image = LoadIconImage(resource, scale, dark);
        SetDocumentIconList(*presentation, image.get(), scale);
        return image.get();
    }

    void UpdateAllDocumentIcons() override
    {
        const auto documents = FromApplication<IOpenDocumentList>();
        for (std::int32_t d = 0; documents && d < documents->GetDocCount(); ++d) {
            const InterfacePtr<IPresentationList> windows{documents->GetNthDoc(d)};
            for (std::int32_t w = 0; windows && w < windows->Length(); ++w)
                UpdateDocumentIconForPresentation(windows->At(w));
        }
    }

    void UpdateDocumentIconForPresentation(IDocumentPresentation* presentation) override
    {
        (void)UpdateDocumentIcon(kLayoutDocumentIcon, presentation);
    }

    void* FindEnclosingDock(void* widget) const override { return Enclosing(widget, &TarnIsDock); }

    void* FindEnclosingTabGroup(void* widget) const override
    {
        return Enclosing(TarnCastToControlRef(widget), &TarnIsTabGroup);
    }

    bool IsAnchoredDock(void* widget) const override
    {
        std::int32_t anchor = kFloatingAnchor;
        return TarnIsDock(widget) && TarnDockGetAnchor(widget, &anchor) == kTarnNoError && anchor == kFloatingAnchor;
    }

    ZqPoint GetDocumentTitleAnchorPoint() const override
    {
        void* document = nullptr;
        TARN_CHECKRESULT(::TarnGetTargetDocument(&document));
        if (!document)
            return {0, 0};
        // A document in a floating window shows its title along the window's top; in the frame, on its tab.
        if (void* dock = FindEnclosingDock(document); IsAnchoredDock(dock)) {
            TarnIntRect bounds{};
            TARN_CHECKRESULT(::TarnWidgetGetGlobalBounds(dock, &bounds));
            return At(bounds.x + bounds.width / 2, bounds.y);
        }
        void* group = FindEnclosingTabGroup(document);
        if (!group)
            return {0, 0};
        TarnIntRect bounds{};
        if (::TarnTabGroupGetGlobalPartBounds(group, document, kTabPart, &bounds) != kTarnNoError) {
            ASSERT_FAIL("Error occurred in UI_GetTitleGlobalBounds");
            bounds = {};
        }
        return At(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

private:
    static constexpr std::int32_t kFloatingAnchor = TarnDockLocation_Floating;
    static constexpr std::int32_t kTabPart = 1;

    static ZqPoint At(std::int32_t x, std::int32_t y) { return {static_cast<ZqReal>(x), static_cast<ZqReal>(y)}; }

    /// The widget or the nearest above it that `is` holds for; null at the top or when a parent cannot be had.
    static void* Enclosing(void* widget, bool (*is)(TarnControlRef))
    {
        for (void* at = widget; at;) {
            if (is(at))
                return at;
            void* parent = nullptr;
            if (TarnWidgetGetParent(at, &parent) != kTarnNoError)
                return nullptr;
            at = parent;
        }
        return nullptr;
    }
};

constexpr ImplementationOf<ITarnHostedDocumentIconUtils> kTarnHostedDocumentIconUtilsImpl{137383};
REGISTER_IMPLEMENTATION(TarnHostedDocumentIconUtils, kTarnHostedDocumentIconUtilsImpl);
const AddIn kUtilsDocumentIcons{kUtilsBoss, {kTarnHostedDocumentIconUtilsImpl}};

} // namespace
