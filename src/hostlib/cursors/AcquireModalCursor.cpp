/*
 * Ties a cursor request to the life of an object: the constructor begins it with the application's
 * cursor manager and the destructor ends it with the same key. Without a manager, the calls do
 * nothing.
 */
#include "hostlib/cursors/AcquireModalCursor.h"

#include "hostlib/session/ISession.h"

AcquireModalCursor::AcquireModalCursor(const CursorSpec& spec, std::uint32_t owner, std::uint16_t kind,
                                       std::uint16_t restoreMode)
    : cursors_(FromApplication<ICursorMgr>())
    , key_{kind, restoreMode, owner}
{
    if (cursors_)
        cursors_->BeginModalCursor(key_, spec);
}

AcquireModalCursor::~AcquireModalCursor()
{
    if (cursors_)
        cursors_->EndModalCursor(key_);
}

void AcquireModalCursor::Change(const CursorSpec& spec)
{
    if (cursors_)
        cursors_->ChangeModalCursor(key_, spec);
}

// The owner comes from this object's own address, so the key fits only while the object stays
// where it is.
AcquireWaitCursor::AcquireWaitCursor(std::uint16_t kind)
    : cursors_(FromApplication<ICursorMgr>())
    , key_{kind, ModalCursorKey::kRestoreSaved, ModalCursorKey::OwnerOf(this)}
{
    if (cursors_)
        cursors_->BeginWaitCursor(key_);
}

AcquireWaitCursor::~AcquireWaitCursor()
{
    if (cursors_)
        cursors_->EndWaitCursor(key_);
}

void AcquireWaitCursor::Animate() const
{
    if (cursors_)
        cursors_->AnimateWaitCursor(key_);
}
