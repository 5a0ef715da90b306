/*
 * Keeps the kind as a plain integer beside the content, and checks its range when asked, not when
 * loaded.
 */
#include "host/documents/FrameContent.h"

IFrameContent::Kind FrameContent::GetKind() const
{
    return kind_ >= 0 && kind_ <= static_cast<int32_t>(Kind::kPicture) ? static_cast<Kind>(kind_) : Kind::kEmpty;
}

void FrameContent::SetContent(Kind kind, const ZqString& content)
{
    PreDirty();
    kind_ = static_cast<int32_t>(kind);
    // An empty frame drops whatever content the caller passed.
    content_ = kind == Kind::kEmpty ? ZqString() : content;
}

void FrameContent::ReadWrite(IZqStream& stream)
{
    stream.Xfer(kind_, content_);
}
