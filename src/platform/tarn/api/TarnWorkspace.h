#pragma once

// The library as a whole: start-up on the application frame, the workspace and its layout, bookmarks of the
// palette layout, screen modes and the switches that hide whole kinds of palettes.

#include "platform/tarn/api/TarnTypes.h"

TARNResult TarnInitialize(const TarnInitParameters* parameters);
/// Forgets every widget, handler and setting; for a host that starts the library again in the same process.
TARNResult TarnTerminate();

/// The widget that stands for the whole workspace; workspace-level events go to its target.
TARNResult TarnGetWorkspaceTarget(TarnControlRef* workspace);
TARNResult TarnWorkspacePerformLayout();
TARNResult TarnWorkspaceInvalidateUI();
/// Suspending nests; resuming with `performLayout` lays out once the last suspension ends.
TARNResult TarnWorkspaceSuspendResumeLayout(bool suspend, bool performLayout);
TARNResult TarnWorkspaceIsLayoutSuspended(bool* suspended);
/// The part of the frame that docks leave to documents, in screen coordinates.
TARNResult TARNGetDocumentArea(float* left, float* top, float* right, float* bottom);
/// Where the target document was last shown: left, top, width, height. Without a target document, the display last
/// handed back, or the part of the frame left to documents.
TARNResult TarnGetLastTargetDisplay(float* left, float* top, float* width, float* height);
/// Destroys every pane of palettes and bars, with what is in them, as the host that is shutting down its panels does;
/// the docks that are left empty go too. Panes that hold documents stay.
TARNResult TarnDestroyAllPalettePanes();
/// Hands back where the target document was shown before, as a host that kept it from an earlier run does.
TARNResult TarnChangeLastTargetDisplay(const TarnRect* display);
TARNResult TARNResetDisplayCache();
TARNResult TarnDocumentWindowArrange(std::int32_t arrangement);

// Bookmarks: the palette layout as text of the library's own, with each palette's own data asked from the host by
// the persistence events.
TARNResult TarnWorkspaceBookmarkCreate(TarnBookmark* bookmark);
TARNResult TarnWorkspaceBookmarkDestroy(TarnBookmark bookmark);
/// Takes the current layout into the bookmark.
TARNResult TarnWorkspaceBookmarkCapture(TarnBookmark bookmark);
/// `length` bytes of UTF-8 text as `TarnWorkspaceBookmarkCopyText` gives it.
TARNResult TarnWorkspaceBookmarkAssignFromBuffer(TarnBookmark bookmark, const char* text, std::uint32_t length);
/// The bookmark's text, cut to `size` bytes; `length` gets its full length.
TARNResult TarnWorkspaceBookmarkCopyText(TarnBookmark bookmark, char* buffer, std::uint32_t size,
                                         std::uint32_t* length);
/// Replaces the palette layout by the bookmark's: docks, panes and groups are made again and every palette, bar and
/// toolbar is asked back from the host. A damaged text changes nothing.
TARNResult TarnWorkspaceBookmarkRestore(TarnBookmark bookmark);

// Screen modes.
TARNResult TARNGetTargetActivationContext(TarnActivationContext* context);
/// The same call under the name the document utilities use.
inline TARNResult TarnGetTargetActivationContext(TarnActivationContext* context)
{
    return TARNGetTargetActivationContext(context);
}
TARNResult TARNDocumentGetActivationContext(TarnLeafControlRef document, TarnActivationContext* context);
TARNResult TarnActivationContextGetActiveDocument(TarnActivationContext context, TarnLeafControlRef* document);
TARNResult TARNGetScreenMode(TarnActivationContext context, std::int32_t* mode);
TARNResult TARNChangeScreenMode(TarnActivationContext context, std::int32_t mode);
TARNResult TARNChangeLockDocumentFocus(std::uint8_t locked);

// Whole kinds of palettes hidden at once, and the tab groups' suppression bits: bit 0 hides those in edge docks,
// bit 1 those in floating ones.
TARNResult TARNApplicationBarKindChangeIsSuppressed(bool suppressed);
TARNResult TARNApplicationBarKindGetIsSuppressed(bool* suppressed);
TARNResult TARNControlBarKindChangeIsSuppressed(bool suppressed);
TARNResult TARNControlBarKindGetIsSuppressed(bool* suppressed);
TARNResult TARNToolbarKindChangeIsSuppressed(bool suppressed);
TARNResult TARNToolbarKindGetIsSuppressed(bool* suppressed);
TARNResult TARNTabGroupKindChangeSuppressionInfo(std::uint32_t info);
TARNResult TARNTabGroupKindGetSuppressionInfo(std::uint32_t* info);

// The names the frame's own code uses for the same calls.
inline TARNResult TARNGetWorkspaceTarget(TarnControlRef* workspace)
{
    return TarnGetWorkspaceTarget(workspace);
}
inline TARNResult TARNWorkspacePerformLayout()
{
    return TarnWorkspacePerformLayout();
}
inline TARNResult TARNWorkspaceSuspendResumeLayout(bool suspend, bool performLayout)
{
    return TarnWorkspaceSuspendResumeLayout(suspend, performLayout);
}
inline TARNResult TARNWorkspaceBookmarkCreate(TarnBookmark* bookmark)
{
    return TarnWorkspaceBookmarkCreate(bookmark);
}
inline TARNResult TARNWorkspaceBookmarkDestroy(TarnBookmark bookmark)
{
    return TarnWorkspaceBookmarkDestroy(bookmark);
}
inline TARNResult TARNWorkspaceBookmarkSnapshot(TarnBookmark bookmark)
{
    return TarnWorkspaceBookmarkCapture(bookmark);
}
inline TARNResult TARNWorkspaceBookmarkGetBuffer(TarnBookmark bookmark, char* buffer, std::uint32_t size,
                                                 std::uint32_t* length)
{
    return TarnWorkspaceBookmarkCopyText(bookmark, buffer, size, length);
}
inline TARNResult TARNGetLastTargetDisplay(float* left, float* top, float* width, float* height)
{
    return TarnGetLastTargetDisplay(left, top, width, height);
}
