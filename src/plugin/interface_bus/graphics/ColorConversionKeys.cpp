/*
 * Interns a fixed set of option keys when the client binds and gives them back when it unbinds.
 * The global at the end joins the lazy elements by being constructed, and they call it from then
 * on.
 */
#include "plugin/interface_bus/client/LazyTerminate.h"
#include "plugin/interface_bus/client/StringAtomHolder.h"

#include <algorithm>
#include <array>

namespace WOQ_NT_MT {
namespace {

constexpr std::array kKeyTexts{
    "TQRCCODefaultGrayProfile",
    "TQRCCODefaultLabProfile",
    "TQRCCODefaultRGBProfile",
    "TQRCCODefaultCMYKProfile",
    "TQRCCOPromoteDeviceGrayToSeparationBlack",
    "TQRCCOPromoteDeviceNUndefinedColorants",
    "TQRCCOPromoteDeviceNUndefinedProcess",
    "TQRCCOPromoteSpotOnlyToNChannel",
    "TQRCCOPromoteNoneToSynthesizedSpot",
    "TQRCCOUseAlternateBlending",
    "TQRCCOProfilePolicy",
    "TQRCCODICProfilePolicy",
    "TQRCCODisableSameCsColorConv",
    "TQRCCOFastColorTransform",
    "TQRCCOOPPMixingRenderIntent",
    "TQRCCOOPPMixingBPC",
    "TQRCCOPreserveBlack",
    "TQRCCOInkList",
    "TQRCCOPreservePrimariesK",
    "TQRCCOPreservePrimariesCMYK",
    "TQRCCOMapGrayToK",
    "TQRCCOVelmorSpotPrintingSpecializations",
    "TQRCCOBlendingGrayProfile",
    "TQRCCOBlendingRGBProfile",
    "TQRCCOBlendingCMYKProfile",
    "TQRCCOXClrGrayProfile",
    "TQRCCOXClrRGBProfile",
    "TQRCCOXClrCMYKProfile",
};

/// Keeps the keys of the graphics manager's colour-conversion options interned while the client is bound.
class TQR_CCO_keys : private LazyTerminate {
    bool Initialize() override
    {
        // The holder at index i gets the text at index i. A text that cannot be interned leaves
        // its holder empty and does not make binding fail.
        std::ranges::transform(kKeyTexts, keys_.begin(), [](const char* text) { return StringAtomHolder(text); });
        return true;
    }
    // Assigning an empty holder to each slot releases the atom it held.
    void Terminate() override { keys_.fill({}); }
    void Forget() override { std::ranges::for_each(keys_, &StringAtomHolder::Forget); }

    // Sized by the texts, so a new key needs no change here.
    std::array<StringAtomHolder, kKeyTexts.size()> keys_;
};

TQR_CCO_keys gKeys;

} // namespace
} // namespace WOQ_NT_MT
