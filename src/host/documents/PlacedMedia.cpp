/*
 * Stores a frame's media and makes frames that have some. PlaceMediaFrame creates an empty frame,
 * then gives it the media inside the same command sequence.
 */
#include "host/documents/PlacedMedia.h"

#include "host/documents/FrameCommands.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/object_model/InterfacePtr.h"

void PlacedMedia::SetMedia(const Media& media)
{
    if (media == media_)
        return;
    PreDirty();
    media_ = media;
}

void PlacedMedia::ReadWrite(IZqStream& stream)
{
    // The order of the fields is the saved format; changing it would misread documents already
    // saved.
    stream.Xfer(media_.kind, media_.path, media_.playOnPageLoad, media_.playsInLoop, media_.hiddenWhenInactive,
                media_.poster);
}

UIDRef PlaceMediaFrame(const UIDRef& layer, const ZqRect& bounds, const IPlacedMedia::Media& media)
{
    // Declared outside the block, so that the sequence has ended before the frame is returned.
    UIDRef frame;
    {
        const CmdUtils::SequenceContext sequence(ZqString::Literal("Place"));
        frame = FrameCommands::CreateFrame(layer, bounds, IFrameContent::Kind::kEmpty, {});
        if (const InterfacePtr<IPlacedMedia> placed(frame); placed)
            placed->SetMedia(media);
    }
    return frame;
}
