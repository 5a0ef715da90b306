#pragma once

#include "libs/scripting_ui/ClassRegistry.h"
#include "libs/scripting_ui/VeltBase.h"

#include "platform/jq/Array.h"
#include "platform/jq/FileSpec.h"
#include "platform/jq/LiveComponent.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/LiveObject.h"
#include "platform/jq/String.h"
#include "platform/jq/Variant.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Velt {

/// Where a state's picture comes from.
namespace ImageKind {
inline constexpr std::uint32_t kNone = 0;
inline constexpr std::uint32_t kResource = 1;
inline constexpr std::uint32_t kFile = 2;
inline constexpr std::uint32_t kInline = 3;
inline constexpr std::uint32_t kObject = 4;
} // namespace ImageKind

/// What a state's bytes are.
namespace ImageFormat {
inline constexpr std::uint32_t kUnknown = 0;
inline constexpr std::uint32_t kResource = 1;
inline constexpr std::uint32_t kPNG = 2;
inline constexpr std::uint32_t kJPEG = 3;
inline constexpr std::uint32_t kGIF = 4;
inline constexpr std::uint32_t kPICT = 5;
inline constexpr std::uint32_t kBMP = 6;
} // namespace ImageFormat

/// An image as scripts see it ("VeltImage"): up to four pictures, one for each state of a control (state 0 is the
/// image itself). Each names a resource, a file, inline PNG or JPEG bytes or a platform image object. The
/// application derives its platform image from it, which knows each state's pixel size; the Factory's createImage
/// makes one.
class UIImage : public JqCore::LiveObject {
public:
    static constexpr std::uint32_t kTag = JqCore::FourCC("Uimg");
    static constexpr std::size_t kStateCount = 4;

    ~UIImage() override;

    [[nodiscard]] void* getAs(std::uint32_t tag) override;
    [[nodiscard]] const void* getAs(std::uint32_t tag) const override;
    using JqCore::LiveObject::getAs;
    /// Equal when every state has the same kind, format, file spec, name, inline bytes and image object.
    [[nodiscard]] bool operator==(const JqCore::LiveObject& other) const override;
    /// State 0's name, or the core's text when it has none.
    [[nodiscard]] JqCore::String toString() const override;
    bool notify(const JqCore::DataMessage& message) override;

    /// The platform's pixel size of a state.
    virtual void getSize(std::uint32_t& width, std::uint32_t& height, std::uint32_t state) = 0;
    [[nodiscard]] virtual std::uint32_t getKind(std::uint32_t state) const;
    [[nodiscard]] virtual std::uint32_t getFormat(std::uint32_t state) const;
    virtual void setFormat(std::uint32_t state, std::uint32_t format);
    [[nodiscard]] virtual bool hasFormat(std::uint32_t state) const;
    [[nodiscard]] virtual JqCore::FileSpec* getFile(std::uint32_t state) const;
    [[nodiscard]] virtual JqCore::String getName(std::uint32_t state) const;
    /// The file's full path, or empty text.
    [[nodiscard]] virtual JqCore::String getPathName(std::uint32_t state) const;
    [[nodiscard]] virtual JqCore::LiveObject* getImageObject(std::uint32_t state) const;
    [[nodiscard]] virtual JqCore::String getFormatName(std::uint32_t state) const;
    /// A file's or the inline bytes of a state, one byte a character; null and length 0 for any other state.
    [[nodiscard]] virtual std::unique_ptr<std::uint8_t[]> getData(std::uint32_t state, std::size_t& length) const;
    /// Null here; the platform's own image.
    [[nodiscard]] virtual void* getPlatformImage();
    /// The stored format, else the file's, which is then stored; throws 509 when neither is known.
    virtual std::uint32_t detectFormat(std::uint32_t state);
    /// Lets go of every file spec and image object, and stops listening to the global object.
    virtual void releaseStates();
    /// PNG or JPEG from the first bytes of a state's file; 0 without a file or for anything else.
    [[nodiscard]] virtual std::uint32_t detectFileFormat(std::uint32_t state) const;
    [[nodiscard]] static bool isPngSignature(const JqCore::String& text);
    [[nodiscard]] static bool isJpegSignature(const JqCore::String& text);

    [[nodiscard]] static JqCore::String formatName(std::uint32_t format);
    /// The inline bytes of a state as the core holds them: one byte a character.
    [[nodiscard]] const JqCore::String& getInlineData(std::uint32_t state) const;

protected:
    /// Every state none.
    UIImage();
    /// The states from the first four arguments. Throws RuntimeError.
    explicit UIImage(const JqCore::Array& args);
    /// The same states as `other`.
    explicit UIImage(const UIImage& other);

private:
    struct State {
        std::uint32_t kind = ImageKind::kNone;
        std::uint32_t format = ImageFormat::kUnknown;
        JqCore::String name;
        JqCore::RefPtr<JqCore::FileSpec> file;
        JqCore::String data;
        JqCore::RefPtr<JqCore::LiveObject> object;
    };

    void setStates(const JqCore::Array& args);
    void setState(std::uint32_t index, const JqCore::Variant& value);
    void setFileState(State& state, const JqCore::FileSpec& file);
    [[nodiscard]] const State* stateAt(std::uint32_t index) const;

    std::array<State, kStateCount> states_;
    bool attached_ = false;
    TerminationListening listening_;
};

/// The script members of every image, all of state 0 and read-only: format, name, pathname and size.
class UIImageProperties : public RegistryComponent {
public:
    UIImageProperties();
    ~UIImageProperties() override;
    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override;
};

/// The global object's newImage.
class VeltImageProperties : public RegistryComponent {
public:
    static constexpr std::uint32_t kNewImage = 4096;

    VeltImageProperties();
    ~VeltImageProperties() override;
    int call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error) override;
};

} // namespace Velt
