#include "host/layout/LayoutCursorProvider.h"

#include "host/layout/LayoutView.h"
#include "host/selection/PlaceGun.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/ITool.h"

LayoutCursorProvider::LayoutCursorProvider(const LayoutView& view)
    : view_(&view)
{
}

IZqUnknown* LayoutCursorProvider::QueryInterface(ZqIID iid) const
{
    if (iid != kIID && iid != IZqUnknown::kIID)
        return nullptr;
    AddRef();
    return const_cast<LayoutCursorProvider*>(this);
}

void LayoutCursorProvider::Release() const
{
    if (--references_ == 0)
        delete this;
}

CursorSpec LayoutCursorProvider::GetCursor(IControlView* view, POINT where, std::uint32_t modifiers)
{
    // A view whose document has closed, as the program quits, still hears the mouse for a moment: its spread is gone.
    if (!view_ || !view_->GetDocument())
        return {};
    // A loaded place gun aims, whatever the tool.
    if (IDataBase* dataBase = view_->GetSpread().GetDataBase(); dataBase && PlaceGun::IsLoaded(*dataBase))
        return {.cursorID = kCrossHairCursor};
    // Another tool than the selection tool shows its own cursor over the whole view.
    const Utils<IToolBoxUtils> toolBox;
    const auto tool = toolBox ? toolBox->QueryCurrentTool(IToolBoxUtils::kLayoutToolType) : nullptr;
    if (ICursorProvider* provider = tool ? tool->GetCursorProvider() : nullptr;
        provider && GetClass(tool) != ClassID{ToNumber(IToolBoxUtils::kLayoutToolType)})
        return provider->GetCursor(view, where, modifiers);
    return {.cursorID = view_->CursorIdAt({static_cast<float>(where.x), static_cast<float>(where.y)})};
}
