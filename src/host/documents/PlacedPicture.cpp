/*
 * Compares the bytes first, so setting the same picture dirties nothing.
 */
#include "host/documents/PlacedPicture.h"

void PlacedPicture::SetBytes(std::string bytes)
{
    if (bytes == bytes_)
        return;
    PreDirty();
    bytes_ = std::move(bytes);
}
