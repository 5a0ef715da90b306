/*
 * Settles the kind that the selection side wrote into the one the bar shows, from the passed facts
 * alone. SettleContextKind branches on the written kind; graphics and text then run through
 * ordered tests, where the first that holds decides. Results built with Set ask for the kind to be
 * written to the active context, while those built with Keep do not.
 */
#include "plugin/context_bar/hud/ContextKindRules.h"

namespace {

using namespace ContextKinds;

/// The default tool of the layout tool type, and the other tool under which an empty selection shows the bar.
constexpr ClassID kLayoutDefaultTool{118800};
constexpr ClassID kPlaceTool{113409};

SettledContextKind Set(ContextKind kind)
{
    return {.kind = kind, .write = true};
}

SettledContextKind Keep(ContextKind kind)
{
    return {.kind = kind};
}

SettledContextKind WithState(SettledContextKind settled, WidgetState state)
{
    settled.widgetState = state;
    return settled;
}

SettledContextKind Offered(SettledContextKind settled)
{
    settled.effectOffered = true;
    return settled;
}

SettledContextKind SettleGraphic(ContextKind written, const ContextKindFacts& facts)
{
    if (facts.itemTest4)
        return Set(kNothing);
    if (facts.genAIUnavailable)
        return Set(kGraphic);
    // Only kGraphic can turn into an expansion here; kGraphicUnsettled skips to the tests below.
    if (written == kGraphic && CanExpandSelection(facts))
        return Set(kGenExpand);
    if (facts.generatedAsset)
        return Set(kGeneratedImage);
    if (!facts.selectionCategory)
        return Set(kGraphic);
    return Offered(Set(kGenFill));
}

SettledContextKind SettleText(const ContextKindFacts& facts)
{
    // Text generation outranks an effect: with both available, the result is kGenerateText and no
    // effect is marked as offered.
    if (facts.generativeTextAvailable)
        return Set(kGenerateText);
    if (facts.selectionCategory)
        return Offered(Set(kTextEffect));
    return Set(kText);
}

} // namespace

bool CanExpandSelection(const ContextKindFacts& facts)
{
    // A picture selected inside its frame is never expandable, whatever the other facts say.
    if (facts.itemTest2)
        return false;
    return facts.hasExpandArea && facts.expandableImage && !facts.effectApplicable;
}

SettledContextKind SettleContextKind(ContextKind written, const ContextKindFacts& facts)
{
    // Presentation mode empties the bar whatever was written, but asks for a write only when an
    // active context exists to take it.
    if (facts.presentationMode)
        return facts.hasActiveContext ? Set(kNothing) : Keep(kNothing);
    if (!facts.hasActiveContext)
        return Keep(kNothing);
    switch (written) {
    case kNothing:
        return Keep(kNothing);
    case kNoSelection:
        if (facts.hasFrontDocument && facts.activeTool
            && (*facts.activeTool == kLayoutDefaultTool || *facts.activeTool == kPlaceTool))
            return Keep(kNoSelection);
        return Set(kNothing);
    case kGraphic:
    case kGraphicUnsettled:
        return SettleGraphic(written, facts);
    case kOtherSelection:
        return Keep(kOtherSelection);
    case kGeneratedImage:
        // A stored prompt gives kGenExpand with widget state 3 without consulting
        // CanExpandSelection; the expansion below leaves the widget state unset.
        if (facts.storedGenerationPrompt && !facts.itemTest2)
            return WithState(Set(kGenExpand), 3);
        if (CanExpandSelection(facts))
            return Set(kGenExpand);
        // For example, with no stored prompt, no expand area and no applicable effect, the kind
        // stays kGeneratedImage, unwritten, with widget state 3.
        if (!facts.effectApplicable)
            return WithState(Keep(kGeneratedImage), 3);
        return WithState(Set(kGenFill), 3);
    case kGeneratedImageAlternate:
        return WithState(facts.effectApplicable ? Set(kGenFill) : Keep(kGeneratedImageAlternate), 3);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case kGenFill:
        return facts.selectionCategory ? Offered(Set(kGenFill)) : Set(kNothing);
    case kTextFrame:
        if (facts.itemTest3)
            return Set(kNothing);
        // SettleText is entered only when one of its two tests will hold, so a plain text frame
        // stays kTextFrame instead of becoming kText.
        return facts.generativeTextAvailable || facts.selectionCategory ? SettleText(facts) : Set(kTextFrame);
    case kText:
    case kTextEffect:
    case kGenerateText:
        return SettleText(facts);
    case kTextUnsettled:
        return Set(facts.generativeTextAvailable ? kGenerateText : kText);
    case kGenExpand:
        return Keep(kGenExpand);
    default:
        return Set(kNothing);
    }
}
