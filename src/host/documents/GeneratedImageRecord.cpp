/*
 * Keeps one request's pictures and the id of the one shown, which a new list resets to its first
 * picture.
 */
#include "host/documents/GeneratedImageRecord.h"

#include <algorithm>

auto GeneratedImageRecord::Find(std::string_view uri) const -> const Picture*
{
    // Otherwise an empty query would match a picture whose uri is empty.
    if (uri.empty())
        return nullptr;
    const auto found = std::ranges::find(pictures_, uri, &Picture::uri);
    // Points into pictures_, so it dangles once SetPictures replaces the list.
    return found != pictures_.end() ? &*found : nullptr;
}

void GeneratedImageRecord::SetPictures(std::string prompt, std::vector<Picture> pictures, bool storesPrompt)
{
    PreDirty();
    storesPrompt_ = storesPrompt;
    prompt_ = std::move(prompt);
    pictures_ = std::move(pictures);
    currentId_ = pictures_.empty() ? 0 : pictures_.front().id;
}

void GeneratedImageRecord::SetCurrent(int32_t id)
{
    // Returns before PreDirty, so a choice that changes nothing leaves the record untouched.
    if (id == currentId_ || std::ranges::find(pictures_, id, &Picture::id) == pictures_.end())
        return;
    PreDirty();
    currentId_ = id;
}

void GeneratedImageRecord::ReadWrite(IZqStream& stream)
{
    stream.Xfer(prompt_, pictures_, currentId_);
    // A document from before stored prompts ends here: its pictures keep none.
    if (stream.IsReading() && stream.GetRemaining() == 0) {
        storesPrompt_ = false;
        return;
    }
    // Must follow the older fields, since the check above relies on their ending the stream.
    stream.Xfer(storesPrompt_);
}
