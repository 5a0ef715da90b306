// The host functions of documents, files, the account and style packs. Those that the host cannot answer yet
// give their kind's neutral answer.

#include "plugin/extensions/client/ZekClientHelper.h"

#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/identity/ServicesConnectionManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/extensions/client/api/MainThreadHandOff.h"
#include "plugin/extensions/client/api/PanelPromises.h"

std::string ZekClientHelper::GetDocumentOpenText()
{
    return {};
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

std::string ZekClientHelper::GetHomeScreenText(const std::string&)
{
    return {};
}

std::string ZekClientHelper::GetUsageDataText()
{
    return {};
}

std::string ZekClientHelper::GetStylePackText(const std::string&)
{
    return {};
}

std::string ZekClientHelper::GetHostAppInfo()
{
    return {};
}

int ZekClientHelper::GetHostUtilsInt90919()
{
    return 0;
}

float ZekClientHelper::GetHostUtilsReal1664()
{
    return 0.0f;
}

bool ZekClientHelper::GetHostIntValue(const std::string&)
{
    return false;
}

bool ZekClientHelper::SetHostIntValue(const std::string&)
{
    return false;
}

bool ZekClientHelper::RunStylePackQuery(const std::string&)
{
    return false;
}

void ZekClientHelper::OpenDocumentFromJSON(const std::string&) { }

void ZekClientHelper::SendDataGroupEvent(const std::string&) { }

void ZekClientHelper::OnNewStylePack() { }

void ZekClientHelper::OnEditStylePack(const std::string&) { }

void ZekClientHelper::OnDeleteStylePack(const std::string&) { }

void ZekClientHelper::InvokeHostUtils148753() { }

void ZekClientHelper::CancelNetworkRequest(const std::string&) { }

void ZekClientHelper::SendExtensionEvent(const std::string&) { }

void ZekClientHelper::InvokeHostUtils143513() { }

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
    return nullptr;
}

ZekClientHelper::Promise ZekClientHelper::GetKYRJsonDataAsync(std::string)
{
    return nullptr;
}

ZekClientHelper::Promise ZekClientHelper::OpenFilePicker(std::string)
{
    return nullptr;
}

ZekClientHelper::Promise ZekClientHelper::NetworkRequestAsync(std::string)
{
    return nullptr;
}

int ZekClientHelper::GetHostIntegerConstant()
{
    return 2;
}
