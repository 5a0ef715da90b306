/*
 * Answers each call with a fixed value and keeps no state, so calls may come in any order and none
 * affects a later one. The methods don't call one another either: a test that overrides one lookup
 * still gets null or 0 from the rest until it overrides those too.
 */
#pragma once

#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/feedback/document/api/IDocumentUIUtils.h"

#include <cstdint>
#include <vector>

/// The document windows' utilities for tests of their callers: no document window, none found, and nothing done
/// that is asked. A test overrides what it asks about.
class StubDocumentUIUtils : public CZqUnknown<IDocumentUIUtils> {
public:
    using CZqUnknown::CZqUnknown;

    IDocumentPresentation* GetActiveDocumentPresentation() override { return nullptr; }
    IDocumentPresentation* GetOSActivatedDocumentPresentation() override { return nullptr; }
    IDocumentPresentation* FindPresentationForDocument(IDocument*, PresCriterion, const PresCriteria&) override
    {
        return nullptr;
    }
    // The vector is left as it came, not cleared: a caller that passes one with 2 entries gets 0
    // back and still has the 2.
    int32_t FindPresentationsForDocument(IDocument*, std::vector<IDocumentPresentation*>&, PresCriterion,
                                         const PresCriteria&) override
    {
        return 0;
    }
    IDocumentPresentation* GetFrontPresentationOfDocument(IDocument*) override { return nullptr; }
    // As above, the count is 0 and the caller's vector keeps whatever it held.
    int32_t FindRelatedPresentations(IDocument*, IDocumentPresentation*, std::vector<IDocumentPresentation*>&,
                                     RelatedPresCriterion, const RelatedPresCriteria&, bool) override
    {
        return 0;
    }
    void ActivateNextDocumentPresentation() override { }
    void ActivatePreviousDocumentPresentation() override { }
    IDocumentPresentation* GetNextLayoutPresentation() override { return nullptr; }
    // Null even when the argument is a real presentation; it is not handed back.
    IDocumentPresentation* GetLayoutPresentationOf(IDocumentPresentation*) override { return nullptr; }
    bool CloseDocumentPresentation(IDocumentPresentation*) override { return false; }
    // Doesn't go through CloseDocumentPresentation, so a test that notes closings overrides both.
    bool CloseActiveDocumentPresentation() override { return false; }
    std::int16_t CloseFrontDocument(std::int16_t, std::int32_t) override { return 0; }
    void AdjustDocumentWindowBounds(IZqUnknown*, ClassID) override { }
    void CascadeDocumentWindows() override { }
    void TileDocumentWindows() override { }
    void SuspendActivePresentationConsistencyCheck(bool) override { }
    TarnControlRef GetNextDocumentPresentationSibling(TarnControlRef, bool, bool) override { return {}; }
    void SyncModifiedState(IDocument*) override { }
    void RefreshDocumentPresentations(IDocument*) override { }
    void ApplyToDocumentPresentations(IDocument*) override { }
    // The one answer that reports success: no responder is called, yet a caller that checks the
    // code carries on as if none had objected.
    ErrorCode SignalPresentationResponders(IDocument*, IDocumentPresentation*, ServiceID) override { return kSuccess; }
};
