#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/clouddocs/CloudDocActionUtils.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/dialogs/IFileDialogClient.h"
#include "hostlib/document/IDocumentRecovery.h"
#include "hostlib/document/LayoutActionIds.h"
#include "hostlib/object_model/Ids.h"
#include "platform/windows/core/Types.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "host/layout/DocumentWindows.h"

class ApplicationMenus;
class IDataBase;
class FrameMenuBar;
class IDocument;

/// The File menu's document items, and the document windows: one or more for each open document, as tabs in the
/// document area or floating. The front document is the front window's, which Edit > Undo works on; closing a
/// window's tab closes that window, and closing the last one closes its document. Closing a document, or the frame,
/// while work for the document runs in the background warns and waits for it; with changes, it asks first: Save,
/// Don't Save or Cancel.
/// A file that cannot be opened or saved is named in an alert, and the program goes on.
class DocumentMenus {
public:
    // Plug-ins perform these by number: 257 makes a document, 259 opens one, 260 saves and 261 saves as.
    static constexpr ActionID kNewAction{257};
    static constexpr ActionID kOpenAction{259};
    static constexpr ActionID kCloseAction{262};
    static constexpr ActionID kSaveAction{260};
    static constexpr ActionID kSaveAsAction{261};
    static constexpr ActionID kPlaceAction = kPlaceFileAction;
    /// The touch workspace's file menu places by a number of its own; the same place.
    static constexpr ActionID kTouchPlaceAction{113409};
    static constexpr ActionID kCheckAction{30290};
    /// File > Export > PDF: the front document's pages, beside it as "NAME.pdf", written in the background.
    static constexpr ActionID kExportPdfAction{30300};
    /// File > Share...: the share sheet for the front document, which saves it to the cloud first when it is not there.
    static constexpr auto kShareAction = IdFromName<ActionID>("ShareDocumentAction");
    /// The cloud-document picker, to open a cloud document or save the front document to the cloud (by number).
    static constexpr auto kOpenFromCloudAction = IdFromName<ActionID>("OpenFromCloudAction");
    static constexpr auto kSaveToCloudAction = IdFromName<ActionID>("SaveToCloudAction");
    /// Window > Arrange > New Window for "NAME": another window onto the front document.
    static constexpr auto kNewWindowAction = IdFromName<ActionID>("NewWindowAction");
    static constexpr char kExtension[] = ".tysd";

    /// `frame` answers the window over which dialogs open, null while there is none.
    DocumentMenus(ApplicationMenus& application, std::function<HWND()> frame);
    ~DocumentMenus();

    DocumentMenus(const DocumentMenus&) = delete;
    DocumentMenus& operator=(const DocumentMenus&) = delete;

    /// Shows each open document in a window of its own in the frame from now on.
    void ShowIn(HWND frame, FrameMenuBar& bar);
    /// Takes the windows out of the frame, before the frame and its bar go.
    void LeaveFrame();
    /// False, after an alert, when the file cannot be opened.
    bool Open(const TyFile& file);
    /// The same without the alert: why the file cannot be opened, or kSuccess once it is in front.
    ErrorCode OpenQuietly(const TyFile& file);
    /// Gives a document opened from the cloud's copy here its cloud reference and state.
    static void NoteCloudState(IDocument& document);
    /// The front document's Save, asking for a file when it has none: kCancel when the user cancelled.
    ErrorCode SaveFront();
    /// The front document's Save a Copy, to a file that the user chooses.
    ErrorCode SaveACopyOfFront();
    /// Saves the document to the cloud under the target's last part ("Folder>Name"), where it is kept from then on:
    /// its file becomes the cloud's copy here. A failure is told, and leaves the document as it was.
    /// With `copy`, the cloud keeps a copy, and the document stays as it is.
    ErrorCode SaveToCloud(IDocument& document, const std::string& target, bool copy = false);
    /// The menus of the running program; null while there are none.
    [[nodiscard]] static DocumentMenus* Current();
    /// A new document of that many pages, side by side in its spread, shown in front; its pages are where it starts,
    /// no step of its history.
    IDocument* NewDocument(std::int32_t pages);
    /// The host's new-document plug-in, whose views are the new-document dialog's.
    static constexpr PluginID kNewDocumentPlugIn{24833};
    /// Exports the front document's pages to that PDF file in the background; false without a document.
    bool ExportFrontPdf(const std::filesystem::path& target);
    /// Null when no document is open.
    [[nodiscard]] IDocument* Front() const;
    /// Offers to repair a damaged document from its recovery copy, under a name of its own; false when there is no
    /// copy to repair it from.
    bool OfferRepair(const TyFile& damaged);
    /// Null while the frame shows no windows.
    [[nodiscard]] DocumentWindows* Windows() const { return windows_.get(); }
    /// What Edit > Undo works on: the front document, or `fallback` without one.
    [[nodiscard]] UIDRef UndoTarget(const UIDRef& fallback) const;
    /// Asks about each document with changes, last first, naming what the close is for; false when the user cancelled,
    /// and then nothing is closed.
    bool CloseAllAsking(bool quitting = true);
    /// Closes the document whole, with all its windows, once its work and its changes have been asked about; false
    /// when the user kept it open.
    bool CloseAsking(IDocument& document);

private:
    void AddActions();
    /// True when the document is not to close yet: work for it still runs in the background and the user answered
    /// the warning about it before the work ended. False once there is none.
    bool WaitsForBackgroundWork(IDocument& document);
    /// Checks the front document and tells what it found, unless the user cancelled.
    void Check(IDocument& document);
    /// Brings the document's window to the front, once the windows follow the list.
    void ShowFront(IDocument* document);
    /// The document's backup of `kind` did not verify: the user is offered to restore it from the other one.
    void OfferVerifierRecovery(IDocument& document, VerificationKind kind);
    /// The sound file has changes of an earlier run beside it: the user recovers them under a name of their own, gives
    /// them up, or leaves the file closed and the changes where they are. True when the file itself is to open.
    bool AskAboutChangesOfEarlierRun(const TyFile& file, std::optional<TyFile>& recoverFrom);
    /// Restores the copy kept beside `file` as `restored`, opens that and offers to save it under a name of its own;
    /// false, after an alert, when it cannot be restored or opened.
    bool RestoreCopy(const TyFile& file, const TyFile& restored);
    /// Has the plug-in explain a file that cannot be opened, a damaged one going to the recovery service; false for
    /// an error that it does not explain.
    bool ExplainOpenError(const TyFile& file, ErrorCode error);
    /// The same for a document whose file cannot be written: a full disk, a file that cannot be written, a folder
    /// that has gone.
    bool ExplainSaveError(IDocument& document, ErrorCode error);
    /// True when the copy kept of the document's changes shows it damaged: the plug-in offers to repair it from its
    /// file instead, and nothing is saved.
    bool RefuseSavingDamaged(IDocument& document);
    /// Shows the place dialog, and places the text file or the picture chosen there.
    void Place();
    void ExportPdf(IDocument& document, const std::filesystem::path& target);
    bool Save(IDocument& document);
    bool SaveAs(IDocument& document);
    /// Asks where to save the document and saves it there; how that ended.
    CloudDocActionUtils::SaveResult ChooseAndSaveAs(IDocument& document);
    /// Sends a cloud document's saved file up as the cloud's next version; one in conflict asks which to keep first.
    void UploadToCloud(IDocument& document);
    /// The saved file of a document in conflict stays off the cloud's newer version: the user keeps the cloud's
    /// version, which the document then shows, or saves this one as a copy in the cloud, which the document becomes.
    void ResolveConflictOfSaved(IDocument& document);
    void ShowFront();
    /// A new text frame of the file's text in the document, as one step to undo; a file that is not UTF-8 text, or
    /// is too long, is refused with a message.
    void PlaceText(IDocument& document, const std::filesystem::path& file);
    /// A new frame that shows the picture, PNG or JPEG, kept in the document, as one step to undo, and selected; a
    /// file that is no such picture, or is too large, is refused with a message.
    void PlacePicture(IDocument& document, const std::filesystem::path& file);
    /// A film or sound is linked, not copied: the frame names its file, which stays where it is.
    void PlaceMedia(IDocument& document, const std::filesystem::path& file, std::int32_t kind);
    /// Where placed text lands: the first page's top left, inside its margins.
    static constexpr ZqRect kPlacedTextBounds{36, 36, 324, 180};
    void Alert(const std::string& message) const;

    ApplicationMenus& application_;
    std::function<HWND()> frame_;
    FrameMenuBar* bar_ = nullptr;
    /// The save dialog's "Always Save Preview Images" choice, proposed again by the next one.
    bool savePreviews_ = false;
    /// Saves that gave a document its file, counted so that a save dialog can tell whether the picker over it made
    /// one.
    std::uint64_t savesMade_ = 0;
    /// The place dialog's choices, proposed again by the next one.
    PlaceDialogOptions placeOptions_;
    /// While the Place dialog is up, and whether it is asked for again meanwhile.
    bool placing_ = false;
    bool placeAgain_ = false;
    std::unique_ptr<DocumentWindows> windows_;
    /// While File > Check Document runs; it takes the input meanwhile, and a second would run inside it.
    bool checking_ = false;
    /// Hooked into the frame while the view is in it.
};
