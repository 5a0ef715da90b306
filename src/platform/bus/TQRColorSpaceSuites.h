/*
 * Declares two tables of procedures found by name: one makes colour spaces, the other works on the
 * handles that come back. `WOQ_DECLARE_SUITE` expands each list twice, once into `kNames` and once
 * into the entries, so names and addresses keep the same order. A client fills a table by name,
 * makes a space from a family and option bits, passes the handle to the second table's procedures,
 * and at the end releases it through the container procedures.
 */
#pragma once

// The graphics manager's colour spaces: the three device families, without profiles or inks.

#include "platform/bus/TQRTypes.h"

// clang-format off
#define TQR_NEW_COLOR_SPACE_PROCS(PROC) \
    PROC(NewBaseColorSpace, "TQRNewColorSpaceBaseProcV5", \
         WOQError*(WOQContainer** out, TQRColorFamily, std::uint32_t options)) \
    PROC(NewUcrBgColorSpace, "TQRNewColorSpaceUcrBgProcV3", WOQNotOffered) \
    PROC(NewCalColorSpace, "TQRNewColorSpaceCalProcV5", WOQNotOffered) \
    PROC(NewSeparationColorSpace, "TQRNewColorSpaceSeparationProcV5", WOQNotOffered) \
    PROC(NewSeparation2ColorSpace, "TQRNewColorSpaceSeparation2ProcV5", WOQNotOffered) \
    PROC(NewSeparation3ColorSpace, "TQRNewColorSpaceSeparation3ProcV4", WOQNotOffered) \
    PROC(NewDeviceNColorSpace, "TQRNewColorSpaceDeviceNProcV5", WOQNotOffered) \
    PROC(NewNChannelColorSpace, "TQRNewColorSpaceNChannelProcV2", WOQNotOffered) \
    PROC(NewIndexedColorSpace, "TQRNewColorSpaceIndexedProcV5", WOQNotOffered)
// Of the nine entries only `NewBaseColorSpace` has a real signature. The other eight are
// `WOQNotOffered`, which makes `offered` false in `kNames` but keeps their names resolvable;
// dropping one from the publishing side would cost a client that still lists it the whole table.
// The space arrives through `out`, while an error comes back as the result and is the caller's to
// release. `options` is a sum of `TQRColorSpaceOption` bits: `kTQRHasAlpha` with `kTQRForBlending`
// is 1 + 8 = 9.
WOQ_DECLARE_SUITE(TQRNewColorSpaceProcs, "TQRNewColorSpaceInterface", TQR_NEW_COLOR_SPACE_PROCS);

/// A colour is `NumComponents` numbers from 0 to 1, alpha last.
#define TQR_COLOR_SPACE_PROCS(PROC) \
    PROC(GetFamily, "TQRColorSpaceGetFamilyProc", TQRColorFamily(WOQContainer*)) \
    PROC(NumComponents, "TQRColorSpaceNumComponentsProc", int(WOQContainer*)) \
    PROC(NumColorComponents, "TQRColorSpaceNumColorComponentsProc", int(WOQContainer*)) \
    PROC(HasAlpha, "TQRColorSpaceHasAlphaProc", bool(WOQContainer*)) \
    PROC(CloneAlpha, "TQRColorSpaceCloneAlphaProc", WOQContainer*(WOQContainer*, bool hasAlpha)) \
    PROC(GetBaseFamily, "TQRColorSpaceGetBaseFamilyProc", TQRColorFamily(WOQContainer*)) \
    PROC(GetProfile, "TQRColorSpaceGetProfileProcV2", WOQNotOffered) \
    PROC(GetRange, "TQRColorSpaceGetRangeProc", WOQNotOffered) \
    PROC(GetBaseCs, "TQRColorSpaceGetBaseCsProcV2", WOQNotOffered) \
    PROC(GetUCR, "TQRColorSpaceGetUCRProcV2", WOQNotOffered) \
    PROC(GetBG, "TQRColorSpaceGetBGProcV2", WOQNotOffered) \
    PROC(GetOPM, "TQRColorSpaceGetOPMProcV2", WOQNotOffered) \
    PROC(ConvertOneColor, "TQRColorSpaceConvertOneColorV3", \
         void(WOQContainer* from, const float* color, WOQContainer* to, float* out)) \
    PROC(ConvertColors, "TQRColorSpaceConvertColorsV4", \
         void(WOQContainer* from, const float* colors, WOQContainer* to, float* out, std::size_t count)) \
    PROC(ConvertLocColors, "TQRColorSpaceConvertLocColors", WOQNotOffered) \
    PROC(GetDontSwapProfile, "TQRColorSpaceGetDontSwapProfileProc", bool(WOQContainer*)) \
    PROC(GetNoSameFamilyConversion, "TQRColorSpaceGetNoSameFamilyConversionProc", bool(WOQContainer*)) \
    PROC(GetIndexedTable, "TQRColorSpaceGetIndexedTableProc", WOQNotOffered) \
    PROC(GetIndexedNumEntries, "TQRColorSpaceGetIndexedNumEntriesProcV2", WOQNotOffered) \
    PROC(GetIndexedNumComps, "TQRColorSpaceGetIndexedNumCompsProcV2", WOQNotOffered) \
    PROC(GetIndexedEncoding, "TQRColorSpaceGetIndexedEncodingProc", WOQNotOffered) \
    PROC(GetAltColors, "TQRColorSpaceGetAltColorsProc", WOQNotOffered) \
    PROC(GetInkSolidity, "TQRColorSpaceGetInkSolidityProc", WOQNotOffered) \
    PROC(GetSeparationIsSpotColor, "TQRColorSpaceGetSeparationIsSpotColorProc", bool(WOQContainer*)) \
    PROC(GetTintTransform, "TQRColorSpaceGetTintTransformProcV2", WOQNotOffered) \
    PROC(GetDeviceNColorant, "TQRColorSpaceGetDeviceNColorantProc", WOQNotOffered) \
    PROC(GetCsList, "TQRColorSpaceGetCsListProc", WOQNotOffered) \
    PROC(GetNChannelCsList, "TQRColorSpaceGetNChannelCsListProc", WOQNotOffered) \
    PROC(GetNChannelDef, "TQRColorSpaceGetNChannelDefProc", WOQNotOffered) \
    PROC(NumProcessComponents, "TQRColorSpaceNumProcessComponentsProc", int(WOQContainer*)) \
    PROC(NumSpotComponents, "TQRColorSpaceNumSpotComponentsProc", int(WOQContainer*)) \
    PROC(HasFullSetOfProcessComponents, "TQRColorSpaceHasFullSetOfProcessComponentsProc", bool(WOQContainer*)) \
    PROC(WillBehaveAsNChannel, "TQRColorSpaceWillBehaveAsNChannelProc", bool(WOQContainer*)) \
    PROC(GetUniqueID, "TQRColorSpaceGetUniqueID", std::uint64_t(WOQContainer*)) \
    PROC(ColorSpaceEqual, "TQRColorSpaceColorSpaceEqualProc", bool(WOQContainer*, WOQContainer* other)) \
    PROC(FillColorTab, "TQRColorSpaceFillColorTabProc", WOQNotOffered) \
    PROC(GetSubSpaceChannels, "TQRColorSpaceGetSubSpaceChannelsProc", WOQNotOffered) \
    PROC(IsHSB, "TQRColorSpaceIsHSBProc", bool(WOQContainer*))
// The arrays of `ConvertColors` are sized by each space's own `NumComponents`, and `count` is in
// colours, not floats. Ten colours from RGB with alpha to gray without it read 10 * 4 = 40 floats
// and write 10. The conversions return void, so a wrong handle or a short array is not reported.
// `CloneAlpha` answers a space with a reference that the caller must release. Procedure names are
// matched as text, version suffix included, and cannot be derived from the selector:
// `ConvertOneColor` has no "Proc" in its name.
WOQ_DECLARE_SUITE(TQRColorSpaceProcs, "TQRColorSpaceInterface", TQR_COLOR_SPACE_PROCS);
// clang-format on
