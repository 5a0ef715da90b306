#include "plugin/touch/api/TyTouchDocContainerView.h"

#include "plugin/touch/api/TouchIds.h"

TyTouchDocContainerView::TyTouchDocContainerView()
    : TouchViewHook(kTouchDocContainerName, TouchPlacement::kMiddle)
{
}

void TyTouchDocContainerView::SetPresentation(IDocumentPresentation* presentation, std::int32_t /*mode*/)
{
    presentation_ = presentation;
}
