/*
 * Declares the procedures for painting into an image: two suites resolved by interface name, and
 * two tables of methods resolved through the port object itself. A client makes a port from an
 * image, sets state such as matrix, colour and line width, builds a path or passes one in, paints,
 * and then reads the result from the image. State lives in the port between calls, so the order of
 * calls matters throughout. The aliases pass lumo types straight across the bus, by value or by
 * pointer, so publisher and client must be built with the same definitions of those types.
 */
#pragma once

// The graphics manager's ports, which paint an image. One thread at a time may use a port. Coordinates start as the
// image's own, with y pointing down; a path is mapped by the matrix that is in force when it is painted.

#include "platform/bus/TQRTypes.h"
#include "platform/lumo/core/Matrix.h"
#include "platform/lumo/scrivet/Font.h"
#include "platform/lumo/scrivet/Paints.h"
#include "platform/lumo/scrivet/Path.h"

#include <string_view>

using TQRColor = lumoui::ColorRGBA;
using TQRFont = lumoui::scrivet::Font;
using TQRLineCap = lumoui::scrivet::LineCap;
using TQRLineJoin = lumoui::scrivet::LineJoin;
using TQRMatrix = lumocore::geom::Matrix3x3;
using TQRPath = lumoui::scrivet::Path;
using TQRPoint = lumoui::PointF;
using TQRRect = lumoui::RectF;
using TQRShading = lumoui::scrivet::LinearShader;
using TQRStrokeParams = lumoui::scrivet::Pen;

// The kind of port, as `GetPortType` answers it. It has a single value because `NewImagePort` is
// the one creation procedure with a real signature; those for window, bitmap and composite ports
// are `WOQNotOffered`. Offering another kind takes a value here as well as a signature there.
enum class TQRPortType { kImage };

// clang-format off
#define TQR_NEW_RASTER_PORT_PROCS(PROC) \
    PROC(NewImagePort, "TQRRasterPortNewImagePortV3Proc", WOQContainer*(WOQContainer* image, WOQError** error)) \
    PROC(NewWindowPort, "TQRRasterPortNewWindowPortV3Proc", WOQNotOffered) \
    PROC(NewBitmapPort, "TQRRasterPortNewBitmapPortV3Proc", WOQNotOffered) \
    PROC(NewCompositePort, "TQRRasterPortNewCompositePortV4Proc", WOQNotOffered)
// Unlike the procedures that create colour spaces and images, `NewImagePort` answers the new
// object as its result and hands the error out through its last parameter. Code that handles both
// styles must not mistake one for the other: here the returned pointer is the port, to be released
// as a container, and `*error` is a separate object with its own reference, to be released through
// the error procedures.
WOQ_DECLARE_SUITE(TQRNewRasterPortProcs, "TQRNewRasterPortInterface", TQR_NEW_RASTER_PORT_PROCS);

/// `Erase` replaces every pixel, whatever the clip. `MapPoint` goes from the current coordinates to pixels.
#define TQR_RASTER_PORT_PROCS(PROC) \
    PROC(IsRasterPort, "TQRRasterPortIsRasterPortProc", bool(WOQContainer*)) \
    PROC(Erase, "TQRRasterPortEraseProc", void(WOQContainer*, TQRColor)) \
    PROC(SourceCopy, "TQRRasterPortSourceCopyProc", WOQNotOffered) \
    PROC(SourceCopyPath, "TQRRasterPortSourceCopyPathProc", WOQNotOffered) \
    PROC(InitClip, "TQRRasterPortInitClipProc", WOQNotOffered) \
    PROC(SetDstProfile, "TQRRasterPortSetDstProfileProcV3", WOQNotOffered) \
    PROC(GetImage, "TQRRasterPortGetImageProcV4", WOQContainer*(WOQContainer*)) \
    PROC(GetImageData, "TQRRasterPortGetImageDataProcV2", void*(WOQContainer*)) \
    PROC(InFill, "TQRRasterPortInFillProc", WOQNotOffered) \
    PROC(InEOFill, "TQRRasterPortInEOFillProc", WOQNotOffered) \
    PROC(InStroke, "TQRRasterPortInStrokeProc", WOQNotOffered) \
    PROC(InShow, "TQRRasterPortInShowProcV4", WOQNotOffered) \
    PROC(MapPoint, "TQRRasterPortMapPointProc", TQRPoint(WOQContainer*, TQRPoint)) \
    PROC(InverseMapPoint, "TQRRasterPortInverseMapPointProc", TQRPoint(WOQContainer*, TQRPoint)) \
    PROC(CurrentClipShapeBounds, "TQRRasterPortCurrentClipShapeBoundsProc", TQRRect(WOQContainer*)) \
    PROC(FillDevicePath, "TQRRasterPortFillDevicePathProc", WOQNotOffered) \
    PROC(ClipDevicePath, "TQRRasterPortClipDevicePathProc", WOQNotOffered) \
    PROC(SourceCopyDevicePath, "TQRRasterPortSourceCopyDevicePathProc", WOQNotOffered) \
    PROC(CurrentClipDevicePath, "TQRRasterPortCurrentClipDevicePathProc", WOQNotOffered) \
    PROC(SetCursorProc, "TQRRasterPortSetCursorProc", WOQNotOffered) \
    PROC(SetHalftoneOrigin, "TQRRasterPortSetHalftoneOriginProc", WOQNotOffered) \
    PROC(SetWinDCProc, "TQRRasterPortSetWinDCProcV2", WOQNotOffered) \
    PROC(AttachCallbackData, "TQRRasterPortAttachCallbackDataProc", WOQNotOffered) \
    PROC(GetCallbackData, "TQRRasterPortGetCallbackDataProc", WOQNotOffered) \
    PROC(SetPatternCache, "TQRRasterPortSetPatternCacheProc", WOQNotOffered) \
    PROC(ClipClass, "TQRRasterPortClipClassProc", WOQNotOffered) \
    PROC(ClipClassDev, "TQRRasterPortClipClassDevProc", WOQNotOffered) \
    PROC(SetXORMode, "TQRRasterPortSetXORModeProc", WOQNotOffered) \
    PROC(PlatformDevice, "TQRRasterPortPlatformDeviceProcV2", WOQNotOffered) \
    PROC(PlatformBlit, "TQRRasterPortPlatformBlitProcV2", WOQNotOffered) \
    PROC(PlatformBitmap, "TQRRasterPortPlatformBitmapProcV2", WOQNotOffered) \
    PROC(DefineSpotColorPlate, "TQRRasterPortDefineSpotColorPlateProc", WOQNotOffered) \
    PROC(StartPainting, "TQRRasterPortStartPaintingProc", WOQNotOffered) \
    PROC(EndPainting, "TQRRasterPortEndPaintingProc", WOQNotOffered) \
    PROC(GetMarkedBounds, "TQRRasterPortGetMarkedBoundsProc", WOQNotOffered)
// Seven of these 35 entries have real signatures; the rest resolve, so that the table loads, but
// answer an error when called. `MapPoint` and `InverseMapPoint` are opposite directions of one
// mapping: on a fresh port that was translated by (10, 20), the point (1, 2) maps to the pixel
// (11, 22), and the inverse takes (11, 22) back to (1, 2). The result of `GetImage` comes with a
// reference for the caller to release, while `GetImageData` answers a bare address, which is
// usable only while the pixels behind it are kept alive.
WOQ_DECLARE_SUITE(TQRRasterPortProcs, "TQRRasterPortInterface", TQR_RASTER_PORT_PROCS);

/// `Fill`, `Stroke` and `Clip` use up the current path; the forms that take a path leave it alone. `Show` starts its
/// baseline at the current point. A port keeps its last error until it is set to null.
#define TQR_PORT_METHODS(PROC) \
    PROC(GetPortType, "TQRPortGetPortTypeProc", TQRPortType(WOQContainer*)) \
    PROC(GetWOQError, "TQRPortGetWOQErrorProc", WOQError*(WOQContainer*)) \
    PROC(SetWOQError, "TQRPortSetWOQErrorProc", void(WOQContainer*, WOQError*)) \
    PROC(PortOptions, "TQRPortOptionsProcV3", WOQNotOffered) \
    PROC(SetLinearizationFunction, "TQRPortSetLinearizationFunctionProc", WOQNotOffered) \
    PROC(IsSpotColorPlate, "TQRPortIsSpotColorPlateProc", bool(WOQContainer*)) \
    PROC(IsSpotColorCs, "TQRPortIsSpotColorCsProc", WOQNotOffered) \
    PROC(SetTextGridSize, "TQRPortSetTextGridSizeProc", WOQNotOffered) \
    PROC(SetTransfer, "TQRPortSetTransferProc", WOQNotOffered) \
    PROC(SetFlat, "TQRPortSetFlatProc", WOQNotOffered) \
    PROC(SetSmoothness, "TQRPortSetSmoothnessProc", WOQNotOffered) \
    PROC(SetHalftone, "TQRPortSetHalftoneProc", WOQNotOffered) \
    PROC(SetColorConvertOptions, "TQRPortSetColorConvertOptionsProc", WOQNotOffered) \
    PROC(GetColorConvertOptions, "TQRPortGetColorConvertOptionsProc", WOQNotOffered) \
    PROC(SetRenderIntent, "TQRPortSetRenderIntentProc", WOQNotOffered) \
    PROC(SetOverPrintMode, "TQRPortSetOverPrintModeProc", WOQNotOffered) \
    PROC(SetUnderColorRemoval, "TQRPortSetUnderColorRemovalProc", WOQNotOffered) \
    PROC(SetBlackGeneration, "TQRPortSetBlackGenerationProc", WOQNotOffered) \
    PROC(NewPath, "TQRPortNewPathProc", void(WOQContainer*)) \
    PROC(MoveTo, "TQRPortMoveToProc", void(WOQContainer*, TQRPoint)) \
    PROC(RMoveTo, "TQRPortRMoveToProc", void(WOQContainer*, TQRPoint)) \
    PROC(LineTo, "TQRPortLineToProc", void(WOQContainer*, TQRPoint)) \
    PROC(CurveTo, "TQRPortCurveToProc", void(WOQContainer*, TQRPoint control1, TQRPoint control2, TQRPoint end)) \
    PROC(CurveToV, "TQRPortCurveToVProc", void(WOQContainer*, TQRPoint control2, TQRPoint end)) \
    PROC(ClosePath, "TQRPortClosePathProc", void(WOQContainer*)) \
    PROC(Rect, "TQRPortRectProc", void(WOQContainer*, TQRRect)) \
    PROC(Clip, "TQRPortClipProcV2", void(WOQContainer*)) \
    PROC(EOClip, "TQRPortEOClipProcV2", void(WOQContainer*)) \
    PROC(ClipPath, "TQRPortClipPathProc", void(WOQContainer*, const TQRPath*)) \
    PROC(SetAlpha, "TQRPortSetAlphaProc", void(WOQContainer*, float)) \
    PROC(SetAlphaServer, "TQRPortSetAlphaServerProcV4", WOQNotOffered) \
    PROC(RemoveAlphaServer, "TQRPortRemoveAlphaServerProc", WOQNotOffered) \
    PROC(StartTransparencyGroup, "TQRPortStartTransparencyGroupProcV2", void(WOQContainer*, float opacity)) \
    PROC(EndTransparencyGroup, "TQRPortEndTransparencyGroupProcV2", void(WOQContainer*)) \
    PROC(SetOverPrint, "TQRPortSetOverPrintProc", WOQNotOffered) \
    PROC(SetBlendingMode, "TQRPortSetBlendingModeProc", WOQNotOffered) \
    PROC(GSave, "TQRPortGSaveProc", void(WOQContainer*)) \
    PROC(GRestore, "TQRPortGRestoreProc", void(WOQContainer*)) \
    PROC(Translate, "TQRPortTranslateProc", void(WOQContainer*, float x, float y)) \
    PROC(Scale, "TQRPortScaleProc", void(WOQContainer*, float x, float y)) \
    PROC(Concat, "TQRPortConcatProc", void(WOQContainer*, TQRMatrix)) \
    PROC(Rotate, "TQRPortRotateProc", void(WOQContainer*, float radians)) \
    PROC(SetLineWidth, "TQRPortSetLineWidthProc", void(WOQContainer*, float)) \
    PROC(SetLineDash, "TQRPortSetLineDashProc", void(WOQContainer*, std::span<const float> lengths)) \
    PROC(SetLineCap, "TQRPortSetLineCapProc", void(WOQContainer*, TQRLineCap)) \
    PROC(SetLineJoin, "TQRPortSetLineJoinProc", void(WOQContainer*, TQRLineJoin)) \
    PROC(SetMiterLimit, "TQRPortSetMiterLimitProc", void(WOQContainer*, float)) \
    PROC(SetStrokeAdjust, "TQRPortSetStrokeAdjustProc", WOQNotOffered) \
    PROC(SetColorServer, "TQRPortSetColorServerProcV4", \
         void(WOQContainer*, WOQContainer* colorSpace, const float* color)) \
    PROC(Fill, "TQRPortFillProcV2", void(WOQContainer*)) \
    PROC(EOFill, "TQRPortEOFillProcV2", void(WOQContainer*)) \
    PROC(FillPath, "TQRPortFillPathProc", void(WOQContainer*, const TQRPath*)) \
    PROC(Stroke, "TQRPortStrokeProcV2", void(WOQContainer*)) \
    PROC(StrokePath, "TQRPortStrokePathProc", void(WOQContainer*, const TQRPath*)) \
    PROC(Image, "TQRPortImageProcV2", void(WOQContainer*, WOQContainer* image, TQRRect destination)) \
    PROC(Show, "TQRPortShowProcV5", void(WOQContainer*, std::u16string_view text, const TQRFont*)) \
    PROC(ShowNoList, "TQRPortShowNoListProcV5", void(WOQContainer*, std::u16string_view text, const TQRFont*)) \
    PROC(TextClip, "TQRPortTextListClipProc", WOQNotOffered) \
    PROC(TextClipNoList, "TQRPortTextNoListClipProc", WOQNotOffered) \
    PROC(ShadingFill, "TQRPortShadingFillProcV2", void(WOQContainer*, const TQRShading*)) \
    PROC(Clone, "PellamDictionaryCloneProc", WOQNotOffered) \
    PROC(CopyEntries, "PellamDictionaryCopyEntriesProc", WOQNotOffered) \
    PROC(Get, "PellamDictionaryGetProc", WOQNotOffered) \
    PROC(Set, "PellamDictionarySetProc", WOQNotOffered) \
    PROC(BeginGroup, "TQRPortBeginGroupProc", WOQNotOffered) \
    PROC(EndGroup, "TQRPortEndGroupProc", WOQNotOffered)
// `kInterface` is null here, so `ResolveProcAddress` cannot load this table; entries are found
// through the container's `GetMethod`, from the port's signature. Painting calls return void, so a
// caller checks `GetWOQError` after a run of calls. The matrix counts at painting time: `MoveTo`
// (10, 10) on a fresh port, then `Scale` by 2, puts that corner at pixel (20, 20) when filled. To
// fill and stroke one outline, rebuild the path between `Fill` and `Stroke`, or use `FillPath` and
// `StrokePath`. The floats given to `SetColorServer` must number `NumComponents` of the space
// passed with them.
WOQ_DECLARE_METHODS(TQRPortMethods, TQR_PORT_METHODS);

// These methods mostly read back what the port methods set, and the offered getters answer by
// value, so a caller may keep a result while the port changes. The shapes differ from the setters.
// `GetStrokeParams` gives one pen for what `SetLineWidth`, `SetLineDash`, `SetLineCap`,
// `SetLineJoin` and `SetMiterLimit` set separately. `GetColorServer` gives a `TQRColor` without
// the colour space that `SetColorServer` took, so a gray set as a single number does not come back
// in that form.
#define TQR_GSTATE_PORT_METHODS(PROC) \
    PROC(IsGStatePort, "TQRGStatePortIsGStatePortProc", bool(WOQContainer*)) \
    PROC(GetMatrix, "TQRGStatePortGetMatrixProc", TQRMatrix(WOQContainer*)) \
    PROC(GetBRVMatrix, "TQRGStatePortGetBRVMatrixProc", WOQNotOffered) \
    PROC(GetStrokeParams, "TQRGStatePortGetStrokeParamsProc", TQRStrokeParams(WOQContainer*)) \
    PROC(GetRenderIntent, "TQRPortGetRenderIntentProc", WOQNotOffered) \
    PROC(GetOverPrintMode, "TQRPortGetOverPrintModeProc", WOQNotOffered) \
    PROC(GetUnderColorRemoval, "TQRPortGetUnderColorRemovalProc", WOQNotOffered) \
    PROC(GetBlackGeneration, "TQRPortGetBlackGenerationProc", WOQNotOffered) \
    PROC(GetGStateColorOptions, "TQRPortGetGStateColorOptionsProc", WOQNotOffered) \
    PROC(CurrentGStateLevel, "TQRGStatePortCurrentGStateLevelProc", std::size_t(WOQContainer*)) \
    PROC(GetTransparencyGroupInfo, "TQRGStatePortGetTransparencyGroupInfoProc", WOQNotOffered) \
    PROC(GetAlpha, "TQRGStatePortGetAlphaProc", float(WOQContainer*)) \
    PROC(GetBlendingMode, "TQRGStatePortGetBlendingModeProc", WOQNotOffered) \
    PROC(GetOverPrint, "TQRGStatePortGetOverPrintProc", bool(WOQContainer*)) \
    PROC(StrokePath, "TQRGStatePortStrokePathProc", WOQNotOffered) \
    PROC(SimplifyPath, "TQRGStatePortSimplifyPathProc", WOQNotOffered) \
    PROC(IteratePathSegs, "TQRGStatePortIteratePathSegsProc", WOQNotOffered) \
    PROC(SetMatrix, "TQRGStatePortSetMatrixProc", void(WOQContainer*, TQRMatrix)) \
    PROC(GetColorServer, "TQRGStatePortGetColorServerProcV3", TQRColor(WOQContainer*)) \
    PROC(GetAlphaServer, "TQRGStatePortGetAlphaServerProcV3", WOQNotOffered) \
    PROC(PSPassThrough, "TQRGStatePortPSPassThroughProcV2", WOQNotOffered) \
    PROC(AddComment, "TQRGStatePortAddCommentProc", WOQNotOffered)
// A selector alone does not identify a method. `StrokePath` is in both tables of methods: under
// "TQRPortStrokePathProc" it strokes a given path, and under "TQRGStatePortStrokePathProc" it is
// not offered. `GetMethod` therefore takes both the selector and the procedure name. The prefix of
// a procedure name does not tell its table either, since `GetRenderIntent` is listed here under a
// name that begins with "TQRPort". Renaming a selector changes the member and the text that is
// looked up together, because the macro makes both from one token.
WOQ_DECLARE_METHODS(TQRGStatePortMethods, TQR_GSTATE_PORT_METHODS);
// clang-format on
