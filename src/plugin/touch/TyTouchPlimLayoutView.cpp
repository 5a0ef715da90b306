#include "plugin/touch/TyTouchPlimLayoutView.h"

#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Errors.h"
#include "plugin/touch/TouchContainerUtils.h"
#include "plugin/touch/TouchResources.h"

TyTouchPlimLayoutView::~TyTouchPlimLayoutView()
{
    RemoveTouchContainer(fContainer);
    fSubView = nullptr;
}

void TyTouchPlimLayoutView::Relayout()
{
    auto& container = lumocore::config::Require(fContainer.get());
    const auto& content = lumocore::config::Require(container.GetContentView());
    const lumoui::RectF rect = content.GetLocalBounds();
    auto& view = lumocore::config::Require(fSubView.get());
    // A content view without room yet, as a bar's before the window first lays it out, leaves the view its own size:
    // the bar takes its thickness from it.
    if (rect.width <= 0 || rect.height <= 0)
        return;
    view.SetBounds(rect);
    view.ResizeLayout(0, static_cast<int>(rect.width), static_cast<int>(rect.height));
}

void TyTouchPlimLayoutView::Show(bool show)
{
    ASSERT_MSG(fSubView != nullptr, "fSubView != NULL");
    lumocore::config::Require(fSubView.get()).SetVisible(show);
}

void TyTouchPlimLayoutView::ReadLayoutResource(std::vector<std::uint8_t>& bytes, const std::string& name)
{
    ReadTouchResource(bytes, name);
}
