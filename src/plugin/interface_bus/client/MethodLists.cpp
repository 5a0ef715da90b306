// The method lists of the kinds of object that the client knows of but does not bind: it only makes and ends them.

#include "plugin/interface_bus/client/MethodTables.h"

#include <tuple>

namespace WOQ_NT_MT {
namespace {

// Joins the lazy elements through its base, so that unbinding empties it. Nothing here calls
// BindMethodTable on such a list, which therefore holds no entries. The count is the number of
// addresses an entry would have room for: with 8-byte pointers, 35 methods take 280 bytes behind
// the entry.
template <std::size_t kMethodCount>
struct ListWithoutBuilder : DelVTabListGeneric {
    // The inherited constructor needs a count, whereas the tuple below builds its elements without
    // arguments.
    ListWithoutBuilder()
        : DelVTabListGeneric(kMethodCount)
    {
    }
};

using CTQRGraphixPortTerminate = ListWithoutBuilder<35>;
using CTQRPrintDeviceControllerTerminate = ListWithoutBuilder<21>;
using CTQREPSClientTerminate = ListWithoutBuilder<9>;
using CTQRPrintPSResInfoClientTerminate = ListWithoutBuilder<11>;
using CTQRVirtualImageIteratorTerminate = ListWithoutBuilder<2>;
using CTQRVirtualImageProducerTerminate = ListWithoutBuilder<4>;
using CTQRVirtualImageTileTerminate = ListWithoutBuilder<4>;
using GPColorConvSegmentTerminate = ListWithoutBuilder<13>;
using GPLineSegmentTerminate = ListWithoutBuilder<8>;
using CPOSObjectTerminate = ListWithoutBuilder<3>;
using CPOSValidatorTerminate = ListWithoutBuilder<1>;
using CWOQSimpleStreamTerminate = ListWithoutBuilder<2>;
using CWOQRewindableStreamTerminate = ListWithoutBuilder<2>;
using CWOQPositionableStreamTerminate = ListWithoutBuilder<4>;

// Several aliases name the same type, for example the three lists of 2 methods, so std::get by
// type does not compile for those and an index is needed. The lists can be neither copied nor
// moved, and the tuple builds them in place.
std::tuple<CTQRGraphixPortTerminate, CTQRPrintDeviceControllerTerminate, CTQREPSClientTerminate,
           CTQRPrintPSResInfoClientTerminate, CTQRVirtualImageIteratorTerminate, CTQRVirtualImageProducerTerminate,
           CTQRVirtualImageTileTerminate, GPColorConvSegmentTerminate, GPLineSegmentTerminate, CPOSObjectTerminate,
           CPOSValidatorTerminate, CWOQSimpleStreamTerminate, CWOQRewindableStreamTerminate,
           CWOQPositionableStreamTerminate>
    gListsWithoutBuilders;

// Carries names and no procedure members. TDelVTabList takes the size of its tables from kNames,
// and ResolveInstanceMethods hands both strings of a row to GetMethod.
struct PellamDictionaryTraits {
    static constexpr WOQProcName kNames[]{
        {"Set", "PellamDictionarySetProc"},
    };
};

// A table is complete or not given out at all. With the reading methods in a list of their own, a
// class without Set can still get a table here.
struct const_PellamDictionaryTraits {
    static constexpr WOQProcName kNames[]{
        {"Clone", "PellamDictionaryCloneProc"},
        {"CopyEntries", "PellamDictionaryCopyEntriesProc"},
        {"Get", "PellamDictionaryGetProc"},
    };
};

// Rows are resolved in order, so a class that has GetNextBlock but not Rewind fails at index 1 and
// gets no table.
struct WOQDataBlockStreamTraits {
    static constexpr WOQProcName kNames[]{
        {"GetNextBlock", "WOQDataBlockStreamGetNextBlockProc"},
        {"Rewind", "WOQDataBlockStreamRewindProc"},
    };
};

// The selector has a suffix that the method name lacks. The two are looked up as a pair, so
// changing either asks for another method.
struct WOQDataStoreTraits {
    static constexpr WOQProcName kNames[]{
        {"GetBlock", "WOQDataStoreGetBlockProcV2"},
    };
};

// Apart from GetBlock, so that a class without GetSize fails in this list alone.
struct WOQSizedDataStoreTraits {
    static constexpr WOQProcName kNames[]{
        {"GetSize", "WOQSizedDataStoreGetSizeProc"},
    };
};

// A tuple builds its elements in no specified order, which does not matter here, since each list
// frees just its own entries.
std::tuple<TDelVTabList<PellamDictionaryTraits>, TDelVTabList<const_PellamDictionaryTraits>,
           TDelVTabList<WOQDataBlockStreamTraits>, TDelVTabList<WOQDataStoreTraits>,
           TDelVTabList<WOQSizedDataStoreTraits>>
    gDataLists;

// Row order is table order: DownloadPSDicts is at index 0 and EmitPS at index 7. A struct laid
// over the table must declare its members in that order.
struct _t_GyPSEmitterInterface {
    static constexpr WOQProcName kNames[]{
        {"DownloadPSDicts", "GyPSEmitterDownloadPSDictsProc"},
        {"GetPDC", "GyPSEmitterGetPDCProc"},
        {"DocSetup", "GyPSEmitterDocSetupProc"},
        {"DocTrailer", "GyPSEmitterDocTrailerProc"},
        {"PageSetup", "GyPSEmitterPageSetupProc"},
        {"PageTrailer", "GyPSEmitterPageTrailerProc"},
        {"DoCharPath", "GyPSEmitterDoCharPathProcV2"},
        {"EmitPS", "GyPSEmitterEmitPSProcV2"},
    };
};

// GetOutlines and GetOutlinesV2 are separate rows, as are the two for the nth Type 3 glyph, and a
// class must offer both of each pair. If SetColorPalette is missing, the 22 addresses before it
// are resolved, yet the object still gets no table.
struct _t_GyTextInterface {
    static constexpr WOQProcName kNames[]{
        {"GetFont", "GyTextGetFont"},
        {"GetCharMatrix", "GyTextGetCharMatrix"},
        {"GetGlyphs", "GyTextGetGlyphsV2"},
        {"GetEncoding", "GyTextGetEncoding"},
        {"GetDesignVector", "GyTextGetDesignVector"},
        {"GetWritingDirection", "GyTextGetWritingDirection"},
        {"HasVertGlyphs", "GyTextHasVertGlyphs"},
        {"GetFlags", "GyTextGetFlags"},
        {"GetBoundingBox", "GyTextGetBoundingBox"},
        {"GetQuickBoundingBox", "GyTextGetQuickBoundingBox"},
        {"GetOrientedBBox", "GyTextGetOrientedBBox"},
        {"HasSyntheticBold", "GyTextHasSyntheticBold"},
        {"GetOutlines", "GyTextGetOutlines"},
        {"GetOutlinesV2", "GyTextGetOutlinesV2"},
        {"GetSVGOutlines", "GyTextGetSVGOutlines"},
        {"GetSVGGlyphsInfo", "GyTextGetSVGGlyphsInfo"},
        {"GetCOLRGlyphsInfo", "GyTextGetCOLRGlyphsInfo"},
        {"DoPlatformShow", "GyTextDoPlatformShow"},
        {"GetRasterWarningInfo", "GyTextGetRasterWarningInfo"},
        {"GetWarningInfo", "GyTextGetWarningInfo"},
        {"GetNumGlyphs", "GyTextGetNumGlyphs"},
        {"GetTextGlyphs", "GyTextGetTextGlyphs"},
        {"SetColorPalette", "GyTextSetColorPalette"},
        {"ReleaseGlyphPointers", "GyTextReleaseGlyphPointers"},
        {"GetTQRSetupInfo", "GyTextGetTQRSetupInfo"},
        {"GetNumType3GlyphDescs", "GyTextGetNumType3GlyphDescs"},
        {"GetNthType3GlyphDesc", "GyTextGetNthType3GlyphDesc"},
        {"GetNthType3GlyphDescV2", "GyTextGetNthType3GlyphDescV2"},
    };
};

// The rows read from left to right, two to a line, so GetNumText is at index 1 and GetNthText at
// index 2.
struct _t_GyTextListInterface {
    static constexpr WOQProcName kNames[]{
        {"AddText", "GyTextListAddTextProc"},         {"GetNumText", "GyTextListGetNumTextProc"},
        {"GetNthText", "GyTextListGetNthTextProc"},   {"HasSyntheticBold", "GyTextListHasSyntheticBold"},
        {"GetTextImage", "GyTextListGetTextImageV2"},
    };
};

// The method names are those of the first three rows above, but the selectors differ, so a table
// from one list must not be used for the other.
struct _t_GyTextWithCTMListInterface {
    static constexpr WOQProcName kNames[]{
        {"AddText", "GyTextWithCTMListAddTextProcV2"},
        {"GetNumText", "GyTextWithCTMListGetNumTextProc"},
        {"GetNthText", "GyTextWithCTMListGetNthTextProc"},
    };
};

// Globals of one source file are built from top to bottom and join the lazy elements at the front,
// so these lists are initialized and terminated before those of the two tuples above.
std::tuple<TDelVTabList<_t_GyPSEmitterInterface>, TDelVTabList<_t_GyTextInterface>,
           TDelVTabList<_t_GyTextListInterface>, TDelVTabList<_t_GyTextWithCTMListInterface>>
    gFontEngineLists;

} // namespace
} // namespace WOQ_NT_MT
