#pragma once

#include "platform/lumo/controls/touch/UI_PictureButton.h"
#include "plugin/touch/TyTouchPlimLayoutView.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class IDocument;
class IDocumentPresentation;

/// The view of the application bar's layout. A tap on the bar never keeps the keyboard: where the view would take
/// the focus, the document in front gets it back.
class TY_UI_TorvPlimView final : public TorvPlimLayoutUtils::UITorvPlimView {
public:
    TY_UI_TorvPlimView(ActionCallback action, SecondCallback second, ResourceReader reader);

    bool UI_GainKeyboardFocus(lumoui::ui::FocusReason reason) override;
};

/// The bar across the top of the touch workspace, laid out from its sheet and layout: the file menu, save and close,
/// the drop-down of the open documents, the drop-down of the classic workspaces, the button that leaves the touch
/// workspace and the help. The controller makes the one bar and passes the documents' and workspaces' events on to it.
class TyTouchAppBarView final : public TyTouchPlimLayoutView {
public:
    static constexpr char kName[] = "Touch App Bar";
    static constexpr std::int32_t kSheetResource = 9000;
    static constexpr std::int32_t kLayoutResource = 9100;

    /// The file menu's items by their values; 3 and 6 are dividers.
    enum FileMenuItem : std::int32_t { kNew = 0, kOpen = 1, kPlace = 2, kClose = 4, kSave = 5, kExit = 7 };

    TyTouchAppBarView() = default;
    ~TyTouchAppBarView() override;

    void Create() override;
    void OnViewCreated() override;
    void Show(bool show) override;

    void RebuildDocumentList();
    void UpdateFileMenuStates();
    /// The save state after a change to the history, and the shown document's title.
    void RefreshSaveState();
    void SyncFrontDocument();
    void RebuildWorkspaceSwitcher();
    void SelectActiveWorkspaceInSwitcher();

    /// The "DocumentName" drop-down's text; empty without it.
    [[nodiscard]] std::u16string GetDocumentName() const;
    /// The presentation that an item of the document list shows; null for none.
    [[nodiscard]] IDocumentPresentation* GetDocumentAt(std::int32_t item) const;

    [[nodiscard]] TorvPlimLayoutUtils::UITorvPlimView* GetView() const { return fSubView.get(); }
    [[nodiscard]] lumoworkspace::sharedui::UI_TouchContainerInterface* GetContainer() const { return fContainer.get(); }

    /// The keyboard goes back to the document in front.
    static void ReturnFocus();

private:
    using Changed = lumoui::controls::UI_PictureButton::ChangedFunction;

    template <class Control>
    Control* Find(const char* id) const;

    void OnFileMenu(const lumoui::controls::ControlChangedMessage& message);
    void SaveActiveDocument();
    void CloseActiveDocument();
    void OnWorkspaceSwitcher();
    void SwitchToClassic();
    void OnDocumentName();
    void SyncDocumentName();
    void ShowSelectedWhenShownIsGone(IDocumentPresentation* active);
    /// Selects the switcher's item of the classic workspace among the workspaces of kind 1, by its index there.
    void SelectWorkspaceItem(std::int32_t kindOneIndex);
    [[nodiscard]] static bool NeedsSave();

    std::map<std::int32_t, IDocumentPresentation*> fDocumentMap;
    std::shared_ptr<std::function<std::u16string()>> fDocumentToolTip;
    std::shared_ptr<std::function<void()>> fSizeChanged;
    std::vector<std::shared_ptr<Changed>> fChangeFunctions;
    /// How many workspaces of kind 0 the switcher lists before those of kind 1.
    std::int32_t fKindZeroCount = 0;
    /// What the document list's selected title was last made from; while it stays, the title is not made again.
    struct TitleSource {
        IDocument* document = nullptr;
        bool modified = false;
        std::optional<std::int32_t> zoom;
        std::int32_t item = -1;
        bool operator==(const TitleSource&) const = default;
    };
    std::optional<TitleSource> fTitleSource;
};
