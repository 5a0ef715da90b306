// The host functions of documents, files, the account and style packs.

#include "hostlib/base/FileTypeRegistry.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/URI.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/diagnostics/CorvaneQTLTyWrapper.h"
#include "hostlib/dialogs/IFileChooser.h"
#include "hostlib/document/IStylePackService.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/extensions/ISharedIntegerValue.h"
#include "hostlib/extensions/IZekEventManager.h"
#include "hostlib/extensions/IZekHomeScreenUtils.h"
#include "hostlib/extensions/IZekNetworkHandler.h"
#include "hostlib/generative/IAssistantHostUtils.h"
#include "hostlib/generative/ITextFitUtils.h"
#include "hostlib/identity/KYRConnectionManager.h"
#include "hostlib/identity/ServicesConnectionManager.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/session/application/IRecentFilesUtils.h"
#include "hostlib/session/scaling/WDPIScalingUtils.h"
#include "hostlib/widgets/IWidgetUtils.h"
#include "hostlib/window/IKeyFocusArbiter.h"
#include "platform/fenlab/serialize/JsonValue.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/windows/window/Windows.h"
#include "plugin/extensions/client/PanelJson.h"
#include "plugin/extensions/client/ZekClientHelper.h"
#include "plugin/extensions/client/api/MainThreadHandOff.h"
#include "plugin/extensions/client/api/PanelPromises.h"

#include <charconv>
#include <cstdio>
#include <deque>
#include <iostream>
#include <mutex>

namespace {

using fenlab::serialize::JsonType;
using fenlab::serialize::JsonValue;
using zekclient::TextMember;

/// The identity data that a panel asks for is the user's of this client entry.
constexpr std::int32_t kIdentityDataClientEntry = 16;

std::string Fixed(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

/// A decimal whole number that fills the text; 0 for any other text, a huge one included.
std::int32_t DecimalValue(const std::string& text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

/// "jpg" and "jpeg" are pictures of one type, as are "png" and "webp" of theirs; anything else is any readable file.
std::int32_t FileTypeOfExtension(const std::string& extension)
{
    if (extension == "jpg" || extension == "jpeg")
        return FileTypeRegistry::kJPEGFileType;
    if (extension == "png")
        return FileTypeRegistry::kPNGFileType;
    if (extension == "webp")
        return FileTypeRegistry::kWebPFileType;
    return FileTypeRegistry::kReadableFileType;
}

constexpr unsigned kStylePackRefreshDelay = 500;

void PostToMainThreadAfter(unsigned milliseconds, std::function<void()> closure)
{
    if (const auto loop = lumocore::threads::GetRegisteredMainThread()) {
        loop->Post(std::move(closure), milliseconds);
        return;
    }
    zekclient::PostToMainThread(std::move(closure));
}

/// Records the style-pack panel's action in the usage log, when the log is on.
void RecordStylePackAction(const char* action, const char* source)
{
    const auto usage = FromSession<IUsageEventLogger>();
    if (usage && usage->IsEnabled())
        usage->LogEvent("StylePackOperations", action, source);
}

/// The identity data that panels wait for: one request to the identity service at a time, whose answer settles
/// every promise that came while it ran, oldest first.
struct PendingIdentityData {
    std::mutex mutex;
    std::deque<zekclient::PanelPromise> promises;
    KYRConnectionManager connection{kIdentityDataClientEntry};

    static PendingIdentityData& Get()
    {
        static PendingIdentityData pending;
        return pending;
    }
};

void SettleIdentityData(tessary::KYR::TY_KYR_STATUS, std::string, std::string)
{
    PendingIdentityData& pending = PendingIdentityData::Get();
    const std::lock_guard lock(pending.mutex);
    const std::string data = pending.connection.GetKYRJsonData();
    while (!pending.promises.empty()) {
        zekclient::SettleNapiPromiseWithString(*pending.promises.front(), true, data);
        pending.promises.pop_front();
    }
}

} // namespace

std::string ZekClientHelper::GetDocumentOpenText()
{
    return AskOnMainThread<std::string>([]() -> std::string {
        std::string text;
        if (const Utils<IZekHomeScreenUtils> opener; opener)
            opener->GetOpenText(text);
        return text;
    });
}

std::string ZekClientHelper::GetCloudDocExtension()
{
    // The front document belongs to the main thread; the panel's call waits there for the answer.
    return zekclient::PostAndWaitOnMainThread<std::string>([] {
        const Utils<FrontDocumentUtils> front;
        const IZqUnknown* document = front ? front->GetFrontDocument() : nullptr;
        ZqString extension;
        if (const Utils<ExtensionPanelUtils> cloud; cloud)
            cloud->GetFileExtension(document, extension);
        if (extension.IsEmpty())
            ASSERT_FAIL("ZekClientHelper::GetCloudDocExtension() - File extension is empty");
        return extension.GetUTF8String();
    });
}

std::string ZekClientHelper::GetHomeScreenText(const std::string& text)
{
    return AskOnMainThread<std::string>([=]() -> std::string {
        std::string answer;
        if (const Utils<IHomeScreenUtils> home; home)
            home->GetHomeScreenText(answer, text);
        return answer;
    });
}

std::string ZekClientHelper::GetUsageDataText()
{
    return AskOnMainThread<std::string>([]() -> std::string {
        std::string text;
        if (const auto usage = FromSession<IUsageEventLogger>(); usage)
            usage->GetUsageDataText(text);
        return text;
    });
}

std::string ZekClientHelper::GetStylePackText(const std::string& text)
{
    return AskOnMainThread<std::string>([=]() -> std::string {
        const auto packs = FromSession<IStylePackService>();
        if (!packs)
            return {};
        packs->PrepareStylePacks();
        std::string answer;
        packs->GetStylePackText(text, answer);
        return answer;
    });
}

std::string ZekClientHelper::GetHostAppInfo()
{
    return AskOnMainThread<std::string>([=]() -> std::string {
        return Fixed(WDPIScalingUtils::CalculateUIScaleFactor()) + " " + GetUIElementBounds("hostApp");
    });
}

// The count and the shared value may be read and set from any thread: asked in the call.
int ZekClientHelper::GetHostUtilsInt90919()
{
    const Utils<IRecentFilesUtils> recent;
    return recent ? recent->GetOpenRecentCount() : 0;
}

float ZekClientHelper::GetHostUtilsReal1664()
{
    // The scale is the system's, which any thread may read: asked in the call.
    double scale = 0;
    if (const Utils<IWidgetUtils> widgets; widgets)
        (void)widgets->GetInterfaceScale(scale, 0);
    return static_cast<float>(scale);
}

// The text is read as a decimal whole number first, 0 for any other text; without the host's shared value, that is
// the value answered.
bool ZekClientHelper::GetHostIntValue(const std::string& text)
{
    const std::int32_t given = DecimalValue(text);
    const auto shared = FromSession<ISharedIntegerValue>();
    return (shared ? shared->GetValue() : given) != 0;
}

bool ZekClientHelper::SetHostIntValue(const std::string& text)
{
    const std::int32_t value = DecimalValue(text);
    if (const auto shared = FromSession<ISharedIntegerValue>())
        shared->SetValue(value);
    return value != 0;
}

bool ZekClientHelper::RunStylePackQuery(const std::string& text)
{
    const bool found = AskOnMainThread<bool>([text] {
        const auto packs = FromSession<IStylePackService>();
        std::string answer;
        return packs && packs->QueryStylePack(text, answer);
    });
    // What shows the packs is drawn again once the panel's own work has settled: half a second, then half again.
    PostToMainThreadAfter(kStylePackRefreshDelay, [] {
        PostToMainThreadAfter(kStylePackRefreshDelay, [] {
            if (const Utils<FrontDocumentUtils> front; front)
                front->RedrawFrontView();
        });
    });
    return found;
}

void ZekClientHelper::OpenDocumentFromJSON(const std::string& text)
{
    RunOnMainThread([=] {
        if (zekclient::AppIsQuitting())
            return;
        JsonValue value;
        // Only an object says what to open; any other JSON is as undecodable.
        if (!zekclient::DecodePanelObject(text, value))
            return;
        const Utils<IZekHomeScreenUtils> opener;
        if (!opener)
            return;
        if (TextMember(value, "mime_type") == "image/tessary") {
            opener->Open(IZekHomeScreenUtils::kDescription, text);
            return;
        }
        const std::string url = TextMember(value, "url");
        if (const Utils<IHomeScreenUtils> home; home)
            home->PrepareToOpenDocument();
        opener->Open(IZekHomeScreenUtils::kFilePath, url);
    });
}

void ZekClientHelper::SendDataGroupEvent(const std::string& text)
{
    JsonValue value;
    if (!zekclient::DecodePanelObject(text, value))
        return;
    const std::string name = TextMember(value, "dataGroupName");
    JsonValue dict;
    if (!zekclient::DecodePanelObject(TextMember(value, "dataGroupDict"), dict))
        return;
    zekclient::PostToMainThread([name, members = dict.GetMap()] {
        const auto usage = FromSession<IUsageEventLogger>();
        if (!usage || !usage->IsEnabled())
            return;
        QK_GroupEvent event;
        std::int32_t group = 0;
        if (!usage->NewDataGroup(name, "NewDoc", name, group, event) || group == 0)
            return;
        for (const auto& [key, member] : members) {
            if (member.GetType() == JsonType::kString)
                usage->AddToGroup(group, key, member.GetString(), event);
            else if (member.IsNumber())
                usage->AddToGroup(group, key, Fixed(member.GetReal()), event);
        }
    });
}

void ZekClientHelper::OnNewStylePack()
{
    RunOnMainThread([=] {
        const Utils<FrontDocumentUtils> front;
        const IZqUnknown* document = front ? front->GetFrontDocument() : nullptr;
        if (!document)
            return;
        RecordStylePackAction("NewStylePack", "StylePackPanel");
        if (const auto packs = FromSession<IStylePackService>(); packs)
            packs->NewStylePack(UIDList(GetDataBase(document)));
    });
}

void ZekClientHelper::OnEditStylePack(const std::string& text)
{
    RunOnMainThread([=] {
        const Utils<FrontDocumentUtils> front;
        if (!front || !front->GetFrontDocument())
            return;
        RecordStylePackAction("EditStylePack", "CardMenu");
        if (const auto packs = FromSession<IStylePackService>(); packs)
            packs->EditStylePack(text);
    });
}

void ZekClientHelper::OnDeleteStylePack(const std::string& text)
{
    RunOnMainThread([=] {
        RecordStylePackAction("DeleteStylePack", "CardMenu");
        if (const auto packs = FromSession<IStylePackService>(); packs)
            packs->DeleteStylePack(text);
    });
}

void ZekClientHelper::InvokeHostUtils148753()
{
    RunOnMainThread([=] {
        if (const Utils<ITextFitUtils> fit; fit)
            (void)fit->FitCopy();
    });
}

void ZekClientHelper::CancelNetworkRequest(const std::string& text)
{
    zekclient::PostToMainThread([text] {
        if (const auto network = FromSession<IZekNetworkHandler>(); network)
            network->Cancel(text);
    });
}

void ZekClientHelper::SendExtensionEvent(const std::string& text)
{
    RunOnMainThread([=] {
        JsonValue value;
        // Only an object names an event; any other JSON is as undecodable.
        if (!zekclient::DecodePanelObject(text, value))
            return;
        const ZekEvent event{TextMember(value, "appId"), TextMember(value, "extensionId"), TextMember(value, "type"),
                             TextMember(value, "data")};
        if (const auto events = FromApplication<IZekEventManager>(); events)
            (void)events->RaiseEvent(event);
    });
}

void ZekClientHelper::InvokeHostUtils143513()
{
    zekclient::PostToMainThread([] {
        if (const Utils<IAssistantHostUtils> assistant; assistant)
            assistant->PrepareAssistant();
    });
}

ZekClientHelper::Promise ZekClientHelper::GetServiceAccessToken(int clientEntry)
{
    auto promise = zekclient::MakeSharedNapiPromiseNamed("GetServiceAccessToken");
    zekclient::PostToMainThread([promise, clientEntry] {
        if (!IsSignedUser())
            return zekclient::SettleNapiPromiseWithCString(*promise, false, "User not signed in");
        const auto* connections = ServicesConnectionManager::GetInstance();
        if (!connections || !connections->ValidateKYRConnection(clientEntry, true, nullptr))
            return zekclient::SettleNapiPromiseWithCString(*promise, false, "Connection not valid");
        std::string token;
        connections->GetKYRToken(clientEntry, token);
        if (token.empty())
            return zekclient::SettleNapiPromiseWithCString(*promise, false, "Auth token is empty");
        zekclient::ResolveNapiPromiseWithString(*promise, std::move(token));
    });
    return promise;
}

ZekClientHelper::Promise ZekClientHelper::GetAssetId()
{
    auto promise = zekclient::MakeSharedNapiPromiseNamed("ZekClientHelper::GetAssetId");
    zekclient::PostToMainThread([promise] {
        std::string guid;
        const std::int32_t error = GetUserGuid(guid, false);
        if (error == 0 && !guid.empty())
            return zekclient::ResolveNapiPromiseWithString(*promise, std::move(guid));
        std::cerr << "GetAssetId: Failed to retrieve KYR user GUID (err=" << error << ")" << std::endl;
        zekclient::SettleNapiPromiseWithCString(*promise, false, "Failed to retrieve KYR user GUID");
    });
    return promise;
}

ZekClientHelper::Promise ZekClientHelper::GetKYRJsonDataAsync(std::string)
{
    PendingIdentityData& pending = PendingIdentityData::Get();
    auto promise = zekclient::MakeSharedNapiPromise();
    bool first = false;
    {
        const std::lock_guard lock(pending.mutex);
        first = pending.promises.empty();
        pending.promises.push_back(promise);
    }
    if (!first)
        return promise;
    // The identity service and the account's sign-in and sign-out share the user and the tokens on the main thread,
    // so the request is made there. It is made outside the lock, for a service may answer within the request. One
    // that refuses the request answers no later either: what it knows now settles the promises, which would otherwise
    // wait for ever and keep every later request from starting.
    zekclient::PostToMainThread([] {
        if (PendingIdentityData::Get().connection.RequestUserToken(&SettleIdentityData) != 0)
            SettleIdentityData(1, {}, {});
    });
    return promise;
}

ZekClientHelper::Promise ZekClientHelper::OpenFilePicker(std::string text)
{
    auto promise = zekclient::MakeSharedNapiPromiseNamed("ZekClientHelper::OpenFilePicker");
    zekclient::PostToMainThread([promise, text = std::move(text)] {
        const auto chooser = CreateObject<IOpenFileChooser>(kOpenFileChooserBoss);
        if (!chooser) {
            ASSERT_FAIL("Cannot create choose file dialog!");
            return zekclient::SettleNapiPromiseWithCString(*promise, false, "Cannot create choose file dialog!");
        }
        JsonValue list;
        if (!zekclient::DecodePanelJson(text, list))
            return zekclient::SettleNapiPromiseWithCString(*promise, false, "Unable to decode the extension list");
        constexpr char kBadFormat[] = "Invalid extension format - It should be a stringified JSON array";
        if (list.GetType() != JsonType::kArray)
            return zekclient::SettleNapiPromiseWithCString(*promise, false, kBadFormat);
        for (const JsonValue& extension : list.GetArray()) {
            if (extension.GetType() != JsonType::kString)
                return zekclient::SettleNapiPromiseWithCString(*promise, false, kBadFormat);
            const ZqString name = ZqString("All Readable Files").Translated();
            for (auto& entry : FileTypeRegistry::GetAllFileExtension(FileTypeOfExtension(extension.GetString()), true))
                chooser->AddFilter(name, std::move(entry));
        }
        // The dialog takes the keyboard: the application's focus is suspended meanwhile, and whoever had it has it
        // back afterwards.
        const auto focusArbiter = FromApplication<IKeyFocusArbiter>();
        if (focusArbiter)
            focusArbiter->SuspendKeyFocus(true);
        const HWND focus = ::GetFocus();
        const bool chosen = chooser->ShowDialog();
        if (focus)
            ::SetFocus(focus);
        if (focusArbiter)
            focusArbiter->SuspendKeyFocus(false);
        ZqString path;
        if (chosen) {
            path = FileUtils::TyFileToZqString(chooser->GetChosenFile());
            path.SetTranslatable(false);
        }
        URI uri;
        uri.SetComponent(URI::kScheme, u"file");
        uri.SetComponent(URI::kPath, path.GetWideString());
        zekclient::ResolveNapiPromiseWithString(*promise, uri.GetURI());
    });
    return promise;
}

ZekClientHelper::Promise ZekClientHelper::NetworkRequestAsync(std::string text)
{
    auto promise = zekclient::MakeSharedNapiPromise();
    zekclient::PostToMainThread([promise, text = std::move(text)] {
        const auto network = FromSession<IZekNetworkHandler>();
        if (!network)
            return zekclient::SettleNapiPromiseWithCString(*promise, false, "Network helper not available");
        network->Start(text, [promise](bool resolved, const std::string& outcome) {
            zekclient::SettleNapiPromiseWithString(*promise, resolved, outcome);
        });
    });
    return promise;
}

int ZekClientHelper::GetHostIntegerConstant()
{
    return 2;
}
