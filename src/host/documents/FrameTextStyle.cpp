#include "host/documents/FrameTextStyle.h"

void FrameTextStyle::SetStyle(const TextStyle& style)
{
    if (style == style_)
        return;
    PreDirty();
    style_ = style;
}

void FrameTextStyle::ReadWrite(IZqStream& stream)
{
    // Kept as its declarations, so that a later version's additions read as what this one knows of them.
    std::string declarations = FormatTextStyle(style_);
    stream.Xfer(declarations);
    style_ = ParseTextStyle(declarations);
}
