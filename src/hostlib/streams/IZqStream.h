#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqMatrix.h"
#include "hostlib/streams/StreamErrors.h"

#include <bit>
#include <map>
#include <optional>
#include <span>
#include <vector>

/// Moves typed values in one direction, so that a single `ReadWrite` both saves and restores an object:
///
///     void ReadWrite(IZqStream& stream) { stream.Xfer(name_, bounds_, children_); }
///
/// The first failure sticks. From then on reads give zeros and writes are dropped, so one check at the end is enough.
/// Numbers are little-endian, booleans take 16 bits and counts 32.
class IZqStream {
public:
    virtual ~IZqStream() = default;

    [[nodiscard]] virtual bool IsReading() const = 0;
    [[nodiscard]] bool IsWriting() const { return !IsReading(); }
    [[nodiscard]] virtual size_t GetSize() const = 0;
    [[nodiscard]] virtual size_t GetPosition() const = 0;
    [[nodiscard]] size_t GetRemaining() const { return GetSize() - GetPosition(); }
    virtual void Seek(size_t position) = 0;
    /// Finishes the stream and answers how it went. A file is written only now.
    [[nodiscard]] virtual ErrorCode Close() { return error_; }

    [[nodiscard]] ErrorCode GetError() const { return error_; }
    [[nodiscard]] bool IsGood() const { return error_ == kSuccess; }
    /// Also for a `ReadWrite` that reads a value which cannot be right.
    void Fail(ErrorCode error = kDamagedDataError);

    /// The next bytes, valid while the stream lives; none, and the stream fails, when there are fewer.
    [[nodiscard]] virtual std::string_view ReadBytes(size_t count) = 0;
    virtual void WriteBytes(std::string_view bytes) = 0;
    void XferBytes(std::span<char> bytes);

    /// Writes `count` or reads one. A count of more items than there are bytes left fails the stream and gives 0.
    [[nodiscard]] size_t XferCount(size_t count);

    /// Numbers, enumerations and ids, texts, files, geometry, whatever has a `ReadWrite`, and containers of those.
    template <class... Values>
    void Xfer(Values&... values)
    {
        (XferValue(values), ...);
    }

private:
    void XferValue(bool& value);
    void XferValue(std::string& bytes);
    void XferValue(WideString& text);
    void XferValue(ZqString& text);
    void XferValue(TyFile& file);
    void XferValue(ZqPoint& point) { Xfer(point.x, point.y); }
    void XferValue(ZqRect& rect) { Xfer(rect.left, rect.top, rect.right, rect.bottom); }
    void XferValue(ZqMatrix& matrix) { Xfer(matrix.a, matrix.b, matrix.c, matrix.d, matrix.e, matrix.f); }

    template <class Number>
    requires std::is_arithmetic_v<Number> || std::is_enum_v<Number>
    void XferValue(Number& number)
    {
        static_assert(std::endian::native == std::endian::little);
        XferBytes({reinterpret_cast<char*>(&number), sizeof number});
    }

    template <class Object>
    requires requires(Object& object, IZqStream& stream) { object.ReadWrite(stream); }
    void XferValue(Object& object) { object.ReadWrite(*this); }

    template <class First, class Second>
    void XferValue(std::pair<First, Second>& pair)
    {
        Xfer(pair.first, pair.second);
    }

    template <class Item, size_t kCount>
    void XferValue(std::array<Item, kCount>& items)
    {
        for (Item& item : items)
            Xfer(item);
    }

    template <class Value>
    void XferValue(std::optional<Value>& value)
    {
        bool present = value.has_value();
        Xfer(present);
        if (IsReading())
            value = present ? std::optional<Value>(std::in_place) : std::nullopt;
        if (value)
            Xfer(*value);
    }

    template <class Item>
    void XferValue(std::vector<Item>& items)
    {
        const size_t count = XferCount(items.size());
        if (IsReading())
            items.clear();
        for (size_t i = 0; i < count && IsGood(); ++i)
            Xfer(IsReading() ? items.emplace_back() : items[i]);
    }

    template <class Key, class Value, class Order>
    void XferValue(std::map<Key, Value, Order>& map)
    {
        const size_t count = XferCount(map.size());
        if (IsWriting()) {
            for (auto& [storedKey, value] : map) {
                Key key = storedKey;
                Xfer(key, value);
            }
            return;
        }

        map.clear();
        for (size_t i = 0; i < count && IsGood(); ++i) {
            Key key{};
            Xfer(key);
            Xfer(map[key]);
        }
    }

    ErrorCode error_ = kSuccess;
};
