#pragma once

#include "libs/scripting_ui/UIPaint.h"

#include "platform/jq/Array.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/String.h"
#include "platform/jq/Variant.h"

#include <cstdint>

namespace Velt {

/// The two kinds of brushes and pens.
namespace PaintType {
inline constexpr std::uint32_t kSolidColor = 0;
inline constexpr std::uint32_t kThemeColor = 1;
} // namespace PaintType

/// What the drawing interface receives of a brush: its own colour, when it has one, else a theme colour index.
struct BrushColorRecord {
    bool hasColor = false;
    float color[4] = {0, 0, 0, 1};
    std::int32_t themeIndex = -1;
};

/// What the drawing interface receives of a pen: as for a brush, and the width of its lines.
struct PenColorRecord {
    bool hasColor = false;
    float color[4] = {0, 0, 0, 1};
    std::int32_t themeIndex = -1;
    double lineWidth = 1.0;
};

/// A colour of a script: an array of red, green, blue and optionally alpha, each 0 to 1 (alpha 1 when left out).
/// Throws RuntimeError: 47 for what is no array, 20 for fewer than three elements, the core's code for a component
/// out of range or not a number.
[[nodiscard]] Rgba toColor(const JqCore::Variant& value);

class ClassRegistry;

/// What brushes and pens share: a type, a colour of their own or a theme colour (by its name in the global object's
/// defaults), and the record that the drawing interface receives. Each class has its own members and registry.
template <class Record>
class UIColorPaint : public UIPaint {
public:
    ~UIColorPaint() override;

    [[nodiscard]] virtual std::uint32_t getType() const { return type_; }
    /// [red, green, blue, alpha]; throws 2 without a colour.
    virtual void getColorValue(JqCore::Variant& out) const;
    bool getColor(Rgba& rgba) const override;
    virtual void setColor(const Rgba& rgba);
    bool getThemeIndex(std::int32_t& index) const override;
    /// The theme name; throws 2 when it is empty.
    virtual void getThemeValue(JqCore::Variant& out) const;

    [[nodiscard]] const Record& getColorRecord() const { return record_; }
    [[nodiscard]] const JqCore::String& getTheme() const { return theme_; }

protected:
    /// From a script's arguments: type, and a colour or a theme name of the defaults group `group` ("brush" or
    /// "pen"). Throws RuntimeError.
    UIColorPaint(const char16_t* className, ClassRegistry& registry, const JqCore::Array& args, const char16_t* group);
    /// A theme colour by index, without colour or theme name.
    UIColorPaint(const char16_t* className, ClassRegistry& registry, std::int32_t themeIndex);
    UIColorPaint(const UIColorPaint& other);

    /// Type, colour and theme index as equality sees them; the other's colour flag and theme text do not count.
    [[nodiscard]] bool samePaint(const UIColorPaint& other) const;
    [[nodiscard]] Record& record() { return record_; }

private:
    ClassRegistry* registry_;
    std::uint32_t type_ = PaintType::kSolidColor;
    JqCore::String theme_;
    Record record_;
};

/// A brush ("VeltBrush"): fills shapes and backgrounds with a colour of its own or a theme colour that the
/// application keeps in the global object's defaults under "brush". The application derives its platform brush from
/// it; the Factory's createBrush makes one.
class UIBrush : public UIColorPaint<BrushColorRecord> {
public:
    static constexpr std::uint32_t kTag = JqCore::FourCC("BrID");

    ~UIBrush() override;

    [[nodiscard]] void* getAs(std::uint32_t tag) override;
    [[nodiscard]] const void* getAs(std::uint32_t tag) const override;
    using UIPaint::getAs;
    [[nodiscard]] bool operator==(const JqCore::LiveObject& other) const override;
    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    using UIPaint::get;

    /// The platform's own brush behind this one.
    [[nodiscard]] virtual void* getPlatformBrush() = 0;

protected:
    /// From a script's arguments: type, and a colour or a theme name. Throws RuntimeError.
    explicit UIBrush(const JqCore::Array& args);
    /// A theme colour by index, without colour or theme name.
    explicit UIBrush(std::int32_t themeIndex);
    UIBrush(const UIBrush& other) = default;
};

/// A pen ("VeltPen"): strokes paths and draws text and foregrounds, as a brush does with a line width of its own.
class UIPen : public UIColorPaint<PenColorRecord> {
public:
    static constexpr std::uint32_t kTag = JqCore::FourCC("PnID");

    ~UIPen() override;

    [[nodiscard]] void* getAs(std::uint32_t tag) override;
    [[nodiscard]] const void* getAs(std::uint32_t tag) const override;
    using UIPaint::getAs;
    [[nodiscard]] bool operator==(const JqCore::LiveObject& other) const override;
    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error = nullptr) override;
    using UIPaint::get;
    using UIPaint::put;

    /// The platform's own pen behind this one.
    [[nodiscard]] virtual void* getPlatformPen() = 0;
    [[nodiscard]] virtual double getLineWidth() const { return getColorRecord().lineWidth; }
    /// Throws the core's code for what is no number, 41 below 0.
    virtual void setLineWidth(const JqCore::Variant& value);

protected:
    /// From a script's arguments: type, a colour or a theme name, and the line width. Throws RuntimeError.
    explicit UIPen(const JqCore::Array& args);
    UIPen(std::int32_t themeIndex, double lineWidth);
    UIPen(const UIPen& other) = default;
};

extern template class UIColorPaint<BrushColorRecord>;
extern template class UIColorPaint<PenColorRecord>;

/// The objects behind BrushType and PenType: SOLID_COLOR 0 and THEME_COLOR 1.
class BrushTypeObject : public JqCore::LiveObject {
public:
    BrushTypeObject();
    ~BrushTypeObject() override;
    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    using JqCore::LiveObject::get;
};

class PenTypeObject : public JqCore::LiveObject {
public:
    PenTypeObject();
    ~PenTypeObject() override;
    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    using JqCore::LiveObject::get;
};

} // namespace Velt
