#include "hostlib/streams/IZqStream.h"

namespace {

template <class Text>
void XferText(IZqStream& stream, Text& text)
{
    const size_t length = stream.XferCount(text.size());
    if (stream.IsReading())
        text.resize(length);
    stream.XferBytes({reinterpret_cast<char*>(text.data()), text.size() * sizeof text[0]});
}

} // namespace

void IZqStream::Fail(ErrorCode error)
{
    if (IsGood())
        error_ = error;
}

void IZqStream::XferBytes(std::span<char> bytes)
{
    if (IsWriting()) {
        WriteBytes({bytes.data(), bytes.size()});
        return;
    }
    const auto copied = std::ranges::copy(ReadBytes(bytes.size()), bytes.begin());
    std::fill(copied.out, bytes.end(), '\0');
}

size_t IZqStream::XferCount(size_t count)
{
    auto stored = static_cast<uint32_t>(count);
    Xfer(stored);
    if (IsReading() ? stored > GetRemaining() : stored != count)
        Fail();
    return IsGood() ? stored : 0;
}

void IZqStream::XferValue(bool& value)
{
    // A value about to be read may not have been set yet.
    uint16_t word = IsWriting() && value;
    Xfer(word);
    value = word != 0;
}

void IZqStream::XferValue(std::string& bytes)
{
    XferText(*this, bytes);
}

void IZqStream::XferValue(WideString& text)
{
    XferText(*this, text);
}

void IZqStream::XferValue(ZqString& text)
{
    WideString characters = text.GetWideString();
    bool translatable = text.IsTranslatable();
    Xfer(characters, translatable);
    if (IsReading())
        text = translatable ? ZqString::Key(characters) : ZqString::Literal(characters);
}

void IZqStream::XferValue(TyFile& file)
{
    std::string path = file.GetPath().native();
    Xfer(path);
    if (IsReading())
        file = TyFile(path);
}
