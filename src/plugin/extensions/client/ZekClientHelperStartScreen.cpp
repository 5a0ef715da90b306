// The host functions of the start screen, onboarding, the plug-ins panel and panel events. Until the start
// screen reaches panels, each gives its kind's neutral answer.

#include "plugin/extensions/client/ZekClientHelper.h"

#include "hostlib/extensions/IZekController.h"

bool ZekClientHelper::HasOpenDocumentAndFeature()
{
    return false;
}

bool ZekClientHelper::IsHomeScreenShown()
{
    return false;
}

bool ZekClientHelper::IsPanelFeatureEnabled(const std::string&)
{
    return false;
}

bool ZekClientHelper::HandLinkTextToLinkUtility(const std::string&)
{
    return false;
}

bool ZekClientHelper::IsSessionFlagClear()
{
    return false;
}

InterfacePtr<IZqUnknown> ZekClientHelper::QuerySessionState()
{
    return {};
}

bool ZekClientHelper::QuerySessionStateAnswer(IZqUnknown&)
{
    return false;
}

std::string ZekClientHelper::GetUIElementBounds(const std::string&)
{
    return {};
}

void ZekClientHelper::ShowNewDocumentDialog() { }

void ZekClientHelper::ShowOpenDocumentFromHomeScreen() { }

void ZekClientHelper::OpenTryTutorial(const std::string&) { }

void ZekClientHelper::OpenLearnTutorial(const std::string&) { }

void ZekClientHelper::OpenPresetDocument(const std::string&) { }

void ZekClientHelper::ShowInterfacePreferences() { }

void ZekClientHelper::RunHomeScreenCommand() { }

void ZekClientHelper::ForwardToHostUtils143439(const std::string&) { }

void ZekClientHelper::InvokeGenAITextActionA(const std::string&) { }

void ZekClientHelper::ForwardToHostUtils143449(const std::string&) { }

void ZekClientHelper::InvokeGenAITextActionB(const std::string&) { }

void ZekClientHelper::LogGenAIUsageEvent(const std::string&) { }

void ZekClientHelper::InvokeGenFillOutlineAction() { }

void ZekClientHelper::RunHostUtils143449Command() { }

void ZekClientHelper::ForwardPairToHostUtils148737(const std::string&, const std::string&) { }

void ZekClientHelper::HandlePanelDialogEvent(const std::string&) { }

void ZekClientHelper::HomeScreenTextOperation(char, const std::string&) { }

void ZekClientHelper::ShowHomeScreen(bool) { }

void ZekClientHelper::SendEventToPanelScripts(const std::string&) { }

bool ZekClientHelper::IsPluginsPanelView(IZqUnknown*)
{
    return false;
}

void ZekClientHelper::HideHomeScreen()
{
    // The extension host lets go of the home screen first; then the home screen goes.
    if (const InterfacePtr<IZekController> controller(this); controller)
        controller->HideHomeScreen();
    ShowHomeScreen(false);
}
