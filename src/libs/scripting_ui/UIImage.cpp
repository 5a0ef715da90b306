/*
 * Holds up to four pictures for a script image and answers questions about them. Constructor
 * arguments run through setStates and setState, which sort each value into inline bytes, resource
 * name, file or image object. A file's format stays unknown until detectFormat reads its first
 * bytes and stores the answer. Script reads arrive at UIImageProperties::get, one component shared
 * by the live images, while newImage goes through VeltImageProperties::call to the Factory.
 */
#include "libs/scripting_ui/UIImage.h"

#include "libs/scripting_ui/ClassRegistry.h"
#include "libs/scripting_ui/Dimension.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/ResourceNameService.h"
#include "libs/scripting_ui/RuntimeError.h"
#include "libs/scripting_ui/VeltBase.h"

#include "platform/jq/Error.h"
#include "platform/jq/File.h"
#include "platform/jq/LivePropertyManager.h"
#include "platform/jq/ScriptObject.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace Velt {

namespace {

using JqCore::Array;
using JqCore::FileSpec;
using JqCore::FourCC;
using JqCore::LivePropertyInfo;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
namespace CoreError = JqCore::ErrorCode;
constexpr auto kBinary = String::Encoding::kLatin1;

constexpr std::uint32_t kConstant = JqCore::MemberFlags(0x41, 255);
constexpr std::uint32_t kFactoryMethod = JqCore::MemberFlags(0x45, 0);

enum ImagePropertyID : std::uint32_t {
    kFormat = FourCC("ifmt"),
    kName = FourCC("name"),
    kPathName = FourCC("pnam"),
    kSize = FourCC("size"),
};

const LivePropertyInfo kImageTable[] = {
    {"format", kFormat, kConstant, nullptr},
    {"name", kName, kConstant, nullptr},
    {"pathname", kPathName, kConstant, nullptr},
    {"size", kSize, kConstant, nullptr},
    {nullptr, 0, 0, nullptr},
};
const LivePropertyInfo kVeltImageTable[] = {
    {"newImage", VeltImageProperties::kNewImage, kFactoryMethod, nullptr},
    {nullptr, 0, 0, nullptr},
};

ClassRegistry imageRegistry{kImageTable};
ClassRegistry veltImageRegistry{kVeltImageTable};

// Made with the first attached image and dropped with the last, as imageCount goes from 0 to 1 and
// back to 0.
RefPtr<UIImageProperties> sharedProperties;
int imageCount = 0;

// The value itself is not read; its initialization is what puts the image services into the
// VeltBase hooks.
[[maybe_unused]] const bool installed = [] {
    VeltBase::hooks().makeImageServices = []() -> RefPtr<JqCore::LiveComponent> {
        return RefPtr<VeltImageProperties>::make();
    };
    return true;
}();

// The eight bytes that open a PNG file. They are unsigned because 137 does not fit a signed char
// and has to compare equal to character code 137.
constexpr unsigned char kPngSignature[] = {137, 80, 78, 71, 13, 10, 26, 10};

bool IsResourceName(const String& name)
{
    const Factory* factory = Factory::getFactory();
    const ResourceNameService* service = factory ? factory->getResourceNameService() : nullptr;
    ResourceLocation where;
    return service && service->findResource(name, where);
}

/// The path as a script wrote it, made absolute against the working folder.
RefPtr<FileSpec> ResolvedSpec(const String& path)
{
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path.encode()), failed);
    // Normalizing works on the text alone: /work/icons/../a.png becomes /work/a.png without a look
    // at the disk. If no absolute path can be formed, the path stays as written and the caller's
    // exists test decides.
    return RefPtr<FileSpec>::make(failed ? path : String(absolute.lexically_normal().string()));
}

} // namespace

UIImage::UIImage()
    : JqCore::LiveObject(String(u"VeltImage"))
{
    setStates(Array());
}

UIImage::UIImage(const Array& args)
    : JqCore::LiveObject(String(u"VeltImage"))
{
    setStates(args);
}

// Turns the other image's states back into arguments and sends them through setStates, so the copy
// makes its own file specs and does its own attaching and listening. A file's detected format does
// not travel along: the copy starts at kUnknown and detects it again when asked.
UIImage::UIImage(const UIImage& other)
    : JqCore::LiveObject(String(u"VeltImage"))
{
    // An image object stays an image object in the copy.
    Array args;
    for (const State& state : other.states_) {
        switch (state.kind) {
        case ImageKind::kResource:
            args.add(Variant(state.name));
            break;
        case ImageKind::kFile:
            args.add(state.file ? Variant(state.file.get()) : Variant());
            break;
        case ImageKind::kInline:
            args.add(Variant(state.data));
            break;
        case ImageKind::kObject:
            args.add(Variant(state.object.get()));
            break;
        default:
            args.add(Variant());
        }
    }
    setStates(args);
}

UIImage::~UIImage()
{
    releaseStates();
    if (attached_) {
        // Detach while the shared component is still held, since the last image out resets it.
        removeComponent(sharedProperties.get());
        if (--imageCount == 0)
            sharedProperties.reset();
    }
}

void UIImage::setStates(const Array& args)
{
    // States past the end of a short argument list thus end as none; arguments after the fourth
    // are not looked at.
    for (State& state : states_)
        state = State{};
    try {
        for (std::uint32_t index = 0; index < kStateCount && index < args.getLength(); ++index)
            setState(index, args[index]);
    } catch (const RuntimeError&) {
        // If the third argument fails, the first two states may already hold files or objects.
        // They are let go before the error travels on, because a constructor that throws gets no
        // destructor call.
        releaseStates();
        throw;
    }
    // Joined only by an image that was made, so that a failed one leaves nothing behind.
    if (!attached_) {
        if (imageCount++ == 0)
            sharedProperties = RefPtr<UIImageProperties>::make();
        addComponent(sharedProperties.get());
        attached_ = true;
    }
    listening_.start(*this);
}

// The first matching test wins. The index must be below kStateCount, which the loop in setStates
// ensures. Each branch that sets a state assigns a whole new State, so no field of an earlier kind
// survives.
void UIImage::setState(std::uint32_t index, const Variant& value)
{
    State& state = states_[index];
    if (value.isUndefined()) {
        // State 0 is the image itself and cannot be left out; states 1 to 3 may be undefined and
        // become none.
        if (index == 0)
            throw RuntimeError(CoreError::kBadArgument, value);
        state = State{};
        return;
    }
    if (value.isString()) {
        const String text = value.getString();
        // Signatures come first, so that picture bytes in a string are not taken for a resource
        // name or a path.
        if (isPngSignature(text) || isJpegSignature(text)) {
            state = State{ImageKind::kInline, isPngSignature(text) ? ImageFormat::kPNG : ImageFormat::kJPEG};
            state.data = text;
            return;
        }
        if (IsResourceName(text)) {
            state = State{ImageKind::kResource, ImageFormat::kResource, text};
            return;
        }
        // The file must exist now, and a folder is refused as if missing. The state keeps the text
        // the script wrote as its name, next to the absolute spec.
        const RefPtr<FileSpec> file = ResolvedSpec(text);
        if (!file->exists() || file->isFolder())
            throw RuntimeError(CoreError::kNoSuchFile, value);
        state = State{ImageKind::kFile, ImageFormat::kUnknown, text, file};
        return;
    }
    if (JqCore::LiveObject* object = value.getLiveObject()) {
        state = State{ImageKind::kObject, ImageFormat::kResource};
        state.object = RefPtr<JqCore::LiveObject>(object);
        return;
    }
    if (const FileSpec* file = value.getFileSpec()) {
        setFileState(state, *file);
        return;
    }
    // A script object that stands for no file leaves the state as it is.
    if (value.isScriptObject())
        return;
    throw RuntimeError(CoreError::kBadArgument, value);
}

// Makes a spec of its own from the path, so the state does not share the caller's object. Unlike a
// path given as text, the file is not tested here; a missing one shows when it is opened.
void UIImage::setFileState(State& state, const FileSpec& file)
{
    state = State{ImageKind::kFile, ImageFormat::kUnknown, file.getName(), RefPtr<FileSpec>::make(file.getPath())};
}

const UIImage::State* UIImage::stateAt(std::uint32_t index) const
{
    return index < kStateCount ? &states_[index] : nullptr;
}

void* UIImage::getAs(std::uint32_t tag)
{
    return tag == kTag ? this : JqCore::LiveObject::getAs(tag);
}

const void* UIImage::getAs(std::uint32_t tag) const
{
    return tag == kTag ? this : JqCore::LiveObject::getAs(tag);
}

bool UIImage::operator==(const JqCore::LiveObject& other) const
{
    // Images are values, as fonts are: the identity number in place of object identity, then every state.
    const auto* image = static_cast<const UIImage*>(other.getAs(kTag));
    if (!image || image->getObjectID() != getObjectID())
        return false;
    for (std::size_t i = 0; i < kStateCount; ++i) {
        const State& a = states_[i];
        const State& b = image->states_[i];
        // Two inline pictures of different bytes, or two different image objects, are different images.
        if (a.kind != b.kind || a.format != b.format || a.file != b.file || a.name != b.name || a.data != b.data
            || a.object != b.object)
            return false;
    }
    return true;
}

String UIImage::toString() const
{
    return states_[0].name.isEmpty() ? JqCore::LiveObject::toString() : states_[0].name;
}

bool UIImage::notify(const JqCore::DataMessage& message)
{
    if (message.getID() == kMessageTerminated) {
        releaseStates();
        return true;
    }
    return JqCore::LiveObject::notify(message);
}

std::uint32_t UIImage::getKind(std::uint32_t state) const
{
    const State* s = stateAt(state);
    return s ? s->kind : ImageKind::kNone;
}

std::uint32_t UIImage::getFormat(std::uint32_t state) const
{
    const State* s = stateAt(state);
    return s ? s->format : ImageFormat::kUnknown;
}

void UIImage::setFormat(std::uint32_t state, std::uint32_t format)
{
    if (state < kStateCount)
        states_[state].format = format;
}

bool UIImage::hasFormat(std::uint32_t state) const
{
    return getFormat(state) != ImageFormat::kUnknown;
}

FileSpec* UIImage::getFile(std::uint32_t state) const
{
    const State* s = stateAt(state);
    return s ? s->file.get() : nullptr;
}

String UIImage::getName(std::uint32_t state) const
{
    const State* s = stateAt(state);
    return s ? s->name : String();
}

String UIImage::getPathName(std::uint32_t state) const
{
    const FileSpec* file = getFile(state);
    return file ? file->getPath() : String();
}

JqCore::LiveObject* UIImage::getImageObject(std::uint32_t state) const
{
    const State* s = stateAt(state);
    return s ? s->object.get() : nullptr;
}

String UIImage::formatName(std::uint32_t format)
{
    // Indexed by the ImageFormat constants, so the order has to match them: 3 gives JPEG, while 7
    // is past kBMP and gives empty text.
    static const char16_t* const kNames[] = {u"", u"resource", u"PNG", u"JPEG", u"GIF", u"PICT", u"BMP"};
    return String(format <= ImageFormat::kBMP ? kNames[format] : u"");
}

String UIImage::getFormatName(std::uint32_t state) const
{
    return formatName(getFormat(state));
}

const String& UIImage::getInlineData(std::uint32_t state) const
{
    static const String none;
    const State* s = stateAt(state);
    return s ? s->data : none;
}

std::unique_ptr<std::uint8_t[]> UIImage::getData(std::uint32_t state, std::size_t& length) const
{
    length = 0;
    const State* s = stateAt(state);
    if (!s)
        return nullptr;
    String text;
    if (s->kind == ImageKind::kFile && s->file) {
        JqCore::File file(RefPtr<FileSpec>::make(s->file->getPath()));
        if (file.open(JqCore::File::Mode::kRead) != 0)
            return nullptr;
        // The file's own length, as the file now is: what it holds decides, never a size read before.
        text = file.read(std::size_t(std::max<std::int64_t>(0, s->file->getSize())), kBinary);
        file.close();
    } else if (s->kind == ImageKind::kInline) {
        text = s->data;
    }
    // Resource and object states, a released file and an empty file arrive here with empty text
    // and give null rather than an empty buffer.
    length = text.length();
    if (length == 0)
        return nullptr;
    const std::string bytes = text.encode(kBinary);
    auto buffer = std::make_unique<std::uint8_t[]>(length);
    std::memcpy(buffer.get(), bytes.data(), length);
    return buffer;
}

void* UIImage::getPlatformImage()
{
    return nullptr;
}

// Inline, resource and object states have a format from the start and return at once; a file is
// read the first time and the answer kept.
std::uint32_t UIImage::detectFormat(std::uint32_t state)
{
    if (hasFormat(state))
        return getFormat(state);
    const std::uint32_t format = detectFileFormat(state);
    // Storing kUnknown leaves hasFormat false, so a failed detection is tried again on the next
    // call.
    setFormat(state, format);
    if (format == ImageFormat::kUnknown)
        throw RuntimeError(ErrorCode::kInvalidImageData);
    return format;
}

std::uint32_t UIImage::detectFileFormat(std::uint32_t state) const
{
    const FileSpec* spec = getFile(state);
    if (!spec)
        return ImageFormat::kUnknown;
    JqCore::File file(RefPtr<FileSpec>::make(spec->getPath()));
    if (file.open(JqCore::File::Mode::kRead) != 0)
        return ImageFormat::kUnknown;
    std::uint32_t format = ImageFormat::kUnknown;
    // The PNG test needs eight bytes and the JPEG test four, read again from the start after a
    // rewind. A GIF, PICT or BMP file matches neither and stays kUnknown.
    const String eight = file.read(8, kBinary);
    if (eight.length() == 8 && isPngSignature(eight)) {
        format = ImageFormat::kPNG;
    } else if (file.rewind() == 0 && isJpegSignature(file.read(4, kBinary))) {
        format = ImageFormat::kJPEG;
    }
    file.close();
    return format;
}

bool UIImage::isPngSignature(const String& text)
{
    if (text.length() < 8)
        return false;
    for (std::size_t i = 0; i < 8; ++i)
        if (text[i] != kPngSignature[i])
            return false;
    return true;
}

bool UIImage::isJpegSignature(const String& text)
{
    // Bytes 255 216 255 open a JPEG, and 224 to 239 in fourth place are its application markers:
    // 255 216 255 225 passes, 255 216 255 219 does not.
    return text.length() >= 4 && text[0] == 255 && text[1] == 216 && text[2] == 255 && text[3] >= 224 && text[3] <= 239;
}

// Kind, format and name stay, so a file state can have a null file afterwards; getData and the
// copy constructor test for that. It can run twice for one image, on termination and in the
// destructor.
void UIImage::releaseStates()
{
    for (State& state : states_) {
        state.file.reset();
        state.object.reset();
    }
    listening_.stop(*this);
}

// --- members ---

UIImageProperties::UIImageProperties()
    : RegistryComponent(imageRegistry)
{
}

UIImageProperties::~UIImageProperties() = default;

// Gives 0 on success and otherwise what setError returns. A RuntimeError, which a derived getSize
// may raise, becomes an error code here instead of leaving the method.
int UIImageProperties::get(JqCore::LiveObject& object, std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    auto* image = static_cast<UIImage*>(object.getAs(UIImage::kTag));
    if (!image)
        return object.setError(CoreError::kNotHandled, id, error);
    try {
        switch (id) {
        case kFormat:
            out = Variant(image->getFormatName(0));
            return 0;
        case kName:
            out = Variant(image->getName(0));
            return 0;
        case kPathName:
            out = Variant(image->getPathName(0));
            return 0;
        case kSize: {
            std::uint32_t width = 0;
            std::uint32_t height = 0;
            image->getSize(width, height, 0);
            out =
                Variant(RefPtr<JqCore::LiveObject>(RefPtr<Dimension>::make(std::int32_t(width), std::int32_t(height))));
            return 0;
        }
        default:
            return object.setError(CoreError::kNotHandled, id, error);
        }
    } catch (const RuntimeError& e) {
        return object.setError(e.report(error, id), id, error);
    }
}

VeltImageProperties::VeltImageProperties()
    : RegistryComponent(veltImageRegistry)
{
}

VeltImageProperties::~VeltImageProperties() = default;

int VeltImageProperties::call(JqCore::LiveObject& object, std::uint32_t id, const Array& args, Variant& result,
                              JqCore::Error* error)
{
    result.erase();
    if (id != kNewImage)
        return object.setError(CoreError::kNoSuchMethod, id, error);
    try {
        // One to four arguments pass, one for each state; none, an undefined first one or a fifth
        // give the same kMissingArgument.
        if (args.isEmpty() || args[0].isUndefined() || args.getLength() >= 5)
            throw RuntimeError(CoreError::kMissingArgument);
        Factory* factory = Factory::getFactory();
        // No factory and a factory that returns nothing end alike, in kMissingObject.
        RefPtr<JqCore::LiveObject> image = factory ? factory->createImage(args) : RefPtr<JqCore::LiveObject>();
        if (!image)
            throw RuntimeError(CoreError::kMissingObject);
        result = Variant(image);
        return 0;
    } catch (const RuntimeError& e) {
        return object.setError(e.report(error, id), id, error);
    }
}

} // namespace Velt
