/*
 * Setters that compare first, so PreDirty runs only ahead of a real change and setting the same
 * value again dirties nothing.
 */
#include "host/documents/ItemFlags.h"

void LayerFlags::SetGuideLayer(bool guides)
{
    if (guides == guides_)
        return;
    PreDirty();
    guides_ = guides;
}

void LayerFlags::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    PreDirty();
    visible_ = visible;
}

void PageItemLock::SetLocked(bool locked)
{
    if (locked == locked_)
        return;
    PreDirty();
    locked_ = locked;
}
