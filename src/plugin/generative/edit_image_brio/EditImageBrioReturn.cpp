// The editor's answer: the edited image saved as a new file, put in place of the original, or discarded, and the
// editing files removed. Paths in the answer are the panel's word only: the answer is read from the host's temporary
// folder alone, the original that is replaced is the file the editor was opened on, and only files directly in the
// editing folder are deleted.
#include "plugin/generative/edit_image_brio/EditImageBrioUIUtilsImpl.h"

#include "hostlib/base/CoreFileUtils.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/dialogs/IFileChooser.h"
#include "hostlib/generative/IEditImageFeedback.h"
#include "hostlib/links/ILinkImageFacts.h"
#include "hostlib/links/ILinkUtils.h"
#include "hostlib/links/ILinks.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/StreamUtil.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Unicode.h"
#include "plugin/generative/edit_image_brio/EditImageBrioConfig.h"
#include "plugin/generative/edit_image_brio/EditImageBrioImagePrep.h"
#include "plugin/generative/edit_image_brio/EditImageBrioLaunch.h"
#include "plugin/generative/edit_image_brio/EditImageBrioResult.h"

#include <filesystem>

namespace {

using namespace EditImageBrio;
using namespace EditImageBrioBuckets;

constexpr uint32_t kFeedbackDelay = 5000;
constexpr int32_t kMostPrompts = 3;

std::string PathOf(const URI& uri)
{
    return lumocore::ToUTF8(uri.GetComponent(URI::kPath));
}

/// The file, when it is one that the editor may have written: a regular file below the host's temporary folder.
bool IsReadableEdit(const TyFile& file)
{
    std::error_code error;
    // The overload with an error code does not throw; a file that cannot be examined simply counts
    // as unreadable.
    return !file.IsEmpty() && IsUnderHostTempFolder(file) && std::filesystem::is_regular_file(file.GetPath(), error);
}

uint64_t SizeOf(const TyFile& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file.GetPath(), error);
    // On an error file_size returns the largest possible value, which would land in the "10MB+"
    // bucket, so 0 is returned instead.
    return error ? 0 : size;
}

// The extension comes without its dot and in lower case; callers put the dot in front themselves.
std::string ExtensionOf(const TyFile& file)
{
    return Lower(FileUtils::GetExtension(file).GetUTF8String());
}

/// The name that the save dialog suggests: the edited file's own, or the asset's name that a descriptor carries.
std::string SuggestedName(const TyFile& edited)
{
    const std::string name = edited.GetFileName().GetUTF8String();
    std::string suggested = name;
    for (const char* pair : {"/\"", "\\\""}) {
        const auto at = name.find(pair);
        if (at == std::string::npos)
            continue;
        std::string inner = name.substr(at + 2);
        // The quote has to be cut before the dot is looked for; otherwise the last dot could be
        // one that belongs to the text after the asset's name.
        if (const auto quote = inner.find('"'); quote != std::string::npos)
            inner.erase(quote);
        if (const auto dot = inner.rfind('.'); dot != std::string::npos)
            inner.erase(dot);
        if (!inner.empty())
            suggested = inner + "." + ExtensionOf(edited);
        break;
    }
    return suggested;
}

/// The first of "base.png", "base-2.png", "base-3.png" … that names nothing yet.
TyFile UnusedName(const TyFile& wanted)
{
    const TyFile folder = FileUtils::GetParentDirectory(wanted);
    const std::string base = FileUtils::GetBaseFileName(wanted).GetUTF8String();
    const std::string extension = FileUtils::GetExtension(wanted).GetUTF8String();
    // Counting starts at 2 because the caller has already found the plain name taken. When all
    // numbers up to 9999 are used the result is empty, and ReplaceImage then reports the edit as
    // kept instead of overwriting something.
    for (int number = 2; number < 10000; ++number) {
        const TyFile candidate =
            FileUtils::Join(folder, ZqString::Literal(base + "-" + std::to_string(number)
                                                      + (extension.empty() ? "" : "." + extension)));
        if (!FileUtils::FileExists(candidate))
            return candidate;
    }
    return {};
}

/// The resource's links, asked of the link manager of the image's document.
InterfacePtr<IDocumentLinks> LinkManagerOf(const UIDRef& image)
{
    IDataBase* dataBase = image.GetDataBase();
    // Without a database the reference is built from kInvalidUID; callers test the returned
    // pointer before they use it.
    return InterfacePtr<IDocumentLinks>(UIDRef(dataBase, dataBase ? dataBase->GetRootUID() : kInvalidUID));
}

// Asks the same document root as LinkManagerOf, but for the interface that relinks, embeds and
// updates links.
InterfacePtr<ILinkOperations> RelinkerOf(const UIDRef& image)
{
    IDataBase* dataBase = image.GetDataBase();
    return InterfacePtr<ILinkOperations>(UIDRef(dataBase, dataBase ? dataBase->GetRootUID() : kInvalidUID));
}

/// After a replace or a saved copy, the user may be asked how the editing went: once the prompt's delay has passed,
/// unless the user answered before or was asked three times.
void TriggerFeedback()
{
    if (!FeatureFlagStatus::IsEditImageBrioFeedbackEnabled())
        return;
    const auto state = FromSession<IFeedbackPromptState>();
    if (!state || state->GetSubmitted() || state->GetPromptDue() || state->GetPromptCount() >= kMostPrompts)
        return;
    // Marked as due before the task starts, so that a second save while the prompt is waiting
    // returns at the check above and does not begin the delay again.
    state->SetPromptDue(true);
    if (const auto task = FromSession<IFeedbackIdleTask>()) {
        task->Stop();
        task->Start(kFeedbackDelay);
    }
}

// Goes together with Outcome::kFailed: the alert names the full path, and ApplyEditedImage leaves
// the file there because the outcome is not kDone.
void ReportKeptEdit(const TyFile& edited)
{
    CAlert::ErrorAlert(
        StringUtils::WithParameters(ZqString("kEditBrioEditKept"), {ZqString::Literal(edited.GetPath().string())}));
}

} // namespace

// Runs in a fixed order: read the answer, log that the save dialog is shown, ask the user, save or
// replace, then clean up and forget the launch. The clean-up depends on the outcome, so that an
// edit which could not be copied stays on disk.
void EditImageBrioUIUtilsImpl::ApplyEditedImage(const std::string& text)
{
    EditImageBrioResult result = EditImageBrioResult::Read(text);
    // Text that is not a JSON map is taken as the bare path of the edited image. The other members
    // keep their defaults, so the events then report a count of "0" and a time of "0-1 sec".
    if (!result.decoded) {
        result = {};
        result.tempImagePath = text;
    }
    if (result.tempImagePath.empty())
        return;
    const TyFile edited(result.tempImagePath);
    // Decided once and used for the whole call. When it is false the dialog still appears, but
    // nothing is copied and the named path is not deleted as an edit.
    const bool editExists = IsReadableEdit(edited);

    const std::string size = FileSize(editExists ? SizeOf(edited) : 0);
    const std::string count = EditCount(result.editCount);
    const std::string time = EditTimeBucket(result.editTime);
    // Shared by the three click events, so that they carry the same values as the render event.
    // The captures are references, which works because LogEditImageEvent calls the adder before it
    // returns.
    const auto clickFields = [&](TySDMEvent& event) {
        event.AddSDMData("event.value", "success");
        event.AddSDMData("content.size", size);
        event.AddSDMData("content.extension", count);
        event.AddSDMData("event.count", time);
    };
    LogEditImageEvent("render", "edit-with-brio-save-dialog", [&](TySDMEvent& event) {
        event.AddSDMData("content.size", size);
        event.AddSDMData("content.extension", count);
        event.AddSDMData("event.count", time);
    });

    // The image that the editor was opened on, not whatever is selected now.
    const UIDRef image = EditImageBrioLaunch::CurrentImage();
    const auto launch = EditImageBrioLaunch::Current();
    // Embedded and flattened are what the editor was opened on; the answer's word counts only when nothing was
    // remembered, and then there is no image to replace.
    const bool embedded = launch ? launch->embedded : result.isEmbedded;
    const bool flattened = launch ? launch->flattened : result.isFlattened;
    const auto resource = QueryImageLinkResource(image);
    // An image without a link resource, or a session without ICloudLinkUtils, is treated as not
    // being in the cloud and gets the dialog with three buttons.
    const bool cloud = image && resource && Utils<ICloudLinkUtils>() && IsCloudAsset(resource->GetURI());

    CAlert::Request request;
    request.message = ZqString("kEditBrioSaveImageAs");
    // Buttons are numbered from 1 in the order given. A cloud asset has no replace button, so
    // button 2 means discard here but replace in the other branch; the test for button 2 below
    // therefore also asks for !cloud.
    if (cloud) {
        request.buttons = {ZqString("kEditBrioNewImage"), ZqString("kEditBrioDiscardChanges")};
        request.defaultButton = 1;
        request.cancelButton = 1;
    } else {
        request.buttons = {ZqString("kEditBrioNewImage"),
                           ZqString(embedded ? "kEditBrioReplaceImage" : "kEditBrioReplaceOriginal"),
                           ZqString("kEditBrioDiscardChanges")};
        request.defaultButton = 2;
        request.cancelButton = 1;
    }
    const int32_t button = CAlert::ModalAlert(request).button;

    // Starts as done, so that a discard, which runs neither save nor replace, also lets the edited
    // file be deleted below.
    Outcome outcome = Outcome::kDone;
    if (button == 1) {
        LogEditImageEvent("click", "save-as-copy", clickFields);
        // Embedded and cloud images start the save dialog in the documents folder instead of
        // beside a source file.
        outcome = SaveAsNewImage(edited, editExists, embedded || cloud, image);
    } else if (button == 2 && !cloud) {
        LogEditImageEvent("click", "replace", clickFields);
        // Without a remembered launch an empty file is passed; if ReplaceImage then needs it as
        // the target, it reports the edit as kept.
        if (editExists)
            outcome = ReplaceImage(edited, embedded, flattened, image, launch ? launch->editedFile : TyFile());
    } else {
        LogEditImageEvent("click", "cancel", clickFields);
    }

    // After a failure the user has just been told where the edit lies, so it must not be deleted.
    if (outcome == Outcome::kDone && editExists) {
        FileUtils::DeleteFile(edited);
        // The editing folder goes with its last file.
        if (const TyFile folder = EditTempFolderPath(); FileUtils::IsDirectory(folder))
            (void)CoreFileUtils::DeleteDirectory(folder, false);
    }
    // Two candidates are cleaned up: the original that the answer names and the file remembered
    // from the launch. They may be the same file; the second call then finds no regular file and
    // returns.
    DeleteTemporaryImage(result.originalImagePath, result.isEmbedded, result.isFlattened);
    if (launch)
        DeleteTemporaryImage(launch->editedFile.GetPath().string(), launch->embedded, launch->flattened);
    // Forgetting comes last because the dialog, the replace and the clean-up above all use the
    // remembered launch.
    EditImageBrioLaunch::Forget();
}

// Copies the edited file to a place that the user picks. The document's links are left alone.
// kFailed is returned only when the copy itself fails, after the user has been told where the edit
// remains.
EditImageBrioUIUtilsImpl::Outcome EditImageBrioUIUtilsImpl::SaveAsNewImage(const TyFile& edited, bool editExists,
                                                                           bool toDocuments, const UIDRef& image)
{
    if (!editExists) {
        ASSERT_FAIL("Source file not found");
        return Outcome::kDone;
    }
    const auto chooser = CreateObject<ISaveFileChooser>(kSaveFileChooserBoss);
    if (!chooser) {
        ASSERT_FAIL("Failed to create save dialog");
        return Outcome::kDone;
    }
    const std::string extension = ExtensionOf(edited);
    // The filter offers just the edited file's own type, since the file is copied as it is and not
    // converted. Without an extension the list is empty.
    chooser->AddFilter(ZqString::Literal("Image Files"),
                       extension.empty() ? std::vector<std::string>{} : std::vector<std::string>{"." + extension});
    TyFile folder;
    if (!toDocuments) {
        // Starts beside the linked source when that file can be found on disk; in the other cases
        // the folder stays empty and the documents folder is taken below.
        if (TyFile source; GetSourceImageFile(image, source) == kSuccess && FileUtils::DoesFileExist(source))
            folder = FileUtils::GetParentDirectory(source);
    }
    if (folder.IsEmpty())
        folder = FileUtils::GetAppDocumentFolder();
    chooser->SetFolder(folder.GetPath());
    chooser->SetFileName(ZqString::Literal(SuggestedName(edited)));
    chooser->SetTitle(ZqString("kEditImageBrioAlertString").Translated());
    if (!chooser->ShowDialog())
        return Outcome::kDone;
    if (StreamUtil::CopyFile(edited, chooser->GetChosenFile()) != kSuccess) {
        ReportKeptEdit(edited);
        return Outcome::kFailed;
    }
    TriggerFeedback();
    return Outcome::kDone;
}

// Picks a target file by the kind of image, copies the edit onto it and then brings the document's
// links up to date. An empty target is the common sign that no place was found: it ends in the
// kept-edit alert and kFailed, without a copy.
EditImageBrioUIUtilsImpl::Outcome EditImageBrioUIUtilsImpl::ReplaceImage(const TyFile& edited, bool embedded,
                                                                         bool flattened, const UIDRef& image,
                                                                         const TyFile& launched)
{
    // Embedded pixels have no file to overwrite, so that case goes through the document's links
    // instead. With no image known it falls through to the launched file.
    if (embedded && image)
        return ReplaceEmbeddedImage(edited, image);

    URI uri;
    bool native = false;
    bool utilityCloud = false;
    bool cloud = false;
    if (image) {
        if (const auto resource = QueryImageLinkResource(image)) {
            uri = resource->GetURI();
            native = ContainsNativeExtension(Upper(PathOf(uri)));
            const Utils<ICloudLinkUtils> cloudLinks;
            // Two flags are kept apart: cloud is also true for the URI scheme alone and picks the
            // target, while utilityCloud needs the link utility to agree and decides whether links
            // may be pointed at the new file.
            utilityCloud = cloudLinks && cloudLinks->IsCloudURI(uri);
            cloud = utilityCloud || uri.GetComponent(URI::kScheme) == kCloudScheme;
        }
    }

    TyFile target;
    // A flattened image is not written over its source but goes beside it as a PNG: photo.psd
    // leads to photo.png in the same folder. If that exists and the user wants to keep both, it
    // becomes photo-2.png, or the next free number.
    if (flattened && image && !cloud) {
        if (TyFile source; GetSourceImageFile(image, source) == kSuccess) {
            const std::string name = FileUtils::GetBaseFileName(source).GetUTF8String() + ".png";
            target = FileUtils::Join(FileUtils::GetParentDirectory(source), ZqString::Literal(name));
            if (FileUtils::FileExists(target) && !ConfirmOverwrite(target))
                target = UnusedName(target);
        }
    } else if (image && cloud) {
        target = CloudReplaceTarget(image, uri, flattened, edited);
    } else {
        // The file that the editor was opened on; a path that the answer names is not taken for it.
        target = launched;
    }
    // The empty check has to come first, so that no copy is tried without a target.
    if (target.IsEmpty() || StreamUtil::CopyFile(edited, target) != kSuccess) {
        ReportKeptEdit(edited);
        return Outcome::kFailed;
    }
    // The URI is still empty when there was no image or no link resource, and then there are no
    // links to refresh. Native files and assets known to the cloud utility are relinked to the
    // target; others are only updated.
    if (image && !uri.GetComponent(URI::kScheme).empty())
        RefreshLinks(image, uri, target, native || utilityCloud);
    TriggerFeedback();
    return Outcome::kDone;
}

// Points the link at the edited file and embeds it again, inside one command sequence that can be
// taken back as a whole. Each way out must either abort or end the sequence.
EditImageBrioUIUtilsImpl::Outcome EditImageBrioUIUtilsImpl::ReplaceEmbeddedImage(const TyFile& edited,
                                                                                 const UIDRef& image)
{
    IAbortableCmdSeq* sequence = CmdUtils::BeginAbortableCmdSeq(ZqString::Literal("Replace Edited Image"));
    // Undoes the steps so far and tells the user where the edit is. The returned kFailed keeps
    // ApplyEditedImage from deleting the file that the alert names.
    const auto abort = [&] {
        CmdUtils::AbortCommandSequence(sequence);
        ReportKeptEdit(edited);
        return Outcome::kFailed;
    };
    const Utils<IItemLinkUtils> links;
    const UIDRef link = links ? links->GetLink(image) : UIDRef();
    if (!link || link.GetUID() == kInvalidUID)
        return abort();
    URI uri;
    const Utils<IUriFileConverter> converter;
    if (!converter || converter->FileToURI(edited, uri) != kSuccess)
        return abort();
    const auto relinker = RelinkerOf(image);
    if (!relinker || relinker->RelinkLink(link.GetUID(), uri) != kSuccess)
        return abort();
    if (const auto manager = LinkManagerOf(image); manager)
        if (const InterfacePtr<IItemLink> item(link); item)
            (void)manager->UpdateResource(item->GetResourceUID(), 1);
    // The document keeps the edited pixels itself; without that it would point at a file that goes with the
    // clean-up, so the replace is taken back instead.
    if (!relinker->CanEmbedLink(link.GetUID()))
        return abort();
    if (relinker->EmbedLinks(UIDList(link)) != kSuccess) {
        CAlert::ErrorAlert(ZqString("#ErrorEmbeddingLink"));
        return abort();
    }
    CmdUtils::EndCommandSequence(sequence);
    TriggerFeedback();
    return Outcome::kDone;
}

// Finds a file in the editing folder to receive the edit of a cloud image. Names are tried in
// order: the display name in the URI, the asset name from the cloud unless flattened, and last the
// source's base name. An empty result makes ReplaceImage keep the edit and report it.
TyFile EditImageBrioUIUtilsImpl::CloudReplaceTarget(const UIDRef& image, const URI& uri, bool flattened,
                                                    const TyFile& edited)
{
    TyFile source;
    // The source is required up front, even if the URI turns out to hold a name; without it there
    // is no target.
    if (GetSourceImageFile(image, source) != kSuccess)
        return {};
    const std::string path = PathOf(uri);
    // For a display name of Cat.psd a flattened image gets Cat.png, any other keeps Cat.psd.
    std::string name = flattened ? GetCloudPngName(path) : GetCloudDisplayName(path);
    if (name.empty() && !flattened)
        if (const Utils<ICloudLinkUtils> cloud; cloud)
            (void)cloud->GetAssetName(path, name);
    if (name.empty()) {
        name = FileUtils::GetBaseFileName(source).GetUTF8String();
        const std::string extension = ExtensionOf(edited);
        // A source with the base name Cat gives Cat.png when flattened; otherwise it takes the
        // edited file's extension, or .jpeg when that has none.
        name += flattened ? ".png" : extension.empty() ? ".jpeg" : "." + extension;
    }
    // A name from the cloud or the URI names one file in the editing folder, or none.
    name = EditImageBrioImagePrep::SanitizeName(name);
    if (!IsSingleFileName(name))
        return {};
    const TyFile folder = GetEditTempFolder();
    return folder.IsEmpty() ? TyFile() : FileUtils::Join(folder, ZqString::Literal(name));
}

// Works in one of two modes. In relink mode links are pointed at the target file one by one;
// otherwise they keep their URI and are updated together at the end. Failures are not reported,
// because the copy has already succeeded by then.
void EditImageBrioUIUtilsImpl::RefreshLinks(const UIDRef& image, const URI& uri, const TyFile& target, bool relinkable)
{
    const auto manager = LinkManagerOf(image);
    const auto relinker = RelinkerOf(image);
    if (!manager || !relinker)
        return;
    LinkResourceQuery query;
    query.SetURI(uri);
    // Searching by the exact URI, not by the one image, also reaches other links in the document
    // that use the same resource.
    const std::vector<UID> resources = manager->QueryResources(query, IDocumentLinks::kExactURI);
    if (resources.empty())
        return;
    URI targetURI;
    bool relinkMode = false;
    if (relinkable)
        if (const Utils<IUriFileConverter> converter; converter)
            relinkMode = converter->FileToURI(target, targetURI) == kSuccess;

    UIDList collected(image.GetDataBase());
    for (const UID resource : resources) {
        // The links are held in a local list, so relinking one of them does not disturb the loop.
        const UIDList links = manager->GetLinksOfResource(resource, true);
        for (const UID link : links) {
            if (!relinkMode) {
                collected.Append(link);
                continue;
            }
            if (relinker->RelinkLink(link, targetURI) == kSuccess)
                if (const InterfacePtr<IItemLink> item(UIDRef(image.GetDataBase(), link)); item)
                    (void)manager->UpdateResource(item->GetResourceUID(), 1);
        }
        // In update mode the resource is refreshed before its links are updated after the loop; in
        // relink mode this was done for the resource of each relinked link.
        if (!relinkMode)
            (void)manager->UpdateResource(resource, 1);
    }
    if (!collected.IsEmpty())
        (void)relinker->UpdateLinks(collected, 1);
}

bool EditImageBrioUIUtilsImpl::ConfirmOverwrite(const TyFile& target)
{
    CAlert::Request request;
    request.kind = CAlert::Kind::kQuestion;
    request.message = StringUtils::WithParameters(ZqString("kEditBrioExistsBeside"),
                                                  {ZqString::Literal(target.GetFileName().GetUTF8String())});
    request.buttons = {ZqString("kEditBrioReplaceExisting"), ZqString("kEditBrioKeepBoth")};
    // Keeping both is the default and also the answer on cancel, so the existing file is
    // overwritten only when the user picks button 1.
    request.defaultButton = 2;
    request.cancelButton = 2;
    return CAlert::ModalAlert(request).button == 1;
}

// Handles an editor that was closed: logs how the session ended and removes the files it was
// opened on. Unlike ApplyEditedImage it shows no save dialog and does not touch tempImagePath.
void EditImageBrioUIUtilsImpl::HandleEditorClosed(const std::string& text)
{
    const EditImageBrioResult result = EditImageBrioResult::Read(text);
    if (!result.decoded) {
        ASSERT_FAIL("Failed to parse panel data");
        return;
    }
    const std::string status = CloseStatus(result.endReason);
    const std::string time = EditTimeBucket(result.editTime);
    LogEditImageEvent("edit", "edit-with-brio-dialog", [&](TySDMEvent& event) {
        event.AddSDMData("event.value", status);
        event.AddSDMData("event.count", time);
        if (!result.endReason.empty())
            event.AddSDMData("content.action", result.endReason);
    });
    DeleteTemporaryImage(result.originalImagePath, result.isEmbedded, result.isFlattened);
    if (const auto launch = EditImageBrioLaunch::Current())
        DeleteTemporaryImage(launch->editedFile.GetPath().string(), launch->embedded, launch->flattened);
    EditImageBrioLaunch::Forget();
}

// Called with paths from the answer as well as from the launch, so it decides by itself whether
// the file may go. A path that fails a check is silently left alone.
void EditImageBrioUIUtilsImpl::DeleteTemporaryImage(const std::string& path, bool embedded, bool flattened)
{
    if (path.empty())
        return;
    // With both flags false the path is normally the user's own linked file, such as
    // /photos/cat.jpg. It is passed on only if it contains the editing folder's name, and even
    // then the folder check below has the last word.
    if (!embedded && !flattened && path.find(kTempFolderName) == std::string::npos)
        return;
    // Whatever the path says, only a file directly in the editing folder goes, and then the folder once empty.
    const TyFile file(path);
    if (!IsDirectlyInEditTempFolder(file))
        return;
    std::error_code error;
    // symlink_status looks at the entry itself and does not follow a link, so a symbolic link in
    // the folder is not deleted. A missing file or an error also ends here.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file.GetPath(), error)))
        return;
    FileUtils::DeleteFile(file);
    const TyFile folder = EditTempFolderPath();
    if (FileUtils::IsDirectory(folder))
        (void)CoreFileUtils::DeleteDirectory(folder, false);
}
