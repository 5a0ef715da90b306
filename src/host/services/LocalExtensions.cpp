/*
 * Answers the host's calls about extensions, scripts and the cloud panels on this machine, and
 * records what was asked. The four implementations are added to the utilities boss and hold no
 * data of their own: they read and write the one `LocalExtensions` instance, and the cloud panel
 * calls also go to `LocalCloud`. A command sent to an extension passes to the listener, then into
 * the record, and for the generative panel on to the local request handler. Outcomes such as a
 * failing library or failing scripts are set in that shared state beforehand.
 */
#include "host/services/LocalExtensions.h"

#include "host/links/CloudRelink.h"
#include "host/services/CloudDocumentPicker.h"
#include "host/services/LocalCloud.h"
#include "host/services/LocalGenerativeRequests.h"

#include "hostlib/document/IDocument.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/extensions/IExtensionActivityLog.h"
#include "hostlib/extensions/IScriptMessagingUtils.h"
#include "hostlib/generative/GenerativePanel.h"
#include "hostlib/generative/SDMUsageLoggingManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <string_view>

namespace {

using tessary::pluviawrapper::RequestState;

/// The commands whose payload is the signed-in user's token.
constexpr std::array<std::string_view, 1> kCredentialCommands{"SetAuthTokenForPlugin"};

// The match is exact, case included. A new command that carries a token has to be added to the
// list above, or its payload is recorded in full.
bool CarriesCredential(std::string_view command)
{
    return std::ranges::find(kCredentialCommands, command) != kCredentialCommands.end();
}

LocalExtensions& State()
{
    return LocalExtensions::Instance();
}

/// A script's notes are kept up to this many, the first ones, so that a script that loops on its messages cannot fill
/// the memory.
constexpr std::size_t kMostScriptNotes = 10000;

class LocalExtensionActivity final : public CZqUnknown<IExtensionActivityLog> {
public:
    using CZqUnknown::CZqUnknown;

    void NoteCommand(std::string_view extension, std::string_view command,
                     const std::optional<std::string>& payload) override
    {
        // This copy is what gets recorded; the parameters stay untouched, as the listener and the
        // generative handler still need the full payload.
        ExtensionCommand sent{std::string(extension), std::string(command), payload, std::nullopt};
        // Runs while `sent` still owns its strings, which are moved away below, and gets the
        // payload whole.
        if (State().delivered)
            State().delivered(sent.extension, sent.command, payload);
        if (payload && CarriesCredential(command)) {
            // The length has to be taken before the payload is dropped. A token of 40 characters
            // is recorded with no payload and a withheld length of 40; a command that had nothing
            // withheld keeps an empty optional, which differs from a length of 0.
            sent.withheldLength = payload->size();
            sent.payload.reset();
        }
        // Recorded before the generative request is handled, so the command is in the list by the
        // time the handler runs.
        State().commands.push_back(std::move(sent));
        // The generative panel's image requests are carried out here, in place of its remote service.
        if (extension == kGenAIPanelExtension)
            if (const auto requests = FromApplication<ILocalGenerativeRequests>())
                (void)requests->HandleCommand(command, payload);
    }

    void NoteScript(std::string_view extension, std::string_view kind, const std::string& what) override
    {
        // With 10000 notes held, further ones are dropped silently and the earlier ones stay.
        if (State().scriptNotes.size() < kMostScriptNotes)
            State().scriptNotes.push_back({std::string(extension), std::string(kind), what});
    }

    void NoteProblem(std::string_view line) override
    {
        // The line is printed even when the list below is full; the cap limits just what is kept
        // in memory.
        std::cerr << "tessary: " << line << "\n";
        if (State().problems.size() < kMostScriptNotes)
            State().problems.emplace_back(line);
    }
};

class LocalExtensionLibrary final : public CZqUnknown<IExtensionLibrary> {
public:
    using CZqUnknown::CZqUnknown;

    RequestState GetRequestState() const override { return State().libraryState; }
    bool IsInitialized() const override { return State().libraryInitialized; }

    void Initialize() override
    {
        LocalExtensions& state = State();
        ++state.libraryStarts;
        // `libraryFault` is the outcome chosen in advance, and it is read anew on every start.
        // With the fault "offline" the error becomes "offline", the library stays uninitialized
        // and the state is `kFailed`; once the fault is emptied, another call clears the error and
        // ends in `kCompleted`.
        state.libraryError = state.libraryFault;
        state.libraryInitialized = state.libraryFault.empty();
        state.libraryState = state.libraryInitialized ? RequestState::kCompleted : RequestState::kFailed;
    }
    void Deinitialize() override
    {
        // The error text and the count of starts are left as they were, so they can still be read
        // after the library is shut down.
        State().libraryInitialized = false;
        State().libraryState = RequestState::kNotRequested;
    }

    std::string GetError() const override { return State().libraryError; }
    void LogUsageTrackingEvent(const std::string& name, const std::string& value) override
    {
        State().libraryEvents.emplace_back(name, value);
    }
    void LogEventForPluginList() override { ++State().pluginListReports; }
    void LogExtensionsFromCache() override { ++State().extensionReports; }
    uint32_t GetTokenValidityTime() const override { return State().tokenValidity; }
    void StopRecurTokenCheck() override { State().tokenChecksStopped = true; }
};

class LocalScriptMessaging final : public CZqUnknown<IScriptMessagingUtils> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsAvailable() const override { return State().messagingAvailable; }
    ErrorCode RunScript(const std::string& script) override
    {
        // A refused script is not recorded, so `scripts` lists just those reported as successful.
        // Their text is kept, not run.
        if (State().scriptsFail)
            return kFailure;
        State().scripts.push_back(script);
        return kSuccess;
    }
    int32_t GetStatus() const override { return State().messagingStatus; }
};

class LocalExtensionPanels final : public CZqUnknown<ExtensionPanelUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void SetCloudWorkflowActive(bool active) override
    {
        // Ending the workflow also ends a relink that was under way; starting one has no effect on
        // relinking here.
        State().cloudWorkflowActive = active;
        if (!active)
            CloudRelink::End();
    }
    // The cloud panels' ways in log into the host's one log of usage events.
    void LogUsageEvent(TySDMEvent event) override { SDMUsageLoggingManager::GetInstance().LogUsageEvent(event, true); }

    // The cloud keeps a document under the extension of its own file; an unsaved one has none yet.
    void GetFileExtension(const IZqUnknown* document, ZqString& extension) override
    {
        // Cleared first, so that the early return and a name without an extension both leave an
        // empty string rather than the caller's old value.
        extension = ZqString();
        const InterfacePtr<IDocument> doc(const_cast<IZqUnknown*>(document));
        if (!doc)
            return;
        const ZqString name = doc->GetName();
        const std::int32_t dot = name.LastIndexOfWChar(u'.');
        // The last dot counts, and something must follow it: "Report.final.abc" gives "abc", while
        // "Report." and "Report" give nothing.
        if (dot != ZqString::kNotFound && dot + 1 < name.WCharLength())
            extension = name.Substring(dot + 1);
    }

    void NotePickerActionHandled() override { ++LocalCloud::Instance().pickerActionsHandled; }
    void NoteSaveAbandoned() override { ++LocalCloud::Instance().savesAbandoned; }
    std::int32_t GetVersionLevel(const std::string& path) override
    {
        CloudStore* store = LocalCloud::Instance().Store();
        // An empty path is never looked up. No store, no path and no matching asset all come out
        // as level 0, which a caller cannot tell from an asset whose level is 0.
        const auto asset = store && !path.empty() ? store->FindByPath(TyFile(path)) : std::nullopt;
        return asset ? asset->versionLevel : 0;
    }
    // Goes into the same list as the paths of pending workflows, so the order among them is kept.
    void HandPath(const std::string& path) override { LocalCloud::Instance().handed.push_back({"147718", path, 0}); }

    void GetMediaType(const IZqUnknown* document, ZqString& mediaType) override
    {
        mediaType = ZqString();
        const InterfacePtr<IDocument> doc(document);
        if (!doc)
            return;
        // The store is asked first, by the document's cloud reference. A cloud document that the
        // store does not hold falls through to the session's assets below.
        if (CloudStore* store = LocalCloud::Instance().Store(); store && doc->IsCloudDocument())
            if (const auto asset = store->Find(doc->GetCloudReference())) {
                mediaType = ZqString::Literal(asset->mediaType);
                return;
            }
        const auto& assets = LocalCloud::Instance().assets;
        // Session assets are keyed by title, so the document's current name must match exactly.
        // When neither place knows the document, the media type stays empty.
        const auto found = assets.find(doc->GetName().GetUTF8String());
        if (found != assets.end())
            mediaType = ZqString::Literal(found->second.mediaType);
    }

    // The cloud is the store in the profile: without one there is nowhere to keep documents.
    bool IsCloudFeatureAvailable() override { return LocalCloud::Instance().Store() != nullptr; }

    // The cloud-document picker, where it can be shown; without a display or a host to hear it, the save-as picker
    // saves the front document to the local cloud at once.
    void ShowSurface(const ZqString& name, bool show) override
    {
        // Noted before anything is decided, so requests to hide a surface are listed too, under
        // the same name and without a mark to tell them apart.
        State().surfacesShown.push_back(name.GetUTF8String());
        // The order of the tests matters: the picker is tried just when showing is asked for, and
        // the direct save below is reached when it could not be shown and the surface is the
        // save-as one. Other surfaces then do nothing further.
        if (!show || CloudDocumentPicker::Show(name.GetUTF8String())
            || name.GetUTF8String() != CloudDocumentPicker::kSaveAs)
            return;
        // With no front document there is nothing to save, and the request ends as a note alone.
        const Utils<FrontDocumentUtils> front;
        const InterfacePtr<IDocument> document(front ? front->GetFrontDocument() : nullptr);
        if (document)
            LocalCloud::Instance().SaveToCloud(document->GetName().GetUTF8String());
    }
};

const AddIn kOnUtils{kUtilsBoss,
                     {Implementation<LocalExtensionLibrary>(), Implementation<LocalScriptMessaging>(),
                      Implementation<LocalExtensionPanels>(), Implementation<LocalExtensionActivity>()}};

} // namespace

LocalExtensions& LocalExtensions::Instance()
{
    // Built on the first call and kept until the program ends, so references to it may be held
    // between calls.
    static LocalExtensions extensions;
    return extensions;
}
