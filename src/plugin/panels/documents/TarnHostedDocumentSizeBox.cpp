// The size box of a document window that floats alone, and the resize cursor over it: both hand the window's
// document to the palette library, which does the sizing.

#include "hostlib/base/ZqReal.h"
#include "hostlib/cursors/ICursorProvider.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/widgets/panels/ITarnHostedDocumentSizeBox.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/app/TarnCheckResult.h"

namespace {

/// The window's size box moves its right and bottom edges.
constexpr std::int32_t kEdge = TarnDocumentResizeEdge_Far;

void* DocumentOf(const IDocumentPresentation* presentation)
{
    return PaletteRefUtils::GetPaletteRefFromDocumentPresentation(presentation).control;
}

// CreateObject is given only a class ID, so the window arrives afterwards through SetPresentation.
// Until then GetCursor makes no call to the library, yet still answers kPlatformCursor.
class TarnHostedResizeCursorProvider final : public CZqUnknown<ICursorProvider> {
public:
    using CZqUnknown::CZqUnknown;

    void SetPresentation(IDocumentPresentation* presentation)
    {
        presentation_ = InterfacePtr<IDocumentPresentation>{presentation};
    }

    CursorSpec GetCursor(IControlView*, POINT, std::uint32_t) override
    {
        // The edges are the ones TrackResize passes, so the cursor matches the drag that follows;
        // change both together.
        if (presentation_)
            TARN_CHECKRESULT(::TarnDocumentSetCursorForTrackResize(DocumentOf(presentation_.get()), kEdge, kEdge));
        // The library has shown its cursor: the cursor manager leaves the platform's as it is.
        return {.cursorID = CursorSpec::kPlatformCursor};
    }
    // GetCursor reads none of its arguments, so neither the position nor the modifier keys can
    // change the answer. SetSingleCursor is ignored, so no other cursor can be put in its place.
    bool LocationAffectsCursor(HRGN) override { return false; }
    bool ModifiersAffectCursor(HRGN) override { return false; }
    bool HasLockedState() override { return false; }
    void SetSingleCursor(const CursorSpec&) override { }

private:
    InterfacePtr<IDocumentPresentation> presentation_;
};

constexpr ImplementationOf<ICursorProvider> kTarnHostedResizeCursorProviderImpl{91353};
REGISTER_IMPLEMENTATION(TarnHostedResizeCursorProvider, kTarnHostedResizeCursorProviderImpl);
const auto kResizeCursorProviderBoss = IdFromName<ClassID>("TarnHostedResizeCursorProviderBoss");
// This boss ties the class ID to the provider above, and the cast in CreateResizeCursorProvider
// depends on that.
const BossClass kResizeCursorProviderClass{kResizeCursorProviderBoss, {kTarnHostedResizeCursorProviderImpl}};

// Keeps no window between calls: each call brings its own presentation, so one object can serve
// all the size boxes.
class TarnHostedDocumentSizeBoxEH final : public CZqUnknown<ITarnHostedDocumentSizeBox> {
public:
    using CZqUnknown::CZqUnknown;

    // Answers true on every path, even when the window or its document cannot be found, so the
    // result does not tell whether a resize took place.
    bool TrackResize(IDocumentPresentation* presentation, ZqPoint globalWhere, double viewScale) override
    {
        if (!presentation) {
            ASSERT_FAIL("TarnHostedDocumentSizeBoxEH::LButtonDn: can't find the presentation .");
            return true;
        }
        void* document = DocumentOf(presentation);
        if (!document) {
            ASSERT_FAIL("TarnHostedDocumentSizeBoxEH::LButtonDn: can't find the tarnDocument.");
            return true;
        }
        // The library follows the mouse in the screen's pixels.
        if (viewScale != 1.0 && viewScale > 0)
            globalWhere = {globalWhere.x * (1.0 / viewScale), globalWhere.y * (1.0 / viewScale)};
        // The fraction is dropped after the scale is divided out: x = 301 at a view scale of 2
        // becomes 150.5 and is passed as 150. A scale of 1, 0 or less leaves the point undivided.
        const TarnPoint position{static_cast<float>(TruncateZqRealToInt32(globalWhere.x)),
                                 static_cast<float>(TruncateZqRealToInt32(globalWhere.y))};
        TARN_CHECKRESULT(::TarnDocumentTrackResize(document, kEdge, kEdge, position));
        return true;
    }

    InterfacePtr<ICursorProvider> CreateResizeCursorProvider(IDocumentPresentation* presentation) override
    {
        auto provider = CreateObject<ICursorProvider>(kResizeCursorProviderBoss);
        // The cast is unchecked and holds only while kResizeCursorProviderBoss gets its
        // ICursorProvider from TarnHostedResizeCursorProvider. If creation yields null, the cast
        // stays null, SetPresentation is skipped and the caller receives the null provider.
        if (auto* own = static_cast<TarnHostedResizeCursorProvider*>(provider.get()))
            own->SetPresentation(presentation);
        return provider;
    }
};

constexpr ImplementationOf<ITarnHostedDocumentSizeBox> kTarnHostedDocumentSizeBoxImpl{91354};
REGISTER_IMPLEMENTATION(TarnHostedDocumentSizeBoxEH, kTarnHostedDocumentSizeBoxImpl);
const AddIn kUtilsDocumentSizeBox{kUtilsBoss, {kTarnHostedDocumentSizeBoxImpl}};

} // namespace
