#include "hostlib/streams/StreamUtil.h"

#include "hostlib/base/Resources.h"
#include "hostlib/streams/FileWriteStream.h"

#include <fcntl.h>

#include <algorithm>

namespace {

class PointerReadStream final : public IZqStream {
public:
    explicit PointerReadStream(std::string_view bytes)
        : bytes_(bytes)
    {
    }

    [[nodiscard]] bool IsReading() const override { return true; }
    [[nodiscard]] size_t GetSize() const override { return bytes_.size(); }
    [[nodiscard]] size_t GetPosition() const override { return position_; }
    void Seek(size_t position) override { position_ = std::min(position, bytes_.size()); }
    [[nodiscard]] std::string_view ReadBytes(size_t count) override
    {
        if (count > GetRemaining())
            Fail();
        if (!IsGood())
            return {};
        const std::string_view read = bytes_.substr(position_, count);
        position_ += count;
        return read;
    }
    void WriteBytes(std::string_view) override { Fail(kFileWriteError); }

private:
    std::string_view bytes_;
    size_t position_ = 0;
};

} // namespace

namespace StreamUtil {

std::unique_ptr<IZqStream> CreatePointerStreamRead(std::string_view bytes)
{
    return std::make_unique<PointerReadStream>(bytes);
}

std::unique_ptr<IZqStream> CreateFileStreamRead(const TyFile& file)
{
    std::string bytes;
    if (ReadFile(file, bytes) != kSuccess)
        return nullptr;
    return std::make_unique<MemoryReadStream>(std::move(bytes));
}

std::unique_ptr<IZqStream> CreateFileStreamWrite(const TyFile& file)
{
    auto stream = std::make_unique<FileWriteStream>(file);
    return stream->IsGood() ? std::move(stream) : nullptr;
}

std::unique_ptr<IZqStream> CreateResourceStreamRead(std::string_view owner, std::string_view name)
{
    const auto file = Resources::Find(owner, name);
    return file ? CreateFileStreamRead(*file) : nullptr;
}

std::string ReadStdString(IZqStream& stream)
{
    return std::string(stream.ReadBytes(stream.GetRemaining()));
}

std::string ReadIconSVG(std::string_view owner, std::uint32_t resource, bool dark)
{
    const auto read = [owner](const std::string& name) {
        const auto stream = CreateResourceStreamRead(owner, "icons/" + name);
        if (!stream)
            return std::string();
        stream->Seek(0);
        return std::string(stream->ReadBytes(stream->GetSize()));
    };
    const std::string number = std::to_string(resource);
    std::string text = dark ? read(number + "_D.svg") : std::string();
    if (text.empty())
        text = read(number + ".svg");
    return text;
}

ErrorCode ReadFile(const TyFile& file, std::string& bytes)
{
    bytes.clear();

    // A pipe or a device may never end.
    std::error_code error;
    if (file.Exists() && !std::filesystem::is_regular_file(file.GetPath(), error))
        return kFileReadError;

    FileDescriptor descriptor;
    return descriptor.Open(file.GetPath(), O_RDONLY) && descriptor.ReadAll(bytes) ? kSuccess
                                                                                  : LastFileError(kFileReadError);
}

ErrorCode WriteFile(const TyFile& file, std::string_view bytes)
{
    FileWriteStream stream(file);
    stream.WriteBytes(bytes);
    return stream.Close();
}

ErrorCode CopyFile(const TyFile& from, const TyFile& to)
{
    std::string bytes;
    const ErrorCode error = ReadFile(from, bytes);
    return error != kSuccess ? error : WriteFile(to, bytes);
}

} // namespace StreamUtil
