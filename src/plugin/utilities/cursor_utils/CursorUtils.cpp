#include "plugin/utilities/cursor_utils/CursorUtils.h"

#include "hostlib/appearance/IInterfaceFonts.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "platform/display/Display.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <cmath>
#include <optional>

namespace {

/// The readout that runs, one for the whole program.
struct CursorInfo {
    FeedbackKind kind = FeedbackKind::kSize;
    InterfacePtr<IControlView> fields;
    std::optional<FeedbackFont> font;
    /// What the readout drew last.
    FeedbackCache texts;
    /// The cursor's pixels to the unit when the readout began.
    float scale = 1;
};
std::unique_ptr<CursorInfo> gInfo;

/// Inside the cursor the text starts further right, clear of the icon, and the lines are closer.
constexpr FeedbackLayout kCursorLayout{.inset = 26, .line = 14, .pad = 5};
constexpr float kCursorFontSize = 10;

bool IsDimensionsKind(FeedbackKind kind)
{
    const auto number = static_cast<std::uint32_t>(kind);
    return number >= 1 && number <= 10;
}

bool WantsDimensions()
{
    const Utils<IUIFeedbackUtils> feedback;
    return feedback && feedback->IsCursorFeedbackOn();
}

/// The dialogs' interface font at the readout's size, found once for the readout.
const FeedbackFont& EnsureCursorInfoFont(CursorInfo& info)
{
    if (!info.font) {
        FeedbackFont font;
        if (const auto fonts = FromSession<IInterfaceFonts>(); fonts) {
            if (const auto& found = fonts->GetFont(InterfaceFontID::kDialog); !found.name.IsEmpty())
                font.family = found.name.GetUTF8String();
        }
        font.size = kCursorFontSize;
        info.font = font;
    }
    return *info.font;
}

float CursorScaleFactor()
{
    const auto* display = display::Display::Current();
    return display ? static_cast<float>(display->Scale()) : 1.0f;
}

} // namespace

CursorUtils::CursorUtils(IZqUnknown* boss)
    : CZqUnknown(boss)
{
}

CursorUtils::~CursorUtils() = default;

void CursorUtils::BeginCursorInfo(FeedbackKind kind, InterfacePtr<IControlView> fields)
{
    // Feature sets that show no dimensions at the cursor.
    if (const auto featureSet = WLocaleSetting::GetLocale().featureSet >> 8; featureSet == 0xFF || featureSet == 0x02)
        return;
    if (gInfo && gInfo->kind != kind)
        EndCursorInfo();
    if (gInfo)
        return;
    if (static_cast<std::uint32_t>(kind) == 0 || !WantsDimensions())
        return;
    gInfo = std::make_unique<CursorInfo>();
    gInfo->kind = kind;
    gInfo->fields = std::move(fields);
    gInfo->scale = CursorScaleFactor();
}

void CursorUtils::PrepareCursorSpec(CursorSpec& spec) const
{
    if (!gInfo || !WantsDimensions() || !IsDimensionsKind(gInfo->kind))
        return;
    ASSERT_MSG(gInfo->fields, "fInfo->fView");
    spec.bitmapCreationProc = &CursorUtils::DrawCursorInfo;
    spec.customData = 1;
}

void CursorUtils::EndCursorInfo()
{
    gInfo.reset();
}

bool CursorUtils::IsCursorInfoActive() const
{
    return gInfo != nullptr;
}

void CursorUtils::DrawCursorInfo(void* bitmap, std::uint32_t* width, std::uint32_t* height, bool* drawn, bool scaled)
{
    const auto none = [&] { *width = *height = 0; };
    if (!bitmap) {
        ASSERT_FAIL("Buffer must already be allocated!");
        return none();
    }
    const Utils<IUIFeedbackUtils> feedback;
    if (!gInfo || !gInfo->fields || !feedback)
        return none();
    const float scale = gInfo->scale > 0 ? gInfo->scale : 1;
    *drawn = false;
    std::uint32_t w = *width, h = *height;
    if (scaled) {
        w = static_cast<std::uint32_t>(static_cast<float>(w) / scale);
        h = static_cast<std::uint32_t>(static_cast<float>(h) / scale);
    }
    // Some kinds are bounded by the whole bitmap, others by the units that it holds.
    std::uint32_t maxWidth = 0, maxHeight = 0;
    switch (gInfo->kind) {
    case FeedbackKind::kSize:
    case FeedbackKind::kX:
    case FeedbackKind::kScale:
    case FeedbackKind::kWidth:
    case FeedbackKind::kHeight:
        maxWidth = *width;
        maxHeight = *height;
        break;
    case FeedbackKind::kY:
    case FeedbackKind::kPosition:
    case FeedbackKind::kLength:
    case FeedbackKind::kAngle:
    case FeedbackKind::kRotation:
        maxWidth = w;
        maxHeight = h;
        break;
    default:
        ASSERT_FAIL("CursorUtils - Unsupported custom cursor info");
        return none();
    }
    *drawn = true;
    lumoui::scrivet::Scrivet port(lumoui::scrivet::PixelView{static_cast<std::uint32_t*>(bitmap),
                                                             static_cast<int>(*width), static_cast<int>(*height),
                                                             static_cast<int>(*width)},
                                  scaled ? scale : 1);
    FeedbackLayout layout = kCursorLayout;
    layout.maxWidth = maxWidth;
    layout.maxHeight = maxHeight;
    ZqRect box;
    const FeedbackFont& font = EnsureCursorInfoFont(*gInfo);
    if (feedback->DrawFeedbackCached({0, 0}, &port, gInfo->kind, gInfo->texts, layout, &box, &font, gInfo->fields.get(),
                                     scaled, true)
        != kSuccess)
        return none();
    const auto bottom = static_cast<std::uint32_t>(std::max<ZqReal>(0, std::trunc(box.bottom)));
    *height = static_cast<std::uint32_t>(static_cast<float>(bottom) * (scaled ? scale : 1));
}

bool CursorUtils::Key::Serves(const Key& request) const
{
    return bitmap == request.bitmap && width == request.width && height >= request.height && alpha == request.alpha
           && scaled == request.scaled && scale == request.scale;
}

CursorUtils::Context CursorUtils::GetOffscreenContext(void* bitmap, std::uint32_t width, std::uint32_t height,
                                                      bool alpha, bool scaled, float scale)
{
    const Key request{bitmap, width, height, alpha, scaled, scale};
    if (cached_ && key_.Serves(request))
        return cached_;
    cached_.reset();
    Context made = MakeContext(request);
    if (!made)
        return nullptr;
    cached_ = made;
    key_ = request;
    return made;
}

CursorUtils::Context CursorUtils::GetOffscreenContext2x(void* bitmap, std::uint32_t width, std::uint32_t height,
                                                        bool alpha, bool scaled)
{
    return GetOffscreenContext(bitmap, width, height, alpha, scaled, 2.0f);
}

CursorUtils::Context CursorUtils::MakeContext(const Key& key)
{
    if (!key.bitmap || key.width == 0 || key.height == 0)
        return nullptr;
    const std::uint32_t bits = key.alpha ? kTQRAlphaBitsPerPixel : kTQROpaqueBitsPerPixel;
    // The caller's bitmap holds four bytes to a pixel either way; without alpha only three of them are drawn into.
    const WOQSharedBufferHolder buffer(NewWOQSharedBuffer(std::size_t{key.width} * key.height * 4, key.bitmap));
    if (!buffer)
        return nullptr;
    const auto colorSpace = NewTQRBaseColorSpace(TQRColorFamily::kRGB, key.alpha);
    const TQRBounds bounds{0, 0, static_cast<std::int32_t>(key.width), static_cast<std::int32_t>(key.height)};
    const auto image =
        NewTQRImage(colorSpace, bounds, bits, buffer, key.width * bits / 8, key.alpha ? kTQRImagePremultiplied : 0);
    auto context = std::make_shared<TQRPortHolder>(TQRPortHolder{NewTQRImagePort(image)});
    if (!context->port.Get())
        return nullptr;
    BindTQRPortMethods(*context);
    BindTQRGStatePortMethods(*context);
    if (!context->methods || !context->gstateMethods)
        return nullptr;
    if (key.scaled)
        context->methods->Scale(context->port.Get(), key.scale, key.scale);
    return context;
}

constexpr ImplementationOf<ICursorUtils> kCursorUtilsImpl{91156};
REGISTER_IMPLEMENTATION(CursorUtils, kCursorUtilsImpl);
const AddIn kCursorUtilsOnUtils{kUtilsBoss, {kCursorUtilsImpl}};
