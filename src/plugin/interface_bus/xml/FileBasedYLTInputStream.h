#pragma once

#include "plugin/interface_bus/xml/HYLTBinInputStreamBase.h"

#include <filesystem>
#include <fstream>
#include <memory>

/// The bytes of a file. A read that fails throws.
class FileBasedYLTInputStream final : public HYLTBinInputStreamBase {
public:
    /// Null unless the path names a regular file that can be read.
    [[nodiscard]] static std::unique_ptr<FileBasedYLTInputStream> Open(const std::filesystem::path& path);

    [[nodiscard]] const std::filesystem::path& Folder() const { return folder_; }

    [[nodiscard]] std::uint64_t CurrentPosition() override { return position_; }
    [[nodiscard]] std::size_t ReadBytes(std::span<char> out) override;

private:
    std::filesystem::path folder_;
    std::filebuf file_;
    std::uint64_t position_ = 0;
};
