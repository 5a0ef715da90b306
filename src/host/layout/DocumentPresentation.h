#pragma once

#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/document/ITouchModePresentation.h"
#include "hostlib/object_model/CZqUnknown.h"

class DocumentWindow;

/// The object-model face of a document window, through which plug-ins find, mark and close it.
class DocumentPresentation final : public CZqUnknown<IDocumentPresentation> {
public:
    using CZqUnknown::CZqUnknown;

    /// The window sets itself while it lives, and clears itself as it goes.
    void SetWindow(DocumentWindow* window) { window_ = window; }
    [[nodiscard]] DocumentWindow* GetWindow() const { return window_; }

    [[nodiscard]] IDocument* GetDocument() const override;
    [[nodiscard]] void* GetPaletteDocument() const override;
    [[nodiscard]] ZqString GetTitle() const override;
    void RefreshTitle() override;
    void Activate() override;
    void Close() override;
    std::int32_t RequestClose() override;
    void WindowActivated() override;
    void LeftFullScreen() override;
    [[nodiscard]] bool IsInOwnWindow() const override;
    void Minimize() override;
    [[nodiscard]] bool IsMinimized() const override;
    [[nodiscard]] bool IsMarkedModified() const override;
    void SetModifiedMarker(bool modified) override;
    [[nodiscard]] IZqUnknown* GetViewBoss() const override;

private:
    DocumentWindow* window_ = nullptr;
};

/// The touch workspace's hold on a document window's view.
class DocumentTouchModePresentation final : public CZqUnknown<ITouchModePresentation> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsUsedInTouchMode() const override;
    void RemoveFromPaletteContainer() override;
    void AddToPaletteContainer() override;
    [[nodiscard]] lumoui::ui::UI_Node* GetDocumentView() const override;
    void PrepareToShow() override;
    void SetShownInTouchMode(bool shown) override { shown_ = shown; }
    [[nodiscard]] bool IsShownInTouchMode() const override { return shown_; }
    void ShowClassicWorkspaceWidgets(bool show) override;

private:
    [[nodiscard]] DocumentWindow* Window() const;

    bool shown_ = false;
};
