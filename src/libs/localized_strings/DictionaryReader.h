#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// Reads a text dictionary line by line, in whichever of its three encodings the file starts with.
namespace hollin_private {

class DictionaryReader {
public:
    explicit DictionaryReader(std::istream& stream);
    virtual ~DictionaryReader() = default;

    /// False when there are no more lines. A byte-order mark arrives as a U+FEFF that opens the first line.
    virtual bool ReadLine(std::u16string& line) = 0;

protected:
    std::istream& stream_;
};

/// UTF-16 in either byte order. A line ends at LF, CR, U+2028 or U+2029; a unit of 0 ends the text.
class UnicodeReader : public DictionaryReader {
public:
    explicit UnicodeReader(std::istream& stream, bool bigEndian = false);

    bool ReadLine(std::u16string& line) override;

private:
    /// False at the end of the text.
    bool ReadUnit(char16_t& unit);

    bool bigEndian_;
    bool ended_ = false;
};

class ByteSwapUnicodeReader : public UnicodeReader {
public:
    explicit ByteSwapUnicodeReader(std::istream& stream)
        : UnicodeReader(stream, true)
    {
    }
};

/// UTF-8 lines ending in LF or CR LF. A line that is not UTF-8 ends the file.
class UTF8Reader : public DictionaryReader {
public:
    using DictionaryReader::DictionaryReader;

    bool ReadLine(std::u16string& line) override;

private:
    bool ended_ = false;
};

/// Strict UTF-8 (no overlong forms, surrogates or points past U+10FFFF) as UTF-16; none when the bytes are not.
[[nodiscard]] std::optional<std::u16string> DecodeStrictUTF8(std::string_view bytes);

/// Picks the reader by the first two bytes, and leaves the stream where that reader starts.
[[nodiscard]] std::unique_ptr<DictionaryReader> CreateDictionaryReader(std::istream& stream);

} // namespace hollin_private
