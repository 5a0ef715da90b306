/*
 * Opens regular files as streams of bytes and keeps the position as the sum of the reads so far.
 */
#include "plugin/interface_bus/xml/FileBasedYLTInputStream.h"

std::unique_ptr<FileBasedYLTInputStream> FileBasedYLTInputStream::Open(const std::filesystem::path& path)
{
    if (std::error_code ignored; !std::filesystem::is_regular_file(path, ignored))
        return nullptr;

    auto stream = std::make_unique<FileBasedYLTInputStream>();
    stream->folder_ = path.parent_path();
    // Opening gives null when it fails, as for a file without read permission, and the stream is
    // then dropped.
    return stream->file_.open(path, std::ios::in | std::ios::binary) ? std::move(stream) : nullptr;
}

std::size_t FileBasedYLTInputStream::ReadBytes(std::span<char> out)
{
    const auto count = static_cast<std::size_t>(file_.sgetn(out.data(), std::ssize(out)));
    position_ += count;
    return count;
}
