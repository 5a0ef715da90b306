// The assistant's and the generative panel's host functions. Until the assistant and the generative features
// reach panels, each gives its kind's neutral answer.

#include "plugin/extensions/client/ZekClientHelper.h"

std::string ZekClientHelper::ProcessAssistantPrompt(const std::string&)
{
    return {};
}

std::string ZekClientHelper::ClearAssistantConversation()
{
    return {};
}

std::string ZekClientHelper::ApproveAssistantScript()
{
    return {};
}

std::string ZekClientHelper::RejectAssistantScript()
{
    return {};
}

std::string ZekClientHelper::GetAssistantDailyLimits()
{
    return {};
}

void ZekClientHelper::RunGenAIActionAndWaitIdle() { }

void ZekClientHelper::InvokeGenAIMainThreadAction() { }

void ZekClientHelper::SwitchGenAIOptionOn() { }

void ZekClientHelper::SwitchGenAIOptionOff() { }

void ZekClientHelper::SendAssistantFeedback(const std::string&) { }

void ZekClientHelper::OnAssistantPromptEvent(const std::string&) { }

void ZekClientHelper::OnAssistantChatPanelClick(const std::string&) { }

void ZekClientHelper::OnAssistantFeedbackDialogRendered(const std::string&) { }

ZekClientHelper::Promise ZekClientHelper::GetTYMLContent()
{
    return nullptr;
}

ZekClientHelper::Promise ZekClientHelper::processGenAICommand(std::string)
{
    return nullptr;
}

ZekClientHelper::Promise ZekClientHelper::ExecuteToolCall(std::string)
{
    return nullptr;
}

bool ZekClientHelper::QueryGenAIStateA()
{
    return false;
}

bool ZekClientHelper::QueryGenAIStateB(const std::string&)
{
    return false;
}

bool ZekClientHelper::QueryGenAIStateC()
{
    return false;
}

bool ZekClientHelper::QueryGenAIStateD()
{
    return false;
}

std::string ZekClientHelper::QueryGenAIText(const std::string&)
{
    return {};
}

void ZekClientHelper::InvokeGenAIPanelAction() { }
