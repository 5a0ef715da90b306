#pragma once

#include "hostlib/streams/MemoryStreams.h"

#include <cstdint>
#include <memory>

/// Makes streams, and reads and writes whole files. A stream that cannot be opened is null.
namespace StreamUtil {

[[nodiscard]] std::unique_ptr<IZqStream> CreateFileStreamRead(const TyFile& file);
/// Reads the caller's bytes where they are; they must outlive the stream.
[[nodiscard]] std::unique_ptr<IZqStream> CreatePointerStreamRead(std::string_view bytes);
/// The file is replaced when the stream is closed; see `FileWriteStream`.
[[nodiscard]] std::unique_ptr<IZqStream> CreateFileStreamWrite(const TyFile& file);
/// Reads the file that `Resources::Find` gives.
[[nodiscard]] std::unique_ptr<IZqStream> CreateResourceStreamRead(std::string_view owner, std::string_view name);

/// Everything from the stream's position on.
[[nodiscard]] std::string ReadStdString(IZqStream& stream);

/// The text of the SVG icon numbered `resource` among `owner`'s icons: its dark variant ("_D") when `dark` asks for it
/// and there is one, else the plain one; empty when there is neither.
[[nodiscard]] std::string ReadIconSVG(std::string_view owner, std::uint32_t resource, bool dark);

[[nodiscard]] ErrorCode ReadFile(const TyFile& file, std::string& bytes);
[[nodiscard]] ErrorCode WriteFile(const TyFile& file, std::string_view bytes);
[[nodiscard]] ErrorCode CopyFile(const TyFile& from, const TyFile& to);

} // namespace StreamUtil
