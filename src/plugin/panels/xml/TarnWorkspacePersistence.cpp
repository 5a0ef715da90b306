/*
 * Saves and restores palettes as text on the library's request. A data request finds the palette
 * behind a control, generates its text and hands out a pointer to it. A restore request passes
 * such text to RestorePalettePersistData and returns the control that results. One procedure
 * serves both directions and can be installed on the workspace as well as on a single palette.
 */
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/Tarn.h"
#include "plugin/panels/api/PaletteWorkspaceXML.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/panels/manager/PanelMgr.h"
#include "plugin/panels/xml/PalettePersistData.h"
#include "plugin/panels/xml/PaletteXMLSupport.h"

#include <string>

namespace {

/// The last answer to a data request. The library reads the text once the handler has returned, so it must outlive
/// the handler; it lives until the next request.
std::u16string& LastPersistData()
{
    // One buffer serves all palettes, so text handed out for one of them is overwritten by the
    // request for the next.
    static std::u16string text;
    return text;
}

// The last return stands for TarnHostEvent_PaletteRestore, as the handler lets just the three
// restore kinds through.
PaletteRefType KindOfRestore(TarnHostEventType kind)
{
    if (kind == TarnHostEvent_ControlBarRestore)
        return PaletteRefType::kControlBar;
    if (kind == TarnHostEvent_ToolbarRestore)
        return PaletteRefType::kToolbar;
    return PaletteRefType::kTabPanelContainer;
}

std::int32_t Restore(TarnHostEventType kind, TarnDictionary arguments)
{
    const char16_t* text = nullptr;
    TarnDictionaryGetValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_String, sizeof text, nullptr, &text);
    if (!text)
        ASSERT_FAIL("TarnWorkspacePersistenceHostEvents_HandlerProc: params contains nil persistent storage for "
                    "TarnPaletteRestore message");
    // Null and empty text both end here, claimed but without a result; null also sets off the
    // assertion above.
    if (!text || !*text) {
        ASSERT_FAIL("TarnWorkspacePersistenceEvents_HandlerProc called with empty panel restore data");
        return kTarnEventHandled;
    }
    const PaletteRefType type = KindOfRestore(kind);
    bool closed = false;
    PaletteRestoreParent parent;
    // Only a tab panel container reads a closed state, a parent and a size. For a bar these keep
    // their initial values.
    if (type == PaletteRefType::kTabPanelContainer) {
        TarnDictionaryGetValue(arguments, TarnEventParam_Closed, TarnDataTypeID_Boolean, sizeof closed, nullptr,
                               &closed);
        TarnDictionaryGetValue(arguments, TarnEventParam_ParentView, TarnDataTypeID_TarnControlRef,
                               sizeof parent.widget, nullptr, &parent.widget);
        TarnSize size{};
        TarnDictionaryGetValue(arguments, TarnEventParam_UnconstrainedSize, TarnDataTypeID_Size, sizeof size, nullptr,
                               &size);
        parent.width = size.width;
        parent.height = size.height;
    }
    // The size travels inside the parent structure, so without a parent widget it is not passed on
    // at all.
    const PaletteRestoreResult restored =
        RestorePalettePersistData(text, type, closed, parent.widget ? &parent : nullptr);
    // A failed restore is still claimed; the absent result is what tells the library that nothing
    // was made.
    if (!restored.palette.IsValid())
        return kTarnEventHandled;
    void* leaf = restored.palette.control;
    TarnDictionaryPutValue(arguments, TarnEventParam_Result, TarnDataTypeID_TarnLeafControlRef, sizeof leaf, &leaf);
    // The flag is written only when it is true, so its absence means that the size was not
    // restored.
    if (restored.sized) {
        const bool sized = true;
        TarnDictionaryPutValue(arguments, TarnEventParam_RestoredSize, TarnDataTypeID_Boolean, sizeof sized, &sized);
    }
    return kTarnEventHandled;
}

// The last return takes the kind to be the toolbar's, so the caller must pass one of the three
// data request kinds.
bool MatchesKind(TarnHostEventType kind, TarnControlRef leaf)
{
    if (kind == TarnHostEvent_PaletteGetPersistData)
        return TarnIsPalette(leaf);
    if (kind == TarnHostEvent_ControlBarGetPersistData)
        return TarnIsControlBar(leaf);
    return TarnIsToolbar(leaf);
}

std::int32_t GetPersistData(TarnHostEventType kind, TarnDictionary arguments)
{
    void* leaf = nullptr;
    TarnDictionaryGetValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef, sizeof leaf,
                           nullptr, &leaf);
    // The null test comes first, so that the type checks get a real control.
    if (!leaf || !MatchesKind(kind, leaf)) {
        ASSERT_FAIL("TarnWorkspacePersistence_HandlerProc: called with mismatched event and palette types.");
        return 1;
    }
    const PaletteRef palette = PaletteRefUtils::GetPaletteRefFromTarnPalette(leaf);
    PanelMgr* manager = PaletteXML::ThePanelMgr();
    // A palette without a panel has nothing to save: the event is claimed, but neither text nor
    // persist flag is written.
    if (!manager || !palette.IsValid() || !manager->GetPanelFromPaletteContainer(palette))
        return kTarnEventHandled;
    LastPersistData() = GeneratePalettePersistData(palette);
    // The pointer must be taken after the assignment, which can move the string's storage.
    const char16_t* text = LastPersistData().c_str();
    TarnDictionaryPutValue(arguments, TarnEventParam_Result, TarnDataTypeID_String, sizeof text, &text);
    const bool keep = true;
    TarnDictionaryPutValue(arguments, TarnEventParam_PersistFlag, TarnDataTypeID_Boolean, sizeof keep, &keep);
    return kTarnEventHandled;
}

} // namespace

std::int32_t TarnWorkspacePersistence_HandlerProc(TarnHostEventType kind, void* callRef, void* self,
                                                  TarnDictionary arguments)
{
    (void)callRef;
    (void)self;
    if (kind == TarnHostEvent_ControlBarRestore || kind == TarnHostEvent_PaletteRestore
        || kind == TarnHostEvent_ToolbarRestore)
        return Restore(kind, arguments);
    if (kind == TarnHostEvent_PaletteGetPersistData || kind == TarnHostEvent_ControlBarGetPersistData
        || kind == TarnHostEvent_ToolbarGetPersistData)
        return GetPersistData(kind, arguments);
    // Leaf controls subscribe to this kind together with their data request; claiming it is all
    // that is done.
    if (kind == TarnMakeCode("woph"))
        return kTarnEventHandled;
    return kTarnEventNotHandled;
}

void InstallTarnWorkspacePersistence()
{
    TarnControlRef workspace = nullptr;
    // Without a workspace nothing is installed and nothing is reported, so this has to run once
    // the workspace exists.
    if (TarnGetWorkspaceTarget(&workspace) != kTarnNoError || !workspace)
        return;
    // The library asks the workspace for a palette's data when the palette's own handlers do not answer, so one
    // handler there serves every palette, bar and toolbar, those made later included.
    constexpr TarnHostEventType kKinds[] = {
        TarnHostEvent_ControlBarRestore,        TarnHostEvent_PaletteRestore,
        TarnHostEvent_ToolbarRestore,           TarnHostEvent_PaletteGetPersistData,
        TarnHostEvent_ControlBarGetPersistData, TarnHostEvent_ToolbarGetPersistData,
    };
    // The count comes from the array itself, so a kind added to the list is subscribed without a
    // second change.
    TarnWorkspace_InstallEventHandler(workspace, &TarnWorkspacePersistence_HandlerProc, std::size(kKinds), kKinds);
}
