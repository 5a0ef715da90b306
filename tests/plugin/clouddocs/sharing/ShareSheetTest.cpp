/*
 * The tests drive the share sheet's script API (`host.promise`, `host.info`, `host.action`) from a
 * script thread and check what comes back and what the local services recorded. A test first sets
 * up the front document, the cloud or review entry and the mode, then runs a script. Answers
 * return as texts through `report`, while effects on the host are read from the `Local...`
 * singletons. The test thread has to keep turning the main loop while the script runs, because the
 * host's work is done there. The singletons outlive each test, so the fixture clears them on the
 * way out.
 */
#include "host/services/LocalCloud.h"
#include "host/services/LocalExtensions.h"
#include "host/services/LocalIdentity.h"
#include "host/services/LocalReview.h"
#include "host/services/LocalSharing.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/Sha256.h"
#include "hostlib/clouddocs/CloudServiceSettings.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/generative/SDMUsageLoggingManager.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/js/Context.h"
#include "platform/js/NativeFunction.h"
#include "platform/lumo/core/Configuration.h"
#include "platform/zek/host/HostObject.h"
#include "platform/zek/host/ShareSheetHostAPIProvider.h"
#include "plugin/extensions/client/api/IZekClientHelper.h"
#include "plugin/extensions/client/api/MainThreadHandOff.h"
#include "plugin/shell/FrontisPlugin.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"
#include "tests/plugin/clouddocs/FrontDocumentOnly.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <atomic>

namespace {

// The session holds 1027 here while a save started in "share" mode is under way and 1028 for one
// started in "artifact" mode. Once the flow has ended the value is 0, not removed.
constexpr TessarySessionDataStoreKeyType kShareSaveReasonKey{71};
// With 1 stored under this key an `inviteSent` event no longer reaches the listeners.
constexpr TessarySessionDataStoreKeyType kSuppressPanelEventsKey{47};
// The media type decides, together with the mode, which shape the answers take. A document that is
// in neither of these forms is reported as "application/x-tessary".
constexpr const char* kLiveMediaType = "document/vnd.corvane.tessary.live+rhm";
constexpr const char* kCloudMediaType = "document/vnd.corvane.tessary+rhm";

using front_document_scene::TheDocument;
using front_document_scene::TheFront;

// The state belongs to the whole process and the destructor of `ShareSheetTest` does not put it
// back, so a test that passes true has to pass false before it ends.
void QuitApplication(bool quitting)
{
    using lumocore::appstatemanager::State;
    lumocore::appstatemanager::SetState(quitting ? State::kWillTerminate : State::kRunning);
}

/// The share sheet's script calls the client host API through `host`, against the local services. What its
/// promises settle with reaches the test through `report(text)`.
class ShareSheetTest : public front_document_scene::MainLoopScriptFixture {
protected:
    // The members are already built when this body runs, so `context_` can supply the session. The
    // two settings blocks use different origins so that a test can tell from a link which
    // environment was chosen. The signed-in user is "guid-1", which the owner and sign-in tests
    // rely on.
    ShareSheetTest()
    {
        GetPlugIn()->LoadFactories(kFrontisPluginID, &context_->Session());
        FileUtils::SetProfileFolder(TyFile(profile_.Path()));
        TheDocument() = CreateObject<IDocument>(kDocumentBoss);
        CloudServiceSettings settings;
        settings.production = {"https://store.example", "https://app.example", "", ""};
        settings.staging = {"https://store-stage.example", "https://app-stage.example", "", ""};
        SetCloudServiceSettings(settings);
        LocalIdentity::Instance().SignIn("guid-1", "token-1");
        helper_ = FromApplication<IZekClientHelper>();
        if (helper_)
            helper_->Init();
        // The qualifier is needed: this class has its own `context_`, an `ExecutionContext`, which
        // hides the script context of the same name in the base.
        InstallReport(ScriptFixture::context_);
    }

    // The helper and the document are let go first, while the execution context still exists,
    // since members are destroyed only after this body. The rest clears state that lives in
    // singletons and would otherwise be seen by the next test. A test that fills another such
    // store has to add its reset here.
    ~ShareSheetTest() override
    {
        helper_.reset();
        TheDocument().reset();
        TheFront() = {};
        LocalIdentity::Instance().Reset();
        LocalCloud::Instance().Reset();
        LocalReview::Instance().Reset();
        LocalSharing::Instance().Reset();
        LocalExtensions::Instance().surfacesShown.clear();
        SDMUsageLoggingManager::GetInstance().Clear();
        TessarySessionDataManager::GetInstance().Remove(kShareSaveReasonKey);
        TessarySessionDataManager::GetInstance().Remove(kSuppressPanelEventsKey);
        SetCloudServiceSettings({});
    }

    /// `report(text)` in the script hands the text to the test and wakes the main loop.
    void InstallReport(const std::shared_ptr<selk::seal_napi::Context>& context)
    {
        // The function is made on the script thread because it touches the script's globals. The
        // inner lambda takes only `this`: had it captured `context` as well, the context's own
        // global would keep it alive, and a test could not make a panel go away by dropping its
        // pointer.
        OnScript([this, context] {
            const JSContextRef ref = context->Script().Get();
            context->Script().Global().SetProperty("report",
                                                   js::MakeFunction(ref, "report", [this](const js::CallInfo& call) {
                                                       {
                                                           // The lock ends before the loop is woken, so the
                                                           // main thread does not run into a held mutex when it
                                                           // looks at the reports.
                                                           const std::lock_guard lock(reportsMutex_);
                                                           reports_.push_back(call.Argument(0).ToString());
                                                       }
                                                       // The task is empty on purpose. It only wakes the
                                                       // loop so that the condition given to `RunUntil` is
                                                       // looked at again.
                                                       loop_->Post([] {}, 0);
                                                       return js::Value();
                                                   }));
        });
    }

    /// Starts the script on its thread and turns the main loop until it has reported `count` texts in all.
    std::vector<std::string> RunUntilReported(const std::string& source, std::size_t count = 1)
    {
        // The script is started without waiting for it, since host calls may need the main loop,
        // which this thread turns below. Waiting here instead would leave both sides stuck.
        // `source` is captured by value because the lambda runs on another thread.
        auto ran = thread_.Call([this, source] {
            ScriptFixture::context_->Script().Evaluate(source, "sharesheet.js");
            loop_->Post([] {}, 0);
        });
        // `count` is the total since the test began, not the number of new texts. If it is not
        // reached the test is marked as failed but goes on, and the caller gets whatever has
        // arrived.
        EXPECT_TRUE(loop_->RunUntil([&] { return Reports().size() >= count; }));
        // A report can arrive before `Evaluate` has returned, so the loop is turned until the
        // script call itself has finished too.
        loop_->RunUntil([&] { return ran.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        return Reports();
    }

    /// The text that the promise of `call` settled with, "resolved " or "rejected " first.
    std::string Settled(const std::string& call)
    {
        // The number of texts so far is the index of the one this call will add. With two reports
        // present, it waits for a third and returns `reports[2]`. `call` must be an expression
        // that yields a promise, as `.then` is put straight after it. Strings are passed on as
        // they are, so an empty one gives "resolved " with the trailing space, and other values go
        // through JSON.
        const std::size_t before = Reports().size();
        const auto reports =
            RunUntilReported(call
                                 + ".then(v => report('resolved ' + (typeof v === 'string' ? v : JSON.stringify(v))),"
                                   " e => report('rejected ' + e))",
                             before + 1);
        // If the promise never settled, there is no element at `before`. "nothing" then shows up
        // in the failed comparison instead of an access past the end.
        return reports.size() > before ? reports[before] : std::string("nothing");
    }

    // Hands out a copy made under the lock, because the script thread may append while the test
    // reads.
    std::vector<std::string> Reports()
    {
        const std::lock_guard lock(reportsMutex_);
        return reports_;
    }

    // The title is also the key under which `LocalCloud` and `LocalReview` hold the document.
    // Without an entry under that title, the document counts as a local one. The mode stays until
    // another call or a host action changes it.
    static void Show(const std::string& title, const std::string& mode)
    {
        TheFront().title = title;
        LocalSharing::Instance().mode = mode;
    }

    // Replaces any asset already stored under the title. The team fields stay at their defaults,
    // so a test that needs them sets them after this call.
    static void PutInCloud(const std::string& title, const std::string& id, const std::string& mediaType)
    {
        LocalCloud::Asset asset;
        asset.id = id;
        asset.fileName = title;
        asset.mediaType = mediaType;
        LocalCloud::Instance().assets[title] = asset;
    }

    TempFolder profile_;
    // Declared before `helper_`, so it is destroyed after it.
    std::unique_ptr<ExecutionContext> context_ = std::make_unique<ExecutionContext>();
    InterfacePtr<IZekClientHelper> helper_;
    // Guards `reports_`, which the script thread writes and the test thread reads.
    std::mutex reportsMutex_;
    std::vector<std::string> reports_;
};

TEST_F(ShareSheetTest, SharingACloudFileGivesItsNameWithoutTheLastExtensionAndItsStorageLink)
{
    // An asset id keeps its ":" and "/" as they are.
    PutInCloud("Brochure.v2.tysd", "urn:aaid:sc:US:6f2a/b7", kCloudMediaType);
    // These two fields come back as the `team` member. A document without them gives an empty
    // `team` object.
    LocalCloud::Instance().assets["Brochure.v2.tysd"].teamId = "team:9";
    LocalCloud::Instance().assets["Brochure.v2.tysd"].teamName = "Studio";
    Show("Brochure.v2.tysd", "share");

    // The answer is compared as one text, so a member that is added, dropped or moved fails the
    // test. The link is the storage origin, "/id/" and the asset id, and the name loses only what
    // follows the last dot.
    EXPECT_EQ(Settled("host.promise(1)"),
              R"(resolved {"id":"urn:aaid:sc:US:6f2a/b7","name":"Brochure.v2","assetId":"urn:aaid:sc:US:6f2a/b7",)"
              R"("resourceId":"https://store.example/id/urn:aaid:sc:US:6f2a/b7",)"
              R"("mimeType":"document/vnd.corvane.tessary+rhm","isSaving":false,)"
              R"("roles":[{"label":"EDIT_SHARE","role":"EDIT_SHARE"}],)"
              R"("emailNotification":{"sharing":{"viewer":"nb_collab_ty_document_invite_notification",)"
              R"("editor":"nb_collab_ty_document_invite_notification"},)"
              R"("acceptance":{"viewer":"nb_collab_invite_v2_editor","editor":"nb_collab_invite_v2_viewer"},)"
              R"("accessRequest":{"create":"nb_collab_clouddoc_request_access",)"
              R"("grant":"nb_collab_clouddoc_request_granted","reject":"nb_collab_clouddoc_request_denied"}},)"
              R"("canComment":false,"team":{"assetId":"team:9","name":"Studio"}})");

    // The environment is asked at each record: in staging the link starts with the staging origin.
    LocalIdentity::Instance().staging = true;
    EXPECT_THAT(Settled("host.promise(1).then(v => v.resourceId)"),
                "resolved https://store-stage.example/id/urn:aaid:sc:US:6f2a/b7");
}

TEST_F(ShareSheetTest, TheObjectsCarryTheMembersOfTheModeAndMediaType)
{
    // The mode alone does not choose the shape. "inviteToEditCopy" gives `roles` and `targetUrl`
    // only with the live media type; with the cloud type it gives the same asset members as
    // "artifact", which carry `documentId` instead.
    struct Case {
        const char* mode;
        const char* mediaType;
        const char* asset;
        const char* configurationTail;
        const char* invite;
    };
    // In the configuration, `showSwitchFooter` appears in the three rows with the cloud type.
    // `enableLCE` appears for the live type and for "inviteToEditCopy" with either type.
    // `readOnlyLinkAccess` and `showFullWidthCopyButton` need both that mode and the live type.
    const Case cases[] = {
        {"share", kCloudMediaType,
         "id,name,assetId,resourceId,mimeType,isSaving,roles,emailNotification,canComment,team",
         "showSwitchFooter,showSettingsButton,showInteractiveElementsWarning",
         "allowRemoveAll,availableRoles,inviteEnabled,disableOrgAccess,disableLinkAccess"},
        {"inviteToEditCopy", kLiveMediaType,
         "id,name,assetId,resourceId,mimeType,isSaving,roles,emailNotification,canComment,targetUrl,team",
         "showSettingsButton,showInteractiveElementsWarning,enableLCE,showFullWidthCopyButton",
         "allowRemoveAll,availableRoles,inviteEnabled,disableOrgAccess,disableLinkAccess,readOnlyLinkAccess"},
        {"artifact", kLiveMediaType, "id,assetId,name,documentId,mimeType,isSaving,isShareForReviewDisabled,team",
         "showSettingsButton,showInteractiveElementsWarning,enableLCE",
         "allowRemoveAll,availableRoles,inviteEnabled,disableOrgAccess,disableLinkAccess"},
        {"inviteToEditCopy", kCloudMediaType,
         "id,assetId,name,documentId,mimeType,isSaving,isShareForReviewDisabled,team",
         "showSwitchFooter,showSettingsButton,enableLCE",
         "allowRemoveAll,availableRoles,inviteEnabled,disableOrgAccess,disableLinkAccess"},
        {"artifact", kCloudMediaType, "id,assetId,name,documentId,mimeType,isSaving,isShareForReviewDisabled,team",
         "showSwitchFooter,showSettingsButton,showInteractiveElementsWarning",
         "allowRemoveAll,availableRoles,inviteEnabled,disableOrgAccess,disableLinkAccess"},
    };
    PutInCloud("Flyer.tysd", "urn:aaid:sc:EU:1", kCloudMediaType);
    for (const Case& item : cases) {
        SCOPED_TRACE(std::string(item.mode) + " " + item.mediaType);
        // One asset is given a new type on each pass, so the rows differ only in mode and media
        // type.
        LocalCloud::Instance().assets["Flyer.tysd"].mediaType = item.mediaType;
        Show("Flyer.tysd", item.mode);
        // `Object.keys` lists string members in the order they were added, so the order in which
        // the host builds the object is checked along with the names.
        EXPECT_EQ(Settled("host.promise(1).then(v => Object.keys(v).join())"), std::string("resolved ") + item.asset);
        EXPECT_THAT(Settled("host.promise(2).then(v => Object.keys(v).join())"),
                    testing::EndsWith(std::string("showCloseButton,") + item.configurationTail));
        EXPECT_EQ(Settled("host.promise(4).then(v => Object.keys(v).join())"), std::string("resolved ") + item.invite);
    }
}

TEST_F(ShareSheetTest, ACopyOfALiveDocumentGetsItsWebLinkAndTheEditorsRole)
{
    // Both links end in the same id, but `targetUrl` starts with the app origin whereas
    // `resourceId` starts with the storage origin.
    PutInCloud("Live.tysd", "urn:aaid:sc:US:42", kLiveMediaType);
    Show("Live.tysd", "inviteToEditCopy");
    EXPECT_EQ(Settled("host.promise(1).then(v => [v.targetUrl, JSON.stringify(v.roles),"
                      " v.emailNotification.sharing.editor, v.canComment].join(' '))"),
              R"(resolved https://app.example/id/urn:aaid:sc:US:42 [{"label":"EDIT_COPY","role":"EDIT"}] )"
              "nb_collab_tycopycollab_invite_notification_v2 true");
    // `openedDialog` is "share" here although the mode is "inviteToEditCopy", so it is not a plain
    // copy of the mode.
    EXPECT_EQ(Settled("host.promise(2).then(v => [v.openedDialog, v.enableLCE, v.showFullWidthCopyButton].join())"),
              "resolved share,true,true");
    EXPECT_EQ(Settled("host.promise(4).then(v => v.readOnlyLinkAccess)"), "resolved true");
}

TEST_F(ShareSheetTest, ALocalDocumentSharedForReviewIsNamedByItsReviewIdAndHasNoLinks)
{
    // Only the review service knows this title, so the asset ids stay empty and `documentId` comes
    // from `reviewDocumentId`. The name keeps its extension here, unlike that of a shared cloud
    // file.
    LocalReview::Instance().documents["Poster.tysd"].reviewDocumentId = "review-7";
    Show("Poster.tysd", "artifact");
    EXPECT_EQ(Settled("host.promise(1)"),
              R"(resolved {"id":"","assetId":"","name":"Poster.tysd","documentId":"review-7",)"
              R"("mimeType":"application/x-tessary","isSaving":false,"isShareForReviewDisabled":false,"team":{}})");
    EXPECT_EQ(Settled("host.promise(0)"),
              R"(resolved {"name":"","assetId":"","sourceId":"review-7","modifiedDate":"","status":"success",)"
              R"("id":"","reviewType":"artifact"})");
    EXPECT_EQ(Settled("host.promise(4).then(v => v.disableOrgAccess)"), "resolved true");

    // Without a document there is nothing to share, and the artifact says so.
    TheFront() = {};
    EXPECT_EQ(Settled("host.promise(0).then(v => v.status + ':' + v.sourceId)"), "resolved failure:");
}

TEST_F(ShareSheetTest, TheOwnerCheckAcceptsTheDigestOfTheGuidOrOfTheAuthenticationId)
{
    // The user counts as the owner when the stored digest equals the SHA-256 of either id. The two
    // ids differ, so each of the first two cases can match by one of them only.
    LocalIdentity::Instance().authenticationId = "auth-1";
    LocalReview::Instance().documents["Owned.tysd"].assetId = "urn:aaid:sc:US:5";
    Show("Owned.tysd", "share");
    struct Case {
        std::string digest;
        const char* notAuthorized;
    };
    for (const Case& item :
         {Case{sha256("guid-1"), "false"}, Case{sha256("auth-1"), "false"}, Case{sha256("someone else"), "true"}}) {
        LocalReview::Instance().documents["Owned.tysd"].ownerDigest = item.digest;
        EXPECT_EQ(Settled("host.promise(2).then(v => v.userNotAuthorized)"),
                  std::string("resolved ") + item.notAuthorized);
    }
    // Signed out, the user owns nothing.
    LocalIdentity::Instance().userId.clear();
    // The loop left the digest of "someone else" behind, which would be refused anyway. With the
    // digest of "guid-1" back in place, the refusal has to come from the cleared user id.
    LocalReview::Instance().documents["Owned.tysd"].ownerDigest = sha256("guid-1");
    EXPECT_EQ(Settled("host.promise(2).then(v => v.userNotAuthorized)"), "resolved true");
}

TEST_F(ShareSheetTest, TheSignInPromisesRejectWhileNobodyIsSignedIn)
{
    // The token differs from the "token-1" given at sign-in, so the answers show that the service
    // token stored under 11 is used, with "Bearer " put before it.
    LocalIdentity::Instance().serviceTokens[11] = "token-11";
    EXPECT_EQ(Settled("host.promise(3)"), R"(resolved {"token":"Bearer token-11","id":"guid-1"})");
    EXPECT_EQ(Settled("host.promise(6)"), "resolved Bearer token-11");

    // Only the user id is cleared. The service token is still there, so a token alone is not
    // enough for these promises to resolve.
    LocalIdentity::Instance().userId.clear();
    EXPECT_THAT(Settled("host.promise(3)"), testing::StartsWith("rejected"));
    EXPECT_THAT(Settled("host.promise(6)"), testing::StartsWith("rejected"));
}

TEST_F(ShareSheetTest, AQuitWhileWaitingGivesTheRecordsDefaults)
{
    // `Settled` cannot be used in this test: it turns the main loop, and the question would then
    // be answered in the normal way. `Run` is used instead, and the result is kept in a global of
    // the script.
    Show("Flyer.tysd", "share");
    // The main loop does not turn while the script waits, and the application quits meanwhile.
    QuitApplication(true);
    EXPECT_EQ(Run("globalThis.asset = null; host.promise(1).then(v => asset = v); 'asked'"), "asked");
    // The converter's questions find the main loop idle too and read no mode: the object is the last variant's.
    std::string seen;
    // The promise settles at some later moment, so the global is polled. The script gives an empty
    // text while `asset` is still null, and fifty tries bound the wait.
    for (int tries = 0; tries < 50 && seen.empty(); ++tries)
        seen = Run("asset ? [asset.mimeType, asset.canComment, asset.id, 'roles' in asset].join() : ''");
    QuitApplication(false);
    // `join` writes undefined as an empty text, so the two gaps in the middle stand for a missing
    // `canComment` and an empty `id`. Together with the absent `roles` this is the review shape,
    // although the mode was set to "share".
    EXPECT_EQ(seen, "application/x-tessary,,,false");
}

TEST_F(ShareSheetTest, InvitingALocalDocumentSavesItToTheCloudFirstAndThenResumesSharing)
{
    Show("Invite.tysd", "share");
    // Makes sure the document starts out as local. If it were in the cloud already, the save that
    // the rest of the test follows would not be needed.
    ASSERT_EQ(Settled("host.promise(1).then(v => [v.isSaving, v.resourceId === ''].join())"), "resolved false,true");

    // The request only posts the flow; the main loop runs it below, one call at a time.
    Run("host.info(12, JSON.stringify({enableLCE: false}))");
    // The save-as picker shows, and the session holds why, until the save has ended.
    ASSERT_TRUE(loop_->RunUntil([] { return !LocalCloud::Instance().savedToCloud.empty(); }));
    // This is the moment between the upload and the end of the flow: the reason is still held, and
    // the sheet has been closed once but not opened again. Turning the loop further before these
    // checks could miss that state.
    EXPECT_EQ(GetSessionIntValue(kShareSaveReasonKey), 1027);
    EXPECT_THAT(LocalExtensions::Instance().surfacesShown, testing::ElementsAre("saveAsDocumentPicker"));
    EXPECT_EQ(LocalSharing::Instance().sheetClosings, 1);
    EXPECT_EQ(LocalSharing::Instance().sheetOpenings, 0);

    // The reopened sheet marks the end of the flow. The default of -1 in the next check tells a
    // stored 0 from a value that is not there.
    ASSERT_TRUE(loop_->RunUntil([] { return LocalSharing::Instance().sheetOpenings == 1; }));
    EXPECT_EQ(GetSessionIntValue(kShareSaveReasonKey, -1), 0);
    // Each event is reduced to its workflow and the value of its first data entry, for example
    // "save-to-cloud=save". `at(0)` throws if an event has no data.
    std::vector<std::string> events;
    for (const TySDMEvent& event : SDMUsageLoggingManager::GetInstance().Events())
        events.push_back(event.GetWorkflow() + "=" + event.GetData().at(0).second);
    EXPECT_THAT(events, testing::ElementsAre("invite-to-edit=continue", "save-to-cloud=save"));
    EXPECT_THAT(LocalSharing::Instance().steps, testing::Contains("prepare-save"));

    // The sheet, open again, finds the document in the cloud.
    EXPECT_THAT(Settled("host.promise(1).then(v => [v.isSaving, v.name, v.resourceId].join())"),
                testing::StartsWith("resolved false,Invite,https://store.example/id/urn:aaid:sc:local:"));
}

TEST_F(ShareSheetTest, AnInviteSentReachesEveryListenerOfTheShareSheetsCallback)
{
    // The provider is shared by the whole process and may still hold listeners of earlier tests,
    // so the counts below are compared with `before` and not with fixed numbers.
    const auto provider = lumozekhost::ShareSheetHostAPIProvider::Instance();
    // A second panel, and a third that goes before the invitations are sent.
    auto second = OnScript([this] {
        auto context = selk::seal_napi::Context::Create(thread_.MakeContext("com.example.second"), thread_.Poster());
        zek::InstallHostObject(context);
        return context;
    });
    auto third = OnScript([this] {
        auto context = selk::seal_napi::Context::Create(thread_.MakeContext("com.example.third"), thread_.Poster());
        zek::InstallHostObject(context);
        return context;
    });
    // The constructor installed `report` only in the first context, and each context has its own
    // globals.
    InstallReport(second);
    InstallReport(third);
    const std::size_t before = provider->CountListeners("SHARESHEETCALLBACK");
    // The pairs hold copies of the context pointers only until the loop ends, so dropping `third`
    // afterwards is not held up by them. The lambda makes its own copies of the pair's parts under
    // new names.
    for (const auto& [context, name] :
         {std::pair{ScriptFixture::context_, "first"}, std::pair{second, "second"}, std::pair{third, "third"}})
        OnScript([&, context = context, name = std::string(name)] {
            context->Script().Evaluate("host.addCallback('SHARESHEETCALLBACK', m => report('" + name + " ' + m))",
                                       "sharesheet.js");
        });
    ASSERT_EQ(provider->CountListeners("SHARESHEETCALLBACK"), before + 3);
    // Dropping the context does not take its listener out at once; the entry goes when the next
    // event is sent.
    OnScript([&] { third.reset(); });

    Show("Flyer.tysd", "share");
    Run("host.info(5)");
    ASSERT_TRUE(loop_->RunUntil([&] { return Reports().size() >= 2; }));
    // The order in which the listeners are called is not fixed here, only that each remaining
    // panel hears the event once.
    EXPECT_THAT(Reports(), testing::UnorderedElementsAre(R"(first {"callback":"inviteSent"})",
                                                         R"(second {"callback":"inviteSent"})"));
    EXPECT_TRUE(LocalSharing::Instance().invitesSent);
    // The panel that went is dropped at the emit; those whose contexts closed before are dropped with it.
    EXPECT_LE(provider->CountListeners("SHARESHEETCALLBACK"), 2u);

    // While panel events are held back, nothing is sent.
    TessarySessionDataManager::GetInstance().Insert(kSuppressPanelEventsKey, std::int16_t{1});
    Run("host.info(5)");
    Settle();
    // `Settle` gave a wrongly sent event the chance to arrive, so an unchanged count means that
    // none was sent.
    EXPECT_EQ(Reports().size(), 2u);
    // Released on the script thread, where the context was made.
    OnScript([&] { second.reset(); });
}

TEST_F(ShareSheetTest, InviteResultsOfAnyShapeHandOverOnlyWhatTheyHold)
{
    PutInCloud("Flyer.tysd", "urn:aaid:sc:US:1", kCloudMediaType);
    Show("Flyer.tysd", "share");
    struct Case {
        const char* argument;
        std::vector<std::string> invited;
        std::vector<std::string> notInvited;
    };
    // In the first row a numeric 201 with a text address counts as invited, and any other number
    // as not invited, so 409 and even 1e12 go to the second list. Entries without a status, with
    // "201" as text, with a number as address or that are plain strings are left out. The other
    // rows have no usable list: wrong type, text that is not JSON, an object instead of text, and
    // no argument.
    const Case cases[] = {
        // Addresses are handed over as the service gave them, spaces, empty text and all.
        {R"('{"recipients":[{"statusCode":201,"email":"a@example.com"},{"statusCode":409,"email":"b c@x"},)"
         R"({"email":"nostatus@x"},"plain",{"statusCode":201,"email":""},{"statusCode":"201","email":"s@x"},)"
         R"({"statusCode":201,"email":7},{"statusCode":1e12,"email":"huge@x"}]}')",
         {"a@example.com", ""},
         {"b c@x", "huge@x"}},
        {R"('{"recipients":{"statusCode":201}}')", {}, {}},
        {"'not json'", {}, {}},
        {"{recipients: []}", {}, {}},
        {"", {}, {}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.argument);
        // "old" marks what the host knew before, so a list left alone can be told from one
        // replaced by an empty list.
        LocalSharing::Instance().invited = {"old"};
        LocalSharing::Instance().notInvited = {"old"};
        LocalSharing::Instance().messages.clear();
        // An empty `argument` leaves out the comma too, which makes the call `host.info(3)` with
        // no second argument.
        Run(std::string("host.info(3") + (*item.argument ? ", " : "") + item.argument + ")");
        Settle();
        // The host is told in every case; only a non-empty list replaces what it knew.
        EXPECT_THAT(LocalSharing::Instance().messages, testing::ElementsAre("reconfigureShareStatus"));
        EXPECT_EQ(LocalSharing::Instance().invited,
                  item.invited.empty() ? std::vector<std::string>{"old"} : item.invited);
        EXPECT_EQ(LocalSharing::Instance().notInvited,
                  item.notInvited.empty() ? std::vector<std::string>{"old"} : item.notInvited);
    }
    // At least one refresh for each of the five cases, including those whose text could not be
    // read.
    EXPECT_GE(LocalCloud::Instance().assetRefreshes, 5);
}

TEST_F(ShareSheetTest, TheSheetsRequestsReachTheHostOnlyWithTheValuesTheyNeed)
{
    Show("Flyer.tysd", "share");
    // Calls 13, 14, 15 and 16 pass their text on with the numbers 0, 2, 1 and 3. The last three
    // calls carry a number, nothing and an object, and leave no entry.
    Run("host.info(13, 'zero'); host.info(14, 'two'); host.info(15, 'one'); host.info(16, 'three');"
        "host.info(13, 5); host.info(14); host.info(16, {text: 'x'})");
    // Only status 200 counts here, whereas the invite results look for 201. An entry also needs an
    // object with an address in `additionalData`, so of the four only "s@x" is handed over.
    Run(R"(host.info(9, JSON.stringify({data: [{statusCode: 200, additionalData: {email: "s@x"}},)"
        R"( {statusCode: 201, additionalData: {email: "t@x"}}, {statusCode: 200, additionalData: "u@x"},)"
        R"( {statusCode: 200}]})))");
    // The second request names the dialog with a number, so it neither changes the mode nor opens
    // the sheet, and the count of openings stays at one.
    Run(R"(host.action(5, JSON.stringify({openedDialog: "inviteToEditCopy"})); host.action(5, '{"openedDialog":3}'))");
    Settle();
    using Text = std::pair<std::string, std::int32_t>;
    EXPECT_THAT(LocalSharing::Instance().texts,
                testing::ElementsAre(Text{"zero", 0}, Text{"two", 2}, Text{"one", 1}, Text{"three", 3}));
    EXPECT_THAT(LocalSharing::Instance().sharedWith, testing::ElementsAre("s@x"));
    EXPECT_EQ(LocalSharing::Instance().mode, "inviteToEditCopy");
    EXPECT_EQ(LocalSharing::Instance().sheetOpenings, 1);

    // Declared before the malformed requests run, one message for each of them. Text that cannot
    // be parsed starts no save, unlike a request with no text at all, which does.
    ExpectedAssertions expected(
        {"JSON decoding failed while reading opened dialog id", "Something wrong with Sharesheet OnSave JSON data"});
    Run("host.action(5, '{'); host.info(12, 'not json')");
    Settle();
    EXPECT_TRUE(LocalExtensions::Instance().surfacesShown.empty());
}

TEST_F(ShareSheetTest, SharingForReviewSavesAsInTheSessionsContextAwayFromTheMouse)
{
    ApplicationMenus menus;
    // Stays empty unless the action runs, which the later assertion checks. The invocation is
    // copied into it because it is read only after `perform` has returned.
    std::optional<ActionInvocation> heard;
    menus.actions.AddAction({.id = ActionID{261}, .name = u"Save &As...", .perform = [&] {
                                 if (const ActionInvocation* invocation = ActionManager::CurrentInvocation())
                                     heard = *invocation;
                             }});
    Show("Review.tysd", "artifact");
    Run("host.info(12, '{}')");
    // The reason is set before the action has necessarily run, so `Settle` follows before `heard`
    // is looked at.
    ASSERT_TRUE(loop_->RunUntil([&] { return GetSessionIntValue(kShareSaveReasonKey) == 1028; }));
    Settle();
    ASSERT_TRUE(heard);
    // The action gets no mouse position and no object, and its context is the one the session
    // holds as active.
    EXPECT_EQ(heard->point, ActionInvocation::kNoPoint);
    EXPECT_EQ(heard->context, FromSession<IActiveContext>().get());
    EXPECT_EQ(heard->object, nullptr);
}

TEST_F(ShareSheetTest, ASaveRequestWithoutATextSavesWithoutLiveEditing)
{
    for (const char* call : {"host.info(12)", "host.info(12, 7)", "host.info(12, '{}')"}) {
        SCOPED_TRACE(call);
        // The three calls share one fixture. Without clearing, the picker shown for the first
        // would satisfy the wait for the second.
        LocalExtensions::Instance().surfacesShown.clear();
        LocalSharing::Instance().steps.clear();
        Show("Invite.tysd", "share");
        Run(call);
        ASSERT_TRUE(loop_->RunUntil([] { return !LocalExtensions::Instance().surfacesShown.empty(); }));
        EXPECT_THAT(LocalExtensions::Instance().surfacesShown, testing::ElementsAre("saveAsDocumentPicker"));
        EXPECT_THAT(LocalSharing::Instance().steps, testing::Not(testing::Contains("live-editing")));
        // Lets the flow run out before the next pass clears the lists, so its late steps do not
        // land in the following case.
        Settle();
    }
}

TEST_F(ShareSheetTest, ShareForReviewAndCopyCollaborationSetTheModeAndTellTheHostInOrder)
{
    Show("Flyer.tysd", "share");
    Run("host.action(39)");
    Settle();
    EXPECT_EQ(LocalSharing::Instance().mode, "artifact");
    // `ElementsAre` fixes the order as well as the content: a step that moves, is repeated or is
    // added fails the test.
    EXPECT_THAT(LocalSharing::Instance().steps, testing::ElementsAre("begin-review", "flow-starting", "dialog-state:1",
                                                                     "flow:share-for-review", "review-started"));

    LocalSharing::Instance().steps.clear();
    Run("host.action(38)");
    Settle();
    EXPECT_EQ(LocalSharing::Instance().mode, "inviteToEditCopy");
    // The source is recorded before the flow starts and the report comes last, so a flow that
    // stops early leaves no report. The check after the alert relies on this.
    EXPECT_THAT(LocalSharing::Instance().steps,
                testing::ElementsAre("source:share-button", "flow-starting", "flow:copy-collaborate", "dialog-state:1",
                                     "prepare-copy", "report:share-button"));

    // Where copies are not offered, the user is told so, and may read more.
    LocalSharing::Instance().steps.clear();
    LocalSharing::Instance().copyCollaborationApplies = true;
    LocalSharing::Instance().copyCollaborationAvailable = false;
    // A copy of the current settings is changed and put back, so the origins set by the
    // constructor are kept.
    CloudServiceSettings settings = GetCloudServiceSettings();
    settings.copyCollaborationLearnMorePage = "https://help.example/copies";
    SetCloudServiceSettings(settings);
    // What the user reads: the translated texts, never the keys behind them.
    std::vector<std::string> asked;
    // The presenter holds a reference to the local `asked`, so the previous one must be put back
    // before this test returns.
    const auto previous = CAlert::SetDialogPresenter([&](const CAlert::Request& request) {
        asked.push_back(request.message.Translated().GetUTF8String());
        for (const ZqString& button : request.buttons)
            asked.push_back(button.Translated().GetUTF8String());
        // The answer picks the second of the two buttons, "Learn More", which is why the page is
        // expected to open. The buttons are thus counted from 1.
        return CAlert::Answer{.button = 2};
    });
    Run("host.action(38)");
    Settle();
    CAlert::SetDialogPresenter(previous);
    EXPECT_THAT(asked, testing::ElementsAre("Inviting others to edit a copy is not available for this document yet.",
                                            "OK", "Learn More"));
    EXPECT_THAT(LocalSharing::Instance().pagesOpened, testing::ElementsAre("https://help.example/copies"));
    EXPECT_THAT(LocalSharing::Instance().steps, testing::Not(testing::Contains("report:share-button")));
}

TEST_F(ShareSheetTest, TheThemeFollowsTheBrightnessAndIsEmptyForOneWithoutATheme)
{
    const auto preferences = FromWorkspace<IUserInterfacePreferences>();
    ASSERT_TRUE(preferences);
    // Unlike the panels' theme name, a brightness without a theme of its own gives the empty text.
    const std::pair<ZqReal, const char*> cases[] = {{0.51, "light"},   {0.5, "dark"},    {0.5000000001, "dark"},
                                                    {1.0, "lightest"}, {0.0, "darkest"}, {0.6, ""}};
    // The brightness is matched with a small tolerance: 0.5000000001 still counts as 0.5 and gives
    // "dark", while 0.51 is a theme of its own. A value near no theme, such as 0.6, resolves with
    // an empty text and does not reject.
    for (const auto& [brightness, name] : cases) {
        SCOPED_TRACE(name);
        preferences->SetUIBrightness(brightness);
        EXPECT_EQ(Settled("host.promise(5)"), std::string("resolved ") + name);
        // The timeline's theme is the share sheet's.
        EXPECT_EQ(Settled("host.promise(12)"), std::string("resolved ") + name);
    }
}

} // namespace
