#pragma once

#include "plugin/tools/dragdrop/CDragDropController.h"
#include "plugin/tools/dragdrop/WCOMDropSource.h"

/// The controller on this platform: OLE runs the drag loop, an OLE data object carries each item, and the drop
/// targets of the windows hand their calls to the glue below. A drag shows its cursor only: no image of what it carries
/// and no highlight of its target. There is one, the session's, reached through `Get`.
class WDragDropController final : public CDragDropController {
public:
    explicit WDragDropController(IZqUnknown* boss);
    ~WDragDropController() override;

    /// The session's; null without a session.
    [[nodiscard]] static WDragDropController* Get();

    InterfacePtr<IZqDataObject> AddDragItem(int32_t itemID) override;
    [[nodiscard]] IZqDataObject* GetDropItem(int32_t itemID) const override;

    void OLEDragEnterGlue(IWindow* window, IDataObject* data, DWORD keyState, POINTL point, DWORD* effect);
    void OLEDragOverGlue(IWindow* window, DWORD keyState, POINTL point, DWORD* effect);
    void OLEDragLeaveGlue(IWindow* window);
    void OLEDropGlue(IWindow* window, IDataObject* data, DWORD keyState, POINTL point, DWORD* effect);

    /// Whether the application frame's target takes data dropped on the application container.
    void TARNAppContainerWouldAcceptGlue(IDragDropTarget* frameTarget, IDataObject* data, int32_t* accept) override;
    /// Drops it there; `palette` and `document` are the palette-library widgets under the drop, or 0.
    void TARNAppContainerDropGlue(IDragDropTarget* frameTarget, IDataObject* data, int32_t* done, uint64_t palette,
                                  uint64_t document) override;

protected:
    void BuildItemListFromDrag() override;
    bool Platform_BeginDrag() override;
    void Platform_EndDrag() override;
    /// Runs OLE's drag loop; the event and the drag image are not used.
    bool Platform_DoDrag(IDragDropSource* source, IEvent* event, HGDIOBJ dragImage) override;
    [[nodiscard]] HRGN Platform_MakeDefaultHighlightRegion(IDragDropTarget*) override { return nullptr; }
    void Platform_ShowHighlight(HRGN) override { }
    void Platform_HideHighlight() override { }
    void Platform_TargetChanged(bool) override { }
    void Platform_GetCursorForDropEffect(CursorSpec& spec, int32_t dropEffect) override;
    void Platform_SetDropFeedback(int32_t) override { }
    void Platform_SetCursor(const CursorSpec& spec, bool force) override;
    [[nodiscard]] bool Platform_IsExternalDragActive() const override { return false; }

private:
    /// A drag that is refused outright: drag and drop is disabled and it comes from elsewhere, or it is the palette
    /// library's own.
    [[nodiscard]] bool IsRefused() const;
    [[nodiscard]] InterfacePtr<IZqDataObject> NewItem(int32_t id, IDataObject* data, bool fromHere);

    WCOMDropSource dropSource_;
    IDataObject* current_ = nullptr;
    bool held_ = false;
};
