/*
 * Derives the kind from the frame's content at each call, so none is stored.
 */
#include "host/documents/FrameKind.h"

#include "hostlib/document/IFrameContent.h"

int32_t FrameKind::GetFrameKind() const
{
    const InterfacePtr<IFrameContent> content(this);
    return content && content->GetKind() == IFrameContent::Kind::kText ? kTextFrame : kGraphicFrame;
}
