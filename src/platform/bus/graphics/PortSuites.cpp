// The procedures by which clients reach an image port.

#include "platform/bus/core/Containers.h"
#include "platform/bus/core/Registry.h"
#include "platform/bus/graphics/ImagePort.h"
#include "platform/bus/graphics/Refusal.h"

namespace bus::tqr {
namespace {

using namespace lumocore::geom;

// Names for the last argument of Fill and Clip, so that the tables below show which rule applies.
constexpr bool kNonZero = true;
constexpr bool kEvenOdd = false;

// Dereferences without a check, so the handle must be an image port's.
ImagePort& PortOf(WOQContainer* handle)
{
    return *InstanceOf<ImagePort>(handle);
}

WOQContainer* NewImagePort(WOQContainer* image, WOQError** error)
{
    // The port takes a reference to the image, so the pixels stay alive as long as the port. The
    // error is written only when the port is refused.
    if (InstanceOf<Image>(image))
        return NewObject<ImagePort>(Ref<WOQContainer>::Acquire(image));

    *error = Refusal("An image port needs an image.");
    return nullptr;
}

// Calls a member such as Fill with the current path and, where it takes one, the winding rule;
// Stroke has none, so the pack is then empty. TakePath uses the path up: a Clip and then a Fill
// with no new segments between them fills an empty path.
template <auto kUse, bool... kRule>
void UseCurrentPath(WOQContainer* port)
{
    (PortOf(port).*kUse)(PortOf(port).TakePath(), kRule...);
}

// The caller's path is only read, and the port's current path stays as it is.
template <auto kUse, bool... kRule>
void UseGivenPath(WOQContainer* port, const TQRPath* path)
{
    (PortOf(port).*kUse)(*path, kRule...);
}

TQRRasterPortProcs RasterPortProcs()
{
    // IsRasterPort compares the instance with null instead of using it, so it can answer false for
    // an object of another class.
    return {
        .IsRasterPort = [](WOQContainer* port) { return InstanceOf<ImagePort>(port) != nullptr; },
        .Erase = kMemberProc<&ImagePort::Erase>,
        .GetImage = kMemberProc<&ImagePort::ShareImage>,
        .GetImageData = kMemberProc<&ImagePort::ImageData>,
        .MapPoint = kMemberProc<&ImagePort::MapPoint>,
        .InverseMapPoint = kMemberProc<&ImagePort::InverseMapPoint>,
        .CurrentClipShapeBounds = kMemberProc<&ImagePort::ClipBounds>,
    };
}

TQRPortMethods PortMethods()
{
    // GRestore and EndTransparencyGroup are the same call, because saves and groups share one
    // stack and must be nested properly. Translate, Scale and Rotate go through Concat, so they
    // add to the current matrix: scaling by 2 twice gives 4. Show and ShowNoList also do the same
    // thing.
    return {
        .GetPortType = kConstantProc<TQRPortType::kImage>,
        .GetWOQError = kMemberProc<&ImagePort::ShareError>,
        .SetWOQError = kMemberProc<&ImagePort::SetError>,
        .IsSpotColorPlate = kConstantProc<false>,
        .NewPath = kMemberProc<&ImagePort::NewPath>,
        .MoveTo = kMemberProc<&ImagePort::MoveTo>,
        .RMoveTo = kMemberProc<&ImagePort::MoveBy>,
        .LineTo = kMemberProc<&ImagePort::LineTo>,
        .CurveTo = kMemberProc<&ImagePort::CurveTo>,
        .CurveToV = kMemberProc<&ImagePort::CurveToV>,
        .ClosePath = kMemberProc<&ImagePort::ClosePath>,
        .Rect = kMemberProc<&ImagePort::AddRect>,
        .Clip = UseCurrentPath<&ImagePort::Clip, kNonZero>,
        .EOClip = UseCurrentPath<&ImagePort::Clip, kEvenOdd>,
        .ClipPath = UseGivenPath<&ImagePort::Clip, kNonZero>,
        .SetAlpha = kMemberProc<&ImagePort::SetAlpha>,
        .StartTransparencyGroup = kMemberProc<&ImagePort::BeginGroup>,
        .EndTransparencyGroup = kMemberProc<&ImagePort::Restore>,
        .GSave = kMemberProc<&ImagePort::Save>,
        .GRestore = kMemberProc<&ImagePort::Restore>,
        .Translate = [](WOQContainer* port, float x, float y) { PortOf(port).Concat(TranslationMatrix(x, y)); },
        .Scale = [](WOQContainer* port, float x, float y) { PortOf(port).Concat(ScalingMatrix(x, y)); },
        .Concat = kMemberProc<&ImagePort::Concat>,
        .Rotate = [](WOQContainer* port, float radians) { PortOf(port).Concat(RotationMatrix(radians)); },
        .SetLineWidth = kMemberProc<&ImagePort::SetLineWidth>,
        .SetLineDash = kMemberProc<&ImagePort::SetLineDash>,
        .SetLineCap = kMemberProc<&ImagePort::SetLineCap>,
        .SetLineJoin = kMemberProc<&ImagePort::SetLineJoin>,
        .SetMiterLimit = kMemberProc<&ImagePort::SetMiterLimit>,
        .SetColorServer = kMemberProc<&ImagePort::SetColor>,
        .Fill = UseCurrentPath<&ImagePort::Fill, kNonZero>,
        .EOFill = UseCurrentPath<&ImagePort::Fill, kEvenOdd>,
        .FillPath = UseGivenPath<&ImagePort::Fill, kNonZero>,
        .Stroke = UseCurrentPath<&ImagePort::Stroke>,
        .StrokePath = UseGivenPath<&ImagePort::Stroke>,
        .Image = kMemberProc<&ImagePort::DrawImage>,
        .Show = kMemberProc<&ImagePort::Show>,
        .ShowNoList = kMemberProc<&ImagePort::Show>,
        .ShadingFill = kMemberProc<&ImagePort::Shade>,
    };
}

TQRGStatePortMethods GStatePortMethods()
{
    // The level counts open groups as well as saves: GSave, StartTransparencyGroup and
    // EndTransparencyGroup take it from 0 to 1, 2 and back to 1. GetColorServer answers the colour
    // as it was set, without the port's alpha, which GetAlpha gives. Unlike Concat, SetMatrix
    // replaces the current matrix.
    return {
        .IsGStatePort = kConstantProc<true>,
        .GetMatrix = kMemberProc<&ImagePort::Matrix>,
        .GetStrokeParams = kMemberProc<&ImagePort::StrokeParams>,
        .CurrentGStateLevel = kMemberProc<&ImagePort::SaveLevel>,
        .GetAlpha = kMemberProc<&ImagePort::Alpha>,
        .GetOverPrint = kConstantProc<false>,
        .SetMatrix = kMemberProc<&ImagePort::SetMatrix>,
        .GetColorServer = kMemberProc<&ImagePort::Color>,
    };
}

} // namespace

void PublishPortSuites()
{
    Publish(TQRNewRasterPortProcs{.NewImagePort = NewImagePort});
    Publish(RasterPortProcs());
    // The two tables of methods are published together with the port's class name; the suites
    // above are published without one.
    Publish(PortMethods(), ImagePort::kClassName);
    Publish(GStatePortMethods(), ImagePort::kClassName);
}

} // namespace bus::tqr
