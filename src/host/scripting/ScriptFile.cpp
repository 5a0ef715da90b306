/*
 * Gives scripts a file object and the dialogs that choose one. A path passes through `Absolute`
 * into the FileSpec held in `spec_`, from which the properties are answered; `initialize` puts
 * another in its place when a script passes a path. A dialog call reads the prompt and the filter
 * text, turns the text into names with extensions, runs the dialog and wraps the chosen path in a
 * new ScriptFile.
 */
#include "host/scripting/ScriptFile.h"

#include "host/scripting/ScriptMembers.h"
#include "hostlib/dialogs/FileDialog.h"
#include "platform/jq/Array.h"
#include "platform/jq/LivePropertyManager.h"
#include "platform/lumo/controls/text/Label.h"

#include <algorithm>
#include <filesystem>

namespace {

using JqCore::FourCC;
using JqCore::RefPtr;
using JqCore::Variant;
namespace JqError = JqCore::ErrorCode;

constexpr std::uint32_t kName = FourCC("name");
constexpr std::uint32_t kFsName = FourCC("fsnm");
constexpr std::uint32_t kFullName = FourCC("flnm");
constexpr std::uint32_t kPath = FourCC("path");
constexpr std::uint32_t kExists = FourCC("exst");
constexpr std::uint32_t kSaveDialog = FourCC("svdl");
constexpr std::uint32_t kOpenDialog = FourCC("opdl");

// Each row ties a script name to the id that `ScriptFile::get` switches on, so a new row needs a
// case there. The row of nulls stays last.
const JqCore::LivePropertyInfo kFileTable[] = {
    {"name", kName, script_members::kReadOnly, "string"},
    {"fsName", kFsName, script_members::kReadOnly, "string"},
    {"fullName", kFullName, script_members::kReadOnly, "string"},
    {"path", kPath, script_members::kReadOnly, "string"},
    {"exists", kExists, script_members::kReadOnly, "boolean"},
    {nullptr, 0, 0, nullptr},
};
const JqCore::LivePropertyManager kFileMembers{kFileTable};

// The prompt comes first and the filter second, the order in which `ScriptFileDialogs::call` reads
// its arguments.
const JqCore::LivePropertyInfo kDialogTable[] = {
    {"saveDialog", kSaveDialog, script_members::kMethod, "File,prompt:string,filter:string"},
    {"openDialog", kOpenDialog, script_members::kMethod, "File,prompt:string,filter:string"},
    {nullptr, 0, 0, nullptr},
};
const JqCore::LivePropertyManager kDialogMembers{kDialogTable};

JqCore::String Absolute(const JqCore::String& path)
{
    // An empty path is handed back as it is, so a File made without one has no folder put in front
    // of it.
    if (path.isEmpty())
        return path;
    std::error_code failed;
    const auto absolute = std::filesystem::absolute(std::filesystem::path(path.encode()), failed);
    // The path is tidied by its text alone: "a/../b.txt" loses its "a/.." whether or not that
    // folder exists. If the absolute path cannot be worked out, the path is kept as given.
    return failed ? path : JqCore::String(absolute.lexically_normal().string());
}

// Takes spaces off both ends; tabs and other white space stay.
std::u16string Trimmed(std::u16string_view text)
{
    while (!text.empty() && text.front() == u' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == u' ')
        text.remove_suffix(1);
    return std::u16string(text);
}

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one. The parts are views
// into `text`, which must outlive them.
std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator)
{
    std::vector<std::u16string_view> parts;
    std::size_t start = 0;
    // The loop runs one step past the last character, so the final part is closed without a
    // separator after it.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() || text[at] == separator) {
            parts.push_back(text.substr(start, at - start));
            start = at + 1;
        }
    }
    return parts;
}

} // namespace

ScriptFile::ScriptFile(const JqCore::String& path)
    : LiveObject(u"File")
    , spec_(RefPtr<JqCore::FileSpec>::make(Absolute(path)))
{
    addComponent(&script_members::ConstructorMember());
    setPropertyManager(&kFileMembers);
}

int ScriptFile::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    switch (id) {
    case kName:
        out = Variant(spec_->getName());
        return 0;
    // Both names give the same whole path.
    case kFsName:
    case kFullName:
        out = Variant(spec_->getPath());
        return 0;
    case kPath:
        out = Variant(spec_->getParentPath());
        return 0;
    case kExists:
        out = Variant(spec_->exists());
        return 0;
    default:
        return LiveObject::get(id, out, error);
    }
}

// The copy is built from the path alone and gets a FileSpec of its own.
int ScriptFile::clone(RefPtr<LiveObject>& out, JqCore::Error*) const
{
    out = RefPtr<LiveObject>(RefPtr<ScriptFile>::make(spec_->getPath()));
    return 0;
}

int ScriptFile::initialize(const JqCore::Array& args, JqCore::Error* error)
{
    // Without an argument, or with undefined, the File keeps the path that its constructor gave
    // it.
    if (args.isEmpty() || args[0].isUndefined())
        return 0;
    // The check comes before `spec_` is replaced, so a refused argument leaves the File as it was.
    if (!args[0].isString())
        return script_members::Refuse(error, JqError::kBadArgument, "path");
    spec_ = RefPtr<JqCore::FileSpec>::make(Absolute(args[0].getString()));
    return 0;
}

JqCore::String ScriptFile::toString() const
{
    return spec_->getPath();
}

// For example, "PDF Files:*.pdf;*.PS, All:*.*" gives "PDF Files" with ".pdf" and ".ps", then "All"
// with no extensions, which stands for every file.
std::vector<ScriptFileFilter> ParseScriptFileFilter(const std::u16string& text)
{
    std::vector<ScriptFileFilter> filters;
    for (const std::u16string_view entry : Split(text, u',')) {
        const auto colon = entry.find(u':');
        ScriptFileFilter filter;
        // Without a colon the whole entry serves as both name and patterns: "*.txt" is named
        // "*.txt" and lists ".txt".
        filter.name = Trimmed(entry.substr(0, colon));
        const std::u16string_view patterns = colon == std::u16string_view::npos ? entry : entry.substr(colon + 1);
        bool everything = false;
        for (const std::u16string_view each : Split(patterns, u';')) {
            const std::u16string pattern = Trimmed(each);
            if (pattern == u"*" || pattern == u"*.*") {
                everything = true;
                continue;
            }
            if (pattern.empty())
                continue;
            // Only "*.ext" filters; a pattern of another shape cannot be told apart here, so every file is listed.
            const std::u16string_view tail = pattern.starts_with(u"*.") ? std::u16string_view(pattern).substr(2) : u"";
            // The tail of "*.tar.gz" is "tar.gz", whose dot makes it a pattern of another shape.
            // Characters beyond ASCII are turned away because the loop below narrows each one to a
            // char.
            if (tail.empty() || tail.find_first_of(u"*?./\\") != std::u16string_view::npos
                || std::ranges::any_of(tail, [](char16_t c) { return c > 0x7F; })) {
                everything = true;
                continue;
            }
            std::string extension = ".";
            for (const char16_t c : tail)
                extension += char(c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c);
            filter.extensions.push_back(extension);
        }
        // One pattern for every file outweighs those beside it: "*.pdf;*.*" ends with an empty
        // list.
        if (everything)
            filter.extensions.clear();
        // Drops entries that say nothing, such as the one between two commas, so an empty text
        // gives no filters. A name without patterns, "All:", stays and lists every file.
        if (filter.name.empty() && filter.extensions.empty() && !everything)
            continue;
        // An entry such as ":*.pdf" takes its patterns as its name.
        if (filter.name.empty())
            filter.name = std::u16string(Trimmed(patterns));
        filters.push_back(std::move(filter));
    }
    return filters;
}

ScriptFileDialogs::ScriptFileDialogs(std::function<HWND()> owner)
    : LiveObject(u"FileDialogs")
    , owner_(std::move(owner))
{
    setPropertyManager(&kDialogMembers);
}

int ScriptFileDialogs::call(std::uint32_t id, const JqCore::Array& args, Variant& result, JqCore::Error* error)
{
    if (id != kSaveDialog && id != kOpenDialog)
        return LiveObject::call(id, args, result, error);
    // An argument that is missing or not a string reads as empty text and is not refused: the
    // dialog then has no prompt, or no filters.
    const auto text = [&args](std::size_t index) {
        return index < args.getLength() && args[index].isString() ? std::u16string(args[index].getString().view())
                                                                  : std::u16string();
    };
    FileDialog::Request request;
    request.kind = id == kSaveDialog ? FileDialog::Kind::kSave : FileDialog::Kind::kOpen;
    // The prompt stands above the buttons: the title would put it on the button that confirms too.
    if (const std::u16string prompt = text(0); !prompt.empty())
        request.extra = lumoui::MakeRef<lumoui::controls::Label>(prompt);
    for (const auto& filter : ParseScriptFileFilter(text(1)))
        request.filters.push_back({filter.name, filter.extensions});
    // The owner is asked for at each call, so the dialog stands over the window of that moment;
    // without an `owner_` function it gets none.
    const auto chosen = FileDialog::Run(owner_ ? owner_() : nullptr, request);
    result = chosen ? Variant(RefPtr<ScriptFile>::make(JqCore::String(chosen->string())).get()) : Variant::null();
    return 0;
}
