#pragma once

// What the program and its page engine say to each other over their socket. Each message is a 4-byte length, in
// the machine's byte order, then that many bytes: one byte of kind and the kind's fields. A number is 4 bytes; a
// text is its length as a number, then its bytes. Both sides read with Reader, which trusts no length.

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace web::protocol {

/// The largest message either side accepts: a frame of 4096 × 4096 pixels and its header.
inline constexpr std::uint32_t kMaxMessage = 4096u * 4096u * 4u + 64u;

enum class Kind : std::uint8_t {
    // To the engine.
    Start = 1,  ///< allowed folder, script object name, width, height, background colour, content policy, flags,
                ///< screen scale in thousandths
    Load,       ///< URL
    Run,        ///< script
    Resize,     ///< width, height
    Zoom,       ///< percent
    StyleSheet, ///< style sheet
    Measure,    ///< request number
    Pointer,    ///< action, x, y, button, modifiers
    Axis,       ///< x, y, vertical delta in pixels, modifiers
    Key,        ///< key symbol, text, pressed, modifiers
    Answer,     ///< call number, status, text
    Scheme,     ///< colour scheme, "dark" or "light", which the page finds in its root's data-scheme
    Quit,
    // To the program.
    Frame = 64, ///< width, height, stride, pixels (premultiplied ARGB32)
    Committed,  ///< URL, object installed (1, 0, or -1 unknown): the page of a navigation is there
    Finished,   ///< URL: the page and what it loads have loaded; empty: a load that failed and shows nothing is over
    Refused,    ///< URL, reason: a navigation or load that was not allowed
    NewWindow,  ///< URL: a new window that was not opened
    Download,   ///< URL: a download that did not start
    Call,       ///< call number, object, method, arguments (kind and text each); waits for Answer
    Measured,   ///< request number, width, height
    ZoomIs,     ///< percent, percent asked for (0 when reported unasked)
    Gone,       ///< reason: the page's process has ended
};

/// Flags of Start.
inline constexpr std::int32_t kStartDPIAware = 1;    ///< the page's zoom starts at the screen's scale
inline constexpr std::int32_t kStartNoScrolling = 2; ///< no scroll bars, and the wheel does not scroll the page

enum class PointerAction : std::int32_t { Move = 0, Press = 1, Release = 2 };

/// How a script argument reached the engine.
enum class ArgumentKind : char { Text = 's', Boolean = 'b', Other = 'o' };

/// How a call from a page came out; the page's script sees the status.
enum class CallStatus : std::int32_t {
    Value = 0,   ///< returns the text
    Unknown = 1, ///< no such method: the call throws
    Failed = 2,  ///< the call throws
    Nothing = 3, ///< returns undefined
};

class Writer {
public:
    explicit Writer(Kind kind)
        : bytes_(4, '\0')
    {
        bytes_ += static_cast<char>(kind);
    }

    Writer& Number(std::int32_t value)
    {
        char raw[4];
        std::memcpy(raw, &value, 4);
        bytes_.append(raw, 4);
        return *this;
    }
    Writer& Text(std::string_view text)
    {
        Number(static_cast<std::int32_t>(text.size()));
        bytes_.append(text);
        return *this;
    }
    /// The message, its length in front.
    [[nodiscard]] const std::string& Bytes()
    {
        const auto length = static_cast<std::uint32_t>(bytes_.size() - 4);
        std::memcpy(bytes_.data(), &length, 4);
        return bytes_;
    }

private:
    std::string bytes_;
};

/// Reads the fields of one message, after its length. A field that runs past the end reads as nothing, and so does
/// every field after it.
class Reader {
public:
    explicit Reader(std::string_view body)
        : body_(body)
    {
    }

    [[nodiscard]] std::optional<Kind> TakeKind()
    {
        if (!ok_ || body_.empty())
            return Fail<Kind>();
        const auto kind = static_cast<Kind>(body_[0]);
        body_.remove_prefix(1);
        return kind;
    }
    [[nodiscard]] std::optional<std::int32_t> Number()
    {
        if (!ok_ || body_.size() < 4)
            return Fail<std::int32_t>();
        std::int32_t value;
        std::memcpy(&value, body_.data(), 4);
        body_.remove_prefix(4);
        return value;
    }
    [[nodiscard]] std::optional<std::string_view> Text()
    {
        const auto size = Number();
        if (!size || *size < 0 || static_cast<std::size_t>(*size) > body_.size())
            return Fail<std::string_view>();
        const auto text = body_.substr(0, static_cast<std::size_t>(*size));
        body_.remove_prefix(text.size());
        return text;
    }
    [[nodiscard]] bool Ok() const { return ok_; }

private:
    template <class T>
    std::optional<T> Fail()
    {
        ok_ = false;
        return std::nullopt;
    }

    std::string_view body_;
    bool ok_ = true;
};

} // namespace web::protocol
