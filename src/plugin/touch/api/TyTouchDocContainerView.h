#pragma once

#include "plugin/touch/api/TyTouchContainerView.h"

#include <cstdint>
#include <functional>
#include <memory>

class IDocumentPresentation;
class ITouchModePresentation;

/// The container in the middle of the touch workspace that shows one document presentation at a time: it takes the
/// presentation's view out of the palette library's document tab, keeps it fitted to the container, and hands it back
/// when another takes its place.
class TyTouchDocContainerView : public TyTouchContainerView {
public:
    static constexpr char kName[] = "Touch Document Container";
    /// Hands the previous presentation back to its document tab.
    static constexpr std::int32_t kHandBack = 0;
    /// Only takes the previous presentation out of the container.
    static constexpr std::int32_t kRemoveOnly = 1;

    TyTouchDocContainerView() = default;
    ~TyTouchDocContainerView() override;

    /// Makes the presentation the one shown; null shows none.
    void SetPresentation(IDocumentPresentation* presentation, std::int32_t mode);
    /// Not referenced; null while none is shown.
    [[nodiscard]] IDocumentPresentation* GetPresentation() const { return fPresentation; }
    /// Titles the touch window after the document shown, with its zoom and whether it has changes, when that title is
    /// another than the one it has.
    void RefreshTitle();
    /// The presentation must be a document window's ("docPresentation").
    [[nodiscard]] static bool IsPresentationUsedInTouchMode(IDocumentPresentation* presentation);
    /// Fits the shown presentation again while the touch workspace is on.
    void OnContainerSizeChanged();

    [[nodiscard]] double GetContentWidth() const { return fWidth; }
    [[nodiscard]] double GetContentHeight() const { return fHeight; }

protected:
    void GetCreationParams(CreationParams& params) override;
    void CreateContent() override { }
    void OnCreated() override;

private:
    void AdoptPresentation(IDocumentPresentation* presentation);
    void AddPresentationView(IDocumentPresentation* presentation);
    void RemovePresentationView(IDocumentPresentation* presentation);
    void AttachPresentation(IDocumentPresentation* presentation, double width, double height);
    void FitPresentation(IDocumentPresentation* presentation);

    IDocumentPresentation* fPresentation = nullptr;
    std::u16string fTitle;
    double fWidth = 0;
    double fHeight = 0;
    std::shared_ptr<std::function<void()>> fSizeChangedFunction;
    bool fFitting = false;
    float fViewScale = 1;
};
