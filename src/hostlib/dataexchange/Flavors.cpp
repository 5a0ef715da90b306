/*
 * Maps flavours to clipboard formats, by constant for the system's predefined ones and by
 * registered name for the others.
 */
#include "hostlib/dataexchange/Flavors.h"

CLIPFORMAT ClipboardFormatOf(PMFlavor flavor)
{
    switch (flavor) {
    case kZqSysFileFlavor:
        return CF_HDROP;
    case kTextFlavor:
        return CF_UNICODETEXT;
    case kPageItemFlavor:
        // Registering a name again returns the same format, so nothing needs to be cached.
        return static_cast<CLIPFORMAT>(RegisterClipboardFormatW(u"Tessary Page Items"));
    case kURLExternalFlavor:
        return static_cast<CLIPFORMAT>(RegisterClipboardFormatW(u"UniformResourceLocatorW"));
    case kTARNExternalFlavor:
        return static_cast<CLIPFORMAT>(RegisterClipboardFormatW(u"Tarn Palette"));
    default:
        return 0;
    }
}
