#include "hostlib/extensions/PluviaTyWrapper.h"

#include "hostlib/object_model/Utils.h"

using tessary::pluviawrapper::RequestState;

RequestState PluviaTyWrapper::GetRequestState()
{
    const Utils<IExtensionLibrary> library;
    return library ? library->GetRequestState() : RequestState::kFailed;
}

int16_t PluviaTyWrapper::IsInitialized()
{
    const Utils<IExtensionLibrary> library;
    return library && library->IsInitialized() ? 1 : 0;
}

void PluviaTyWrapper::InitializePluvia()
{
    if (const Utils<IExtensionLibrary> library; library)
        library->Initialize();
}

void PluviaTyWrapper::DeinitializePluvia()
{
    if (const Utils<IExtensionLibrary> library; library)
        library->Deinitialize();
}

std::string PluviaTyWrapper::GetPluviaError()
{
    const Utils<IExtensionLibrary> library;
    return library ? library->GetError() : std::string("The extension library is not installed.");
}

void PluviaTyWrapper::LogUsageTrackingEvent(const std::string& name, const std::string& value)
{
    if (const Utils<IExtensionLibrary> library; library)
        library->LogUsageTrackingEvent(name, value);
}

void PluviaTyWrapper::LogEventForPluginList()
{
    if (const Utils<IExtensionLibrary> library; library)
        library->LogEventForPluginList();
}

void PluviaTyWrapper::LogVqpExtensionsFromCache()
{
    if (const Utils<IExtensionLibrary> library; library)
        library->LogExtensionsFromCache();
}

uint32_t PluviaTyWrapper::GetTokenValidityTime()
{
    const Utils<IExtensionLibrary> library;
    return library ? library->GetTokenValidityTime() : 0;
}

void PluviaTyWrapper::StopRecurTokenCheck()
{
    if (const Utils<IExtensionLibrary> library; library)
        library->StopRecurTokenCheck();
}
