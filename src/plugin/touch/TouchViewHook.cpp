#include "plugin/touch/api/TouchViewHook.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "platform/lumo/app/TopLevelWindow.h"

TouchViewHook::TouchViewHook(std::string name, TouchPlacement placement)
    : name_(std::move(name))
    , placement_(placement)
{
}

TouchViewHook::~TouchViewHook()
{
    if (container_)
        container_->RemoveFromParent();
}

void TouchViewHook::Create()
{
    if (container_)
        return;
    container_ = lumocore::MakeRef<lumoworkspace::sharedui::UI_TouchContainer>(name_);
    container_->SetNodeId(name_);
    container_->SetVisible(false);
    const Utils<ITouchWSUtils> touch;
    if (auto* window = touch ? touch->GetTouchTopLevelWindow() : nullptr)
        window->AddChild(container_);
}

void TouchViewHook::Show(bool show)
{
    if (container_)
        container_->SetVisible(show);
}

void TouchViewHook::RefreshContainer()
{
    if (container_ && container_->IsVisibleInTree())
        container_->Invalidate();
}

void TouchViewHook::EnableEditItems(std::uint32_t mask, bool enabled)
{
    enabledEditItems_ = enabled ? enabledEditItems_ | mask : enabledEditItems_ & ~mask;
}
