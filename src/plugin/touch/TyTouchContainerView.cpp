/*
 * Builds a touch container around a content view and keeps the two together until destruction.
 * Create runs the steps that derived views fill in, in a fixed order: parameters, container,
 * content, installation, then OnCreated. The view ends up hidden, so a caller has to show it.
 */
#include "plugin/touch/api/TyTouchContainerView.h"

#include "platform/lumo/core/Errors.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "plugin/touch/TouchContainerUtils.h"

using lumoworkspace::sharedui::TouchContentView;
using lumoworkspace::sharedui::UI_TouchContainer;

TyTouchContainerView::~TyTouchContainerView()
{
    // The container is removed while the content view is still held; only then is that reference
    // dropped.
    RemoveTouchContainer(fContainer);
    fContentView = nullptr;
}

void TyTouchContainerView::Create(IZqUnknown* a, IZqUnknown* b, IZqUnknown* c)
{
    PrepareCreate(a, b, c);
    CreationParams params;
    GetCreationParams(params);
    fContainer = fContainerKind == kContainerWithGripper ? CreateTouchContainerWithGripper(params)
                                                         : CreateTouchContainer(params);
    CreateContent();
    InstallContent();
    OnCreated();
    Show(false);
}

// Content needs a container to go into, whereas a view with no content only gets its layout
// updated.
void TyTouchContainerView::InstallContent()
{
    if (fContentView) {
        auto& container = lumocore::config::Require(fContainer.get());
        lumocore::config::Require<TouchContentView>(container.GetContentView()).AddChild(fContentView);
    }
    if (fContainer)
        fContainer->UpdateLayout();
}

void TyTouchContainerView::Show(bool show)
{
    if (fContentView)
        fContentView->SetVisible(show);
}

float TyTouchContainerView::GetViewScale() const
{
    // The scaled view of this framework is the window's root, whose scale is the display's.
    const TouchContentView* content = fContainer ? fContainer->GetContentView() : nullptr;
    const lumoui::ui::UI_RootNode* root = content ? content->GetRootNode() : nullptr;
    return root ? root->GetScale() : 1.0f;
}

// Does nothing while the content is hidden, itself or through a parent.
void TyTouchContainerView::RefreshContainer()
{
    if (!fContainer || !fContentView || !fContentView->IsVisibleInTree())
        return;
    if (auto* container = dynamic_cast<UI_TouchContainer*>(fContainer.get()))
        container->UpdateNow();
}
