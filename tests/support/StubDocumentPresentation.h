#pragma once

#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/object_model/CZqUnknown.h"

/// A document window of no document, with no title and no library document, that does nothing it is asked: a test
/// overrides only what its window shows or notes.
class StubDocumentPresentation : public CZqUnknown<IDocumentPresentation> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] IDocument* GetDocument() const override { return nullptr; }
    [[nodiscard]] void* GetPaletteDocument() const override { return nullptr; }
    [[nodiscard]] ZqString GetTitle() const override { return {}; }
    void RefreshTitle() override { }
    void Activate() override { }
    void Close() override { }
    [[nodiscard]] bool IsMarkedModified() const override { return false; }
    void SetModifiedMarker(bool) override { }
};
