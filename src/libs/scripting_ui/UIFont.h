#pragma once

#include "libs/scripting_ui/ClassRegistry.h"
#include "libs/scripting_ui/VeltBase.h"

#include "platform/jq/Array.h"
#include "platform/jq/LiveComponent.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/LiveObject.h"
#include "platform/jq/String.h"
#include "platform/jq/Variant.h"

#include <cstdint>

namespace Velt {

class UIWidget;

/// Font style bits.
namespace FontStyle {
inline constexpr std::uint32_t kRegular = 0;
inline constexpr std::uint32_t kBold = 1;
inline constexpr std::uint32_t kItalic = 2;
inline constexpr std::uint32_t kBoldItalic = 3;
} // namespace FontStyle

/// A font as scripts see it ("VeltFont"): an immutable family, substitute family, style and size in points. The
/// application derives its platform font from it, which measures text; the Factory's createFont makes one. A name
/// registered as an application font ("dialog") stands for that font's family, style and size.
class UIFont : public JqCore::LiveObject {
public:
    static constexpr std::uint32_t kTag = JqCore::FourCC("Ufnt");

    ~UIFont() override;

    [[nodiscard]] void* getAs(std::uint32_t tag) override;
    [[nodiscard]] const void* getAs(std::uint32_t tag) const override;
    using JqCore::LiveObject::getAs;
    [[nodiscard]] bool operator==(const JqCore::LiveObject& other) const override;
    /// "Arial-Bold:12.0": the full name and the size.
    [[nodiscard]] JqCore::String toString() const override;
    bool notify(const JqCore::DataMessage& message) override;

    /// Takes the substitute family, with no substitute left, keeping style and size; false without one.
    virtual bool useSubstitute();
    /// The family in mixed case, and for a styled font a hyphen and the style name: "Arial-BoldItalic".
    [[nodiscard]] virtual JqCore::String getFullName() const;
    [[nodiscard]] virtual JqCore::String getFamily() const { return family_; }
    [[nodiscard]] virtual JqCore::String getSubstitute() const { return substitute_; }
    [[nodiscard]] virtual std::uint32_t getStyle() const { return style_; }
    /// "Bold", "Italic", "BoldItalic", or empty for a regular font.
    [[nodiscard]] virtual JqCore::String getStyleName() const;
    [[nodiscard]] virtual double getSize() const { return size_; }
    /// The platform's own value; the platform font keeps its ascent there, which titles use.
    [[nodiscard]] virtual double getPlatformValue() const { return platformValue_; }
    /// The platform's measure of `text` drawn for `widget`, in script units. With `wrap`, `width` is the wrap width
    /// on the way in; it receives the width of the text.
    virtual void measureText(UIWidget* widget, const JqCore::String& text, double& width, double& height,
                             bool wrap) = 0;
    /// The platform's ascent of the font drawn for `widget`, in script units.
    [[nodiscard]] virtual double measureAscent(UIWidget* widget) = 0;
    virtual void stopListening();

    /// (family, style, size) of a name: the application font registered under it, else the name itself, regular,
    /// 10 points.
    struct Resolved {
        JqCore::String family;
        std::uint32_t style = FontStyle::kRegular;
        double size = 10.0;
    };
    [[nodiscard]] static Resolved resolveFontName(const JqCore::String& name);

protected:
    /// Empty family, regular, 10 points.
    UIFont();
    /// `name` resolved; `styleText` when not empty replaces the style and a size above 0 the size.
    UIFont(const JqCore::String& name, const JqCore::String& styleText, double size);
    /// The script form of newFont: a font text ("Arial||Helvetica-Bold:12") or an object, then a size, or a style
    /// and a size. Throws RuntimeError.
    explicit UIFont(const JqCore::Array& args);
    /// The object form: family (required), substitute, style and size properties. Throws RuntimeError.
    explicit UIFont(JqCore::LiveObject& object);

    void setPlatformValue(double value) { platformValue_ = value; }

private:
    void readObject(JqCore::LiveObject& object);
    /// Sets the fields from the collected values and joins the fonts' shared members. Throws RuntimeError.
    void initialize(JqCore::String family, JqCore::String substitute, const JqCore::Variant& style, double size);
    using JqCore::LiveObject::initialize;

    JqCore::String family_;
    JqCore::String substitute_;
    std::uint32_t style_ = FontStyle::kRegular;
    double size_ = 10.0;
    double platformValue_ = 0;
    bool attached_ = false;
    TerminationListening listening_;
};

/// The script members of every font: family, name, size, style and substitute, all read-only.
class UIFontProperties : public RegistryComponent {
public:
    UIFontProperties();
    ~UIFontProperties() override;
    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
};

/// The object behind Velt.FontStyle: REGULAR 0, BOLD 1, ITALIC 2, BOLDITALIC 3.
class FontStyleObject : public JqCore::LiveObject {
public:
    FontStyleObject();
    ~FontStyleObject() override;
    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    using JqCore::LiveObject::get;
};

/// The global object's font members: newFont and FontStyle.
class VeltFontProperties : public RegistryComponent {
public:
    static constexpr std::uint32_t kNewFont = 8192;
    static constexpr std::uint32_t kFontStyle = 8193;

    VeltFontProperties();
    ~VeltFontProperties() override;
    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
    int call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error) override;
};

} // namespace Velt
