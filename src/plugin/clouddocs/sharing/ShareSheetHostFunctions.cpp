/*
 * Answers the calls that the share sheet's script makes into the host. The getters that answer
 * with a promise post their work to the main thread, block until the value is back and only then
 * make the promise; a record becomes a script object later, inside the resolver, where a script
 * context is at hand. The commands read their script arguments on the calling thread, since the
 * posted work gets no script context, and then post work that owns copies of what it needs. They
 * return without waiting, so the script learns nothing of the outcome. Host services are looked up
 * inside the posted work, and a missing one ends it quietly.
 */
#include "plugin/clouddocs/api/ShareSheetHostFunctions.h"

#include "hostlib/clouddocs/IShareSheetUtils.h"
#include "hostlib/clouddocs/ShareFlowServices.h"
#include "hostlib/clouddocs/ShareSheetLauncher.h"
#include "hostlib/identity/ServicesConnectionManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "platform/fenlab/serialize/Json.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/zek/seal/Context.h"
#include "platform/zek/seal/Promise.h"
#include "platform/zek/seal/SelkCallbackInfo.h"
#include "plugin/clouddocs/api/CloudPanelKeys.h"
#include "plugin/clouddocs/sharing/ShareSheetBuilders.h"
#include "plugin/clouddocs/sharing/ShareSheetConverters.h"
#include "plugin/clouddocs/sharing/ShareSheetFlows.h"
#include "plugin/extensions/client/api/MainThreadHandOff.h"
#include "plugin/extensions/client/api/NapiValues.h"
#include "plugin/extensions/client/api/PanelPromises.h"

#include <limits>
#include <optional>
#include <sstream>

namespace ShareSheetHostBindings {
namespace {

namespace keys = cloudkeys::sharing;
using fenlab::serialize::JsonType;
using fenlab::serialize::JsonValue;
using selk::seal_napi::Context;

/// Builds the record on the main thread, waits for it, and answers a promise resolved with its script object; the
/// panel receives the record's defaults when the application quits first.
template <typename Record>
PanelPromise RecordPromise(const char* label, Record (*build)(),
                           napi_value (*convert)(Context& context, const Record& record))
{
    // Blocks the calling thread until the main thread has run the builder, so the record is
    // complete before there is a promise to settle.
    Record record = zekclient::PostAndWaitOnMainThread<Record>(build);
    auto promise = zekclient::MakeSharedNapiPromiseNamed(label);
    // The resolver may run after this function has returned, so it owns the record instead of
    // referring to it; the converter is a plain function pointer and needs no owner.
    promise->resolve([record = std::move(record), convert](const std::shared_ptr<Context>& context) {
        return convert(*context, record);
    });
    return promise;
}

/// Panels' JSON is read to a depth of 500; false, leaving the value null, for a text that is not JSON.
bool Decode(const std::string& text, JsonValue& value)
{
    std::istringstream stream(text);
    std::string error;
    return fenlab::serialize::JsonDecode(value, stream, error, 500, 0, false);
}

/// The call's first argument as text, when it is a string.
std::optional<std::string> FirstText(const Info& info)
{
    // The argument count, the list and the context are checked first because the lines below index
    // the one and dereference the other.
    if (info.argc < 1 || info.argv.empty() || !info.context)
        return std::nullopt;
    Context& context = *info.context;
    const napi_value value = info.argv[0];
    if (!value || zekclient::NapiIsEmpty(context, value))
        return std::nullopt;
    // Starting from undefined and testing the status as well keeps a failed type query from
    // passing for a string. A number or an object is refused here, not turned into text.
    napi_valuetype type = napi_undefined;
    const napi_status status = napi_typeof(context.env, value, &type);
    zekclient::LogNapiFailure(context, status);
    if (status != napi_ok || type != napi_string)
        return std::nullopt;
    return context.valueToString(value);
}

/// A JSON number that is a whole 32-bit number; none for anything else.
std::optional<std::int32_t> StatusCode(const JsonValue& value)
{
    // Only a value that the decoder holds as an integer counts; any other kind of number gives
    // none.
    if (value.GetType() == JsonType::kInteger) {
        // Compared in 64 bits before the cast: 4294967497 is 2^32 + 201 and, cut to 32 bits, would
        // pass for status 201.
        const std::int64_t number = value.GetInteger();
        if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

// The result points into the object and is good only as long as that lives unchanged. A value that
// is not a map gives null just as a missing key does, so callers need not check the type first.
const JsonValue* Member(const JsonValue& object, const char* key)
{
    if (object.GetType() != JsonType::kMap)
        return nullptr;
    const auto& map = object.GetMap();
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// Null for a member that is missing or not a string; an empty string is still returned. The
// pointer has the same lifetime as one from Member.
const std::string* StringMember(const JsonValue& object, const char* key)
{
    const JsonValue* member = Member(object, key);
    return member && member->GetType() == JsonType::kString ? &member->GetString() : nullptr;
}

/// The elements of the list under `key` that are objects.
std::vector<const JsonValue*> ObjectsOf(const JsonValue& object, const char* key)
{
    // The pointers refer to elements of the caller's value, which has to outlive the list. A
    // missing key, or one that holds no array, gives an empty list.
    std::vector<const JsonValue*> objects;
    const JsonValue* list = Member(object, key);
    if (!list || list->GetType() != JsonType::kArray)
        return objects;
    for (const JsonValue& element : list->GetArray())
        if (element.GetType() == JsonType::kMap)
            objects.push_back(&element);
    return objects;
}

// A missing argument and a text that is not JSON both end as a value without members, so callers
// simply find no entries and need no error path. A caller that must tell the two apart, as
// ShareSheetOnSave does, uses FirstText and Decode itself.
JsonValue DecodeFirstArgument(const Info& info)
{
    JsonValue value;
    if (const auto text = FirstText(info))
        Decode(*text, value);
    return value;
}

// Does not wait: the work has to own everything it captures, because the caller's locals are
// usually gone when it runs.
void Post(std::function<void()> work)
{
    zekclient::PostToMainThread(std::move(work));
}

} // namespace

PanelPromise ShareSheetGetArtifactMetadataAsync()
{
    return RecordPromise<Sharing::ArtifactMetadata>("ShareSheetGetArtifactMetadataAsync", getArtifactMetaData,
                                                    ArtifactMetadataToNapi);
}

PanelPromise ShareSheetGetAssetDataAsync()
{
    return RecordPromise<Sharing::AssetData>("ShareSheetGetAssetDataAsync", getAssetMetaData, AssetDataToNapi);
}

PanelPromise ShareSheetGetConfigurationAsync()
{
    return RecordPromise<Sharing::Configuration>("ShareSheetGetConfigurationAsync", getConfiguration,
                                                 ConfigurationToNapi);
}

PanelPromise ShareSheetGetInviteDialogDataAsync()
{
    return RecordPromise<Sharing::InviteDialogData>("ShareSheetGetInviteDialogDataAsync", getInviteDialogData,
                                                    InviteDialogDataToNapi);
}

// Differs from RecordPromise in that an incomplete user rejects the promise. With no id or no
// token the panel gets no half-filled record, and the default record of a quitting application,
// empty in both, is rejected the same way.
PanelPromise ShareSheetGetKYRDataAsync()
{
    Sharing::KYRData data = zekclient::PostAndWaitOnMainThread<Sharing::KYRData>(BuildKYRData);
    auto promise = zekclient::MakeSharedNapiPromiseNamed("ShareSheetGetKYRDataAsync");
    if (data.id.empty() || data.token.empty()) {
        promise->reject();
        return promise;
    }
    promise->resolve(
        [data = std::move(data)](const std::shared_ptr<Context>& context) { return KYRDataToNapi(*context, data); });
    return promise;
}

// An empty theme name still resolves the promise, unlike an empty access token below, which
// rejects it.
PanelPromise ShareSheetGetThemeAsync()
{
    std::string theme = zekclient::PostAndWaitOnMainThread<std::string>(getTheme);
    auto promise = zekclient::MakeSharedNapiPromiseNamed("ShareSheetGetThemeAsync");
    zekclient::ResolveNapiPromiseWithString(*promise, std::move(theme));
    return promise;
}

PanelPromise ShareSheetGetAccessTokenAsync()
{
    std::string token = zekclient::PostAndWaitOnMainThread<std::string>(getAccessToken);
    auto promise = zekclient::MakeSharedNapiPromiseNamed("ShareSheetGetAccessTokenAsync");
    // Empty is how getAccessToken says that nobody is signed in; the script sees that as a
    // rejection, not as an empty token.
    if (token.empty())
        promise->reject();
    else
        zekclient::ResolveNapiPromiseWithString(*promise, std::move(token));
    return promise;
}

void ShareSheetPostShareUtilsString(const Info& info, int mode)
{
    // The text is copied out of the script value here; the posted work carries the copy and never
    // touches the script context.
    auto text = FirstText(info);
    if (!text)
        return;
    Post([text = std::move(*text), mode] {
        const Utils<IShareSheetUtils> share;
        if (!share)
            return;
        // Mode 2 alone takes the alternate route; any other number goes to HandleShareText. Both
        // receive the mode as well.
        if (mode == 2)
            share->HandleShareTextAlternate(text, mode);
        else
            share->HandleShareText(text, mode);
    });
}

void ShareSheetLogInviteToEditEvent()
{
    Post(logInviteToEditCancel);
}

void ShareSheetCallSessionHook()
{
    Post([] {
        // Looked up when the work runs, not when it is posted, so the launcher is the one the
        // session has at that moment.
        if (const auto launcher = FromSession<ShareSheetLauncher>())
            launcher->ShowShareSheet();
    });
}

// Splits the recipients by status code. For entries with 201 and "a", 404 and "b", and 201 without
// an email, the accepted list is "a", the others are "b", and the third entry is in neither.
void ShareSheetHandleInviteResult(const Info& info)
{
    std::vector<std::string> accepted;
    std::vector<std::string> others;
    const JsonValue result = DecodeFirstArgument(info);
    for (const JsonValue* recipient : ObjectsOf(result, "recipients")) {
        const JsonValue* status = Member(*recipient, "statusCode");
        const std::string* email = StringMember(*recipient, "email");
        // Only entries with a numeric status and an email in text form are sorted. A status that
        // is a number but not a whole 32-bit one has no StatusCode, so its address lands among the
        // others.
        if (!status || !status->IsNumber() || !email)
            continue;
        (StatusCode(*status) == 201 ? accepted : others).push_back(*email);
    }
    // Posted even when both lists are empty, so reconfigureShareStatus also runs for a result that
    // could not be read.
    Post([accepted = std::move(accepted), others = std::move(others)] { reconfigureShareStatus(accepted, others); });
}

void ShareSheetPassStringToUtils()
{
    Post(resetRecipients);
}

void ShareSheetNotifyInviteSent()
{
    Post(notifyInviteSent);
}

void ShareSheetSetSessionFlag()
{
    Post(setLauncherFlag);
}

void ShareSheetInvokeUtilsAction()
{
    Post([] {
        if (const Utils<IShareSheetUtils> share; share)
            share->InvokeShareAction();
    });
}

// Collects the addresses whose status is exactly 200. Here the email sits one level deeper, under
// "additionalData"; entries with another status, or without an email there, are left out and not
// reported separately as in ShareSheetHandleInviteResult.
void ShareSheetHandleShareResult(const Info& info)
{
    std::vector<std::string> emails;
    const JsonValue result = DecodeFirstArgument(info);
    for (const JsonValue* entry : ObjectsOf(result, "data")) {
        const JsonValue* status = Member(*entry, "statusCode");
        const JsonValue* additional = Member(*entry, "additionalData");
        // StringMember takes a reference, so a missing "additionalData" has to be caught before
        // the call.
        const std::string* email = additional ? StringMember(*additional, "email") : nullptr;
        if (status && StatusCode(*status) == 200 && email)
            emails.push_back(*email);
    }
    Post([emails = std::move(emails)] { handleShareResult(emails); });
}

void ShareSheetOnSave(const Info& info)
{
    // Without a text the save goes on as for an empty request, without live editing. A text that is not JSON is a
    // fault of the sheet: nothing of it is taken for the user's choice, and no save starts.
    bool enableLCE = false;
    if (const auto text = FirstText(info)) {
        JsonValue request;
        if (!Decode(*text, request)) {
            ASSERT_FAIL("Something wrong with Sharesheet OnSave JSON data");
            return;
        }
        const JsonValue* flag = Member(request, keys::kEnableLCE.c_str());
        enableLCE = flag && flag->GetBool();
    }
    Post([enableLCE] { saveToCloudBeforeInvite(enableLCE); });
}

// The argument is not used: the share mode is fixed here, whatever the panel sends.
void ShareSheetStartCopyCollaboration(const std::string&)
{
    Post([] { startCopyCollaboration(keys::kShareModeInviteToEditCopy); });
}

void ShareSheetStartShareForReview(const std::string&)
{
    Post([] { startShareForReview(keys::kShareModeArtifact); });
}

// Switches the sheet to the mode named in the JSON text and shows it. Broken JSON asserts; valid
// JSON without a mode in text form changes nothing and opens nothing.
void ShareSheetSetOpenedDialog(const std::string& text)
{
    JsonValue request;
    if (!Decode(text, request)) {
        ASSERT_FAIL("ShareSheetHostBindings::setOpenedDialog: JSON decoding failed while reading opened dialog id");
        return;
    }
    const std::string* mode = StringMember(request, keys::kOpenedDialog.c_str());
    if (!mode)
        return;
    // Copies the string, not the pointer, which refers into the request and dies with it when this
    // function returns.
    Post([mode = *mode] {
        if (const auto launcher = FromSession<ShareSheetLauncher>()) {
            // The mode goes in before the sheet is shown, so that the sheet does not come up under
            // the previous one.
            launcher->SetShareMode(mode);
            launcher->ShowShareSheet();
        }
    });
}

void ShareSheetQueryUtilsInt(const std::string&)
{
    Post([] {
        if (const Utils<ICollaborationShareUtils> collaboration; collaboration)
            collaboration->SetShareButtonState(1);
    });
}

// Runs directly on the calling thread, with no hand-off to the main thread.
std::string ShareSheetGetAppLocale()
{
    return GetAppLocale();
}

} // namespace ShareSheetHostBindings
