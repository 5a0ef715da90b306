#include "hostlib/widgets/graphics/NonMarkingTQRGraphicsContext.h"

#include "hostlib/session/ISession.h"

NonMarkingTQRGraphicsContext::NonMarkingTQRGraphicsContext(IControlView* view)
    : holder_(FromSession<IViewPortHolder>())
    , portBoss_(holder_ ? holder_->QueryDefaultViewPort() : nullptr)
    , viewPort_(portBoss_.get())
    , context_(viewPort_.get(), view, nullptr)
{
}
