/*
 * Shared destroy and persistence entries, which the views' factory records point to.
 */
#include "plugin/menus/widgets/ViewObjectEntries.h"

#include "hostlib/widgets/views/LmHostedWidgetView.h"

void DestroyViewObject(IZqUnknown* object)
{
    delete object;
}

void ReadWriteViewObject(IZqUnknown* object, IZqStream& stream, ImplementationID implementation)
{
    // For null or an object of another class the cast gives null, and the stream is left unread.
    if (auto* view = dynamic_cast<LmHostedWidgetView*>(object))
        view->ReadWrite(stream, implementation);
}
