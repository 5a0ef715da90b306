#include "host/layout/LayoutCursorProvider.h"

#include "host/layout/LayoutView.h"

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

CursorSpec LayoutCursorProvider::GetCursor(IControlView*, POINT where, std::uint32_t)
{
    if (!view_)
        return {};
    return {.cursorID = view_->CursorIdAt({static_cast<float>(where.x), static_cast<float>(where.y)})};
}
