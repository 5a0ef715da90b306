#pragma once

#include "hostlib/streams/IZqStream.h"

/// Reads from its own copy of some bytes.
class MemoryReadStream final : public IZqStream {
public:
    explicit MemoryReadStream(std::string bytes)
        : bytes_(std::move(bytes))
    {
    }

    [[nodiscard]] bool IsReading() const override { return true; }
    [[nodiscard]] size_t GetSize() const override { return bytes_.size(); }
    [[nodiscard]] size_t GetPosition() const override { return position_; }
    void Seek(size_t position) override;
    [[nodiscard]] std::string_view ReadBytes(size_t count) override;
    void WriteBytes(std::string_view) override { Fail(kFileWriteError); }

private:
    std::string bytes_;
    size_t position_ = 0;
};

/// Gathers what is written.
class MemoryWriteStream : public IZqStream {
public:
    [[nodiscard]] const std::string& GetBytes() const { return bytes_; }

    [[nodiscard]] bool IsReading() const override { return false; }
    [[nodiscard]] size_t GetSize() const override { return bytes_.size(); }
    [[nodiscard]] size_t GetPosition() const override { return position_; }
    void Seek(size_t position) override;
    [[nodiscard]] std::string_view ReadBytes(size_t count) override;
    void WriteBytes(std::string_view bytes) override;

private:
    std::string bytes_;
    size_t position_ = 0;
};
