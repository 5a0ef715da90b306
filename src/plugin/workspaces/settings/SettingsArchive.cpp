/*
 * Stores the entries as magic characters, a format number and the entry map, and reads them back
 * in that order, refusing the file at the first part that does not fit.
 */
#include "plugin/workspaces/settings/SettingsArchive.h"

#include "hostlib/streams/FileWriteStream.h"
#include "hostlib/streams/StreamErrors.h"
#include "hostlib/streams/StreamUtil.h"

namespace {

constexpr std::string_view kMagic = "TYSETTS\n";
constexpr int32_t kFormat = 1;

} // namespace

ErrorCode SettingsArchive::Write(const TyFile& file) const
{
    FileWriteStream stream(file);
    stream.WriteBytes(kMagic);
    int32_t format = kFormat;
    Entries entries = entries_;
    stream.Xfer(format, entries);
    return stream.Close();
}

ErrorCode SettingsArchive::Read(const TyFile& file)
{
    const auto stream = StreamUtil::CreateFileStreamRead(file);
    if (!stream)
        return file.Exists() ? kFileReadError : kFileNotFoundError;
    if (stream->ReadBytes(kMagic.size()) != kMagic)
        return kUnknownFormatError;
    int32_t format = 0;
    Entries entries;
    stream->Xfer(format);
    if (format != kFormat)
        return kUnknownFormatError;
    stream->Xfer(entries);
    // Bytes left over after the map count as damage, as a failed stream does; `entries_` is
    // replaced only past this check.
    if (!stream->IsGood() || stream->GetRemaining() != 0)
        return kDamagedDataError;
    entries_ = std::move(entries);
    return kSuccess;
}
