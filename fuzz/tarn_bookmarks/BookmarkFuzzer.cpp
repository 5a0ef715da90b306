// Any text read as a palette-layout bookmark either gives no bookmark, and restoring it changes nothing, or gives
// one that writes back as a text that reads as the same bookmark; restoring it makes palettes through the host and
// leaves a layout that can be taken again.

#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/bookmarks/BookmarkText.h"

#include <cstdlib>
#include <string>

namespace {

// Aborts rather than asserts, so a broken rule stops the fuzzer in builds with NDEBUG too.
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

/// A host that keeps nothing of its own: each palette's data is its title, and it makes any palette asked for.
std::int32_t Host(TarnHostEventType kind, void*, void*, TarnDictionary arguments)
{
    if (kind == TarnHostEvent_PaletteGetPersistData || kind == TarnHostEvent_ControlBarGetPersistData
        || kind == TarnHostEvent_ToolbarGetPersistData) {
        // The value handed over is the pointer, so its size is that of a pointer and not of the
        // text. The array is static so that the pointer stays good after this call returns.
        static const char16_t text[] = u"kept";
        const char16_t* data = text;
        TarnDictionaryPutValue(arguments, TarnEventParam_Result, TarnDataTypeID_String, sizeof data, &data);
        return kTarnEventHandled;
    }
    if (kind != TarnHostEvent_PaletteRestore && kind != TarnHostEvent_ControlBarRestore
        && kind != TarnHostEvent_ToolbarRestore)
        return kTarnEventNotHandled;
    TarnControlRef parent = nullptr;
    TarnDictionaryGetValue(arguments, TarnEventParam_ParentView, TarnDataTypeID_TarnControlRef, sizeof parent, nullptr,
                           &parent);
    TarnLeafControlRef made = nullptr;
    const TarnSize size{120, 80};
    if (kind == TarnHostEvent_PaletteRestore)
        TarnPaletteCreate(parent, 0, u"Palette", &size, &size, &size, &size, &size, nullptr, true, &made);
    else if (kind == TarnHostEvent_ControlBarRestore)
        TarnControlBarCreate(&made);
    else
        TarnToolbarCreate(&size, &made);
    // When creation gave no control, no result is put in the arguments, though the event still
    // counts as handled.
    if (made)
        TarnDictionaryPutValue(arguments, TarnEventParam_Result, TarnDataTypeID_TarnLeafControlRef, sizeof made, &made);
    return kTarnEventHandled;
}

// Takes the layout as it stands now and returns it as bookmark text, so two calls can be compared
// to show whether anything changed between them.
std::string Capture()
{
    TarnBookmark bookmark = nullptr;
    TarnWorkspaceBookmarkCreate(&bookmark);
    Require(TarnWorkspaceBookmarkCapture(bookmark) == kTarnNoError);
    // Asked twice: with no buffer the call only gives the length, then the string is made that
    // long and filled.
    std::uint32_t length = 0;
    TarnWorkspaceBookmarkCopyText(bookmark, nullptr, 0, &length);
    std::string text(length, '\0');
    Require(TarnWorkspaceBookmarkCopyText(bookmark, text.data(), length, &length) == kTarnNoError);
    TarnWorkspaceBookmarkDestroy(bookmark);
    return text;
}

struct Library {
    // A member, so it is in place before the constructor body starts Tarn.
    lumocore::debug::AssertionListener quiet{[](const lumocore::debug::Assertion&) {}};

    Library()
    {
        const TarnInitParameters parameters;
        TarnInitialize(&parameters);
        TarnControlRef workspace = nullptr;
        TarnGetWorkspaceTarget(&workspace);
        TarnHostEventTarget target = nullptr;
        TarnWidgetGetHostEventTarget(workspace, &target);
        const TarnHostEventHandler handler{nullptr, Host};
        const TarnHostEventType kinds[] = {TarnHostEvent_PaletteGetPersistData, TarnHostEvent_ControlBarGetPersistData,
                                           TarnHostEvent_ToolbarGetPersistData, TarnHostEvent_PaletteRestore,
                                           TarnHostEvent_ControlBarRestore,     TarnHostEvent_ToolbarRestore};
        // The count must match the entries of kinds: three that ask for data and three that
        // restore.
        TarnHostEventInstallHandler(target, &handler, 6, kinds);
        TarnControlRef dock = nullptr, pane = nullptr, group = nullptr;
        // Each control is the parent of the next, from dock to pane to group to palette, so the
        // order is fixed. The first capture then has a palette in it.
        TarnDockCreate(TarnDockLocation_Left, 3, &dock);
        TarnTabPaneCreate(dock, nullptr, TarnTabPaneMode_Expanded, &pane);
        TarnTabGroupCreate(pane, nullptr, &group);
        const TarnSize size{120, 80};
        TarnLeafControlRef palette = nullptr;
        TarnPaletteCreate(group, 0, u"Palette", &size, &size, &size, &size, &size, nullptr, true, &palette);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built at the first input and kept for the whole process, so each later input starts from the
    // layout that the one before it left.
    static Library library;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Parsed apart from the restore below, this decides which outcome the restore must have.
    const auto read = tarn::BookmarkText::Read(text);

    TarnBookmark bookmark = nullptr;
    TarnWorkspaceBookmarkCreate(&bookmark);
    // The result is not looked at here; a damaged text has to show in what the restore returns.
    TarnWorkspaceBookmarkAssignFromBuffer(bookmark, text.data(), static_cast<std::uint32_t>(text.size()));
    // Must come before the restore, as the refused case compares against it.
    const std::string before = Capture();
    const TARNResult restored = TarnWorkspaceBookmarkRestore(bookmark);
    TarnWorkspaceBookmarkDestroy(bookmark);
    if (!read) {
        Require(restored == kTarnDamagedBookmark);
        Require(Capture() == before);
        return 0;
    }
    Require(restored == kTarnNoError);
    const std::string written = tarn::BookmarkText::Write(*read);
    const auto again = tarn::BookmarkText::Read(written);
    // The parsed values are compared and not the texts, since an input may spell the same bookmark
    // differently from the writer.
    Require(again && *again == *read);
    Require(tarn::BookmarkText::Read(Capture()).has_value());
    return 0;
}
