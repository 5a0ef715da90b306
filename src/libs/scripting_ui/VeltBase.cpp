/*
 * Implements the library's global script object: property reads, writes and method calls arrive
 * with numeric ids, and switches in get, put and call lead them to the stored state or to the
 * Factory. The constructor puts each object in a list of live ones and acquires the shared
 * property table; initialize then adds components and a default workspace, and terminate takes the
 * object out of service in a fixed order. Parts that are linked in separately are reached through
 * the function pointers in hooks(), each tested before use. A log line goes from log through
 * isLogging to the callback and then the file.
 */
#include "libs/scripting_ui/VeltBase.h"

#include "libs/scripting_ui/ClassRegistry.h"
#include "libs/scripting_ui/EventProperties.h"
#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/PlatformServices.h"
#include "libs/scripting_ui/PropertyIds.h"
#include "libs/scripting_ui/RuntimeError.h"

#include "platform/jq/Array.h"
#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/Time.h"

#include <vector>

namespace Velt {

namespace {

using JqCore::Array;
using JqCore::LiveObject;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
namespace CoreError = JqCore::ErrorCode;

enum GlobalPropertyID : std::uint32_t {
    kLogFile = 1,
    kEnableLogging = 2,
    kApplicationFonts = 3,
    kWorkspace = 4,
    kWorkspaces = 5,
};

constexpr std::uint32_t kReadOnly = 0xFF0001;
constexpr std::uint32_t kReadWrite = 0xFF0002;
constexpr std::uint32_t kMethod = 0xFF0005;

const JqCore::LivePropertyInfo kGlobalTable[] = {
    {"applicationFonts", kApplicationFonts, kReadOnly, nullptr},
    {"compatibility", kVeProperty_WinCompatibility, kReadOnly, nullptr},
    {"coreVersion", kVeProperty_WinCoreVersion, kReadOnly, nullptr},
    {"frameworkName", kVeProperty_WinUIFrameworkName, kReadOnly, nullptr},
    {"getResourceText", kVeProperty_WinGetLocTxt, kMethod, nullptr},
    {"logFile", kLogFile, kReadWrite, nullptr},
    {"enableLogging", kEnableLogging, kReadWrite, nullptr},
    {"version", kVeProperty_WinVersion, kReadOnly, nullptr},
    {"workspace", kWorkspace, kReadOnly, nullptr},
    {"workspaces", kWorkspaces, kReadOnly, nullptr},
    {nullptr, 0, 0, nullptr},
};

// One registry serves every VeltBase. Each object acquires it in its constructor and releases it
// once, in terminate or in the destructor, as holdsRegistry_ tells.
ClassRegistry registry{kGlobalTable};
/// The global objects alive, oldest first. The oldest is the instance; when it goes while a later one lives, the
/// later one is.
std::vector<VeltBase*>& liveInstances()
{
    static std::vector<VeltBase*> live;
    return live;
}

// The top bit marks the "d" suffix and is masked out of the major number. For example 0x80020A05
// gives 2, 10 and 5 with the bit set, so "2.10.5d"; 0x00020A05 gives "2.10.5".
String VersionText(std::uint32_t version)
{
    return String::print("%d.%d.%d%s", (version >> 16) & 0x7FFF, (version >> 8) & 0xFF, version & 0xFF,
                         (version & 0x80000000u) ? "d" : "");
}

String DefaultKey(const String& group, const String& key)
{
    return group + String(u":") + key;
}

/// A new plain object with one property per entry; the first failing put ends the copy with its code.
template <class Table>
int CopyEntries(const Table& table, LiveObject& out, JqCore::Error* error)
{
    for (const auto& [name, object] : table)
        if (const int code = out.put(name, Variant(object.get()), error))
            return code;
    return 0;
}

} // namespace

VeltBase::Hooks& VeltBase::hooks()
{
    // Made at the first call, so a static initializer in another source file, such as the one in
    // WindowElement.cpp, can install its function here before main, whatever order those
    // initializers run in.
    static Hooks installed;
    return installed;
}

VeltBase::VeltBase()
    : JqCore::LiveObject(String(u"Velt"))
{
    setPropertyManager(registry.acquire());
    holdsRegistry_ = true;
    liveInstances().push_back(this);
}

// Works with or without a terminate before it. terminate itself is not called: the derived part is
// already gone, and isInitialized is pure virtual in this class.
VeltBase::~VeltBase()
{
    // First, so that getInstance no longer answers this object while the releases below run.
    std::erase(liveInstances(), this);
    closeLog();
    applicationFonts_.clear();
    workspaces_.clear();
    defaultValues_.clear();
    if (holdsRegistry_)
        registry.release();
}

VeltBase* VeltBase::getInstance()
{
    const auto& live = liveInstances();
    return live.empty() ? nullptr : live.front();
}

int VeltBase::clone(RefPtr<LiveObject>&, JqCore::Error* error) const
{
    return setError(CoreError::kCannotClone, 0, error);
}

int VeltBase::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    out.erase();
    switch (id) {
    case kApplicationFonts:
        return setError(getApplicationFonts(out, error), id, error);
    case kWorkspaces:
        return setError(getWorkspaces(out, error), id, error);
    case kWorkspace:
        out = Variant(currentWorkspace_.get());
        return 0;
    case kVeProperty_WinCompatibility:
        out = Variant(static_cast<LiveObject*>(compatibility_.get()));
        return 0;
    case kVeProperty_WinVersion:
    case kVeProperty_WinCoreVersion: {
        const Factory* factory = Factory::getFactory();
        if (!factory)
            return setError(CoreError::kMissingObject, id, error);
        out = Variant(VersionText(factory->getVersion(id == kVeProperty_WinCoreVersion ? 1 : 0)));
        return 0;
    }
    case kVeProperty_WinUIFrameworkName: {
        const Factory* factory = Factory::getFactory();
        const PlatformServices* services = factory ? factory->getPlatformServices() : nullptr;
        if (!services)
            return setError(CoreError::kMissingObject, id, error);
        out = Variant(services->getFrameworkName());
        return 0;
    }
    case kLogFile:
        // A closed log reads as null, and put takes the same null as the order to close, so a
        // script can save the value and write it back.
        out = logFileSpec_ ? Variant(logFileSpec_.get()) : Variant::null();
        return 0;
    case kEnableLogging:
        out = Variant(double(logMask_));
        return 0;
    default:
        return JqCore::LiveObject::get(id, out, error);
    }
}

int VeltBase::put(std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    switch (id) {
    case kLogFile:
        if (value.isNull())
            return setError(setLogFile(nullptr), id, error);
        if (const JqCore::FileSpec* spec = value.getFileSpec()) {
            const auto copy = RefPtr<JqCore::FileSpec>::make(spec->getPath());
            return setError(setLogFile(copy.get()), id, error);
        }
        return setError(CoreError::kNotHandled, id, error);
    case kEnableLogging:
        try {
            // The step through a signed 64-bit integer lets a script write -1 for all bits: it
            // becomes 0xFFFFFFFF, where a direct conversion of a negative double to an unsigned
            // type is undefined. A fraction is cut, 3.7 to 3.
            setLogMask(std::uint32_t(std::int64_t(toFiniteNumber(value))));
            return 0;
        } catch (const RuntimeError& e) {
            return setError(e.report(error, id), id, error);
        }
    default:
        return JqCore::LiveObject::put(id, value, error);
    }
}

int VeltBase::call(std::uint32_t id, const Array& args, Variant& result, JqCore::Error* error)
{
    try {
        if (id == kVeProperty_WinGetLocTxt)
            return setError(getResourceText(args, result), id, error);
        return setError(JqCore::LiveObject::call(id, args, result, error), id, error);
    } catch (const RuntimeError& e) {
        return setError(e.report(error, id), id, error);
    }
}

int VeltBase::getApplicationFonts(Variant& out, JqCore::Error* error) const
{
    // A new object for each read: a script that changes what it got does not change
    // applicationFonts_. With only "dialog" registered, the answer has dialog, palette and window,
    // all three naming the same font.
    auto fonts = RefPtr<LiveObject>::make();
    if (const int code = CopyEntries(applicationFonts_, *fonts, error))
        return code;
    // Palettes and windows use the dialog font unless a font of their own was registered.
    if (const auto* dialog = applicationFonts_.get(String(u"dialog"))) {
        for (const char16_t* name : {u"palette", u"window"})
            if (!applicationFonts_.contains(String(name)))
                if (const int code = fonts->put(String(name), Variant(dialog->get()), error))
                    return code;
    }
    out = Variant(fonts);
    return 0;
}

int VeltBase::getWorkspaces(Variant& out, JqCore::Error* error) const
{
    auto all = RefPtr<LiveObject>::make();
    if (const int code = CopyEntries(workspaces_, *all, error))
        return code;
    out = Variant(all);
    return 0;
}

int VeltBase::getProperty(const String& name, Variant& result, JqCore::Error* error)
{
    return JqCore::LiveObject::get(name, result, error);
}

int VeltBase::callMethod(const String& name, const Array& args, Variant& result, JqCore::Error* error)
{
    return JqCore::LiveObject::call(name, args, result, error);
}

int VeltBase::initialize(ModalCallback modalCallback, void* data, JqCore::Error* error)
{
    // A second call keeps the first callback and its data. Nothing in this method makes
    // isInitialized true; the derived class has to, or everything below would run again.
    if (isInitialized())
        return 0;
    compatibility_ = RefPtr<CompatibilityDict>::make();
    JqCore::LiveObject::addFactory(this, JqCore::kScopeInterface);
    modalCallback_ = modalCallback;
    modalCallbackData_ = data;
    startTime_ = JqCore::Time::getHiResTimer();
    int code = attachServices();
    if (code == 0 && hooks().makeWorkspace) {
        if (const RefPtr<LiveObject> workspace = hooks().makeWorkspace(String(u"default"))) {
            // Stored under its name before it becomes the current one, because setWorkspace may
            // reset currentWorkspace_ when it replaces an entry.
            code = setWorkspace(workspace.get(), String(u"default"));
            if (code == 0)
                code = setCurrentWorkspace(workspace.get());
        }
    }
    if (code && error)
        error->push(code);
    return code;
}

int VeltBase::attachServices()
{
    const Hooks& h = hooks();
    // The array gives the order of attachment. An empty hook or a null component is passed over,
    // and the events component, which needs no hook, comes last.
    for (auto make : {h.makeFontServices, h.makeImageServices, h.makeLayoutConstants, h.makeEnvironment})
        if (make)
            if (const auto component = make())
                addComponent(component.get());
    addComponent(RefPtr<VeltEventsProperties>::make().get());
    return 0;
}

// The order matters: the stores are emptied and the Window prototype and the menus go first, then
// listeners are told while the object is still valid, and only then is it invalidated. The log
// stays open until the destructor, so lines can still be written after this.
void VeltBase::terminate()
{
    if (!isInitialized())
        return;
    applicationFonts_.clear();
    workspaces_.clear();
    defaultValues_.clear();
    if (currentWorkspace_)
        setCurrentWorkspace(nullptr);
    if (LiveObject* window = JqCore::LiveObject::getFactory(String(u"Window"), JqCore::kScopeInterface))
        window->invalidate();
    if (menusEnabled_ && hooks().shutDownMenus)
        hooks().shutDownMenus();
    JqCore::LiveObject::removeFactory(this);
    broadcast(kMessageTerminated);
    invalidate();
    compatibility_.reset();
    setPropertyManager(nullptr);
    if (holdsRegistry_) {
        holdsRegistry_ = false;
        registry.release();
    }
}

int VeltBase::addResourceNames(const void* table, JqCore::Error* error)
{
    if (!isInitialized()) {
        if (error)
            error->push(ErrorCode::kNotInitialized);
        return ErrorCode::kNotInitialized;
    }
    if (resourceNameService_ && hooks().addResourceTable)
        hooks().addResourceTable(*resourceNameService_, table);
    return 0;
}

int VeltBase::addApplicationFont(const String& name, const String& spec, JqCore::Error* error)
{
    int code = 0;
    Array args;
    try {
        if (spec.contains(String(u"{"))) {
            auto literal = RefPtr<LiveObject>::make(String(u"ApplicationFont"));
            if (const int parsed = literal->parse(spec, error, JqCore::kScopeInterface))
                throw RuntimeError(parsed);
            args.add(Variant(literal));
        } else {
            args.add(Variant(spec));
        }
        Variant font;
        // Called without the error object, because a failure is pushed once below, after the
        // fallback has been tried.
        code = callMethod(String(u"newFont"), args, font, nullptr);
        RefPtr<LiveObject> made(font.getLiveObject());
        // A call that answers 0 but gives no object counts as kMissingObject. The code of this
        // first failure is returned even if the fallback works, so a nonzero answer does not mean
        // that no font was registered under the name.
        if (code || !made) {
            if (code == 0)
                code = CoreError::kMissingObject;
            Variant fallback;
            if (callMethod(String(u"newFont"), Array{Variant(u"Courier New:14")}, fallback, nullptr) == 0)
                made = RefPtr<LiveObject>(fallback.getLiveObject());
            if (error)
                error->push(code);
        }
        // Lower case, so that "Dialog" is found by the lookups of "dialog", "palette" and
        // "window".
        if (made)
            applicationFonts_.put(name.toLower(), made);
        return code;
    } catch (const RuntimeError& e) {
        return e.getCode();
    }
}

int VeltBase::setDefaultValue(const String& group, const String& key, const Variant& value)
{
    defaultValues_.put(DefaultKey(group, key), value);
    return 0;
}

bool VeltBase::getDefaultValue(const String& group, const String& key, Variant& result) const
{
    const Variant* value = defaultValues_.get(DefaultKey(group, key));
    if (!value)
        return false;
    result = *value;
    return true;
}

int VeltBase::setScriptCallHandler(ScriptCallHandler handler, void* data)
{
    if (!isInitialized())
        return ErrorCode::kNotInitialized;
    // The qualified name picks the free function; without it the method would call itself.
    Velt::setScriptCallHandler(handler, data);
    return 0;
}

int VeltBase::setWorkspace(LiveObject* workspace, const String& name)
{
    // `old` keeps the replaced workspace alive until the end, so the comparison below works on a
    // live object. When it was the current one, none is current afterwards, and the caller has to
    // choose again with setCurrentWorkspace.
    std::optional<RefPtr<LiveObject>> old = workspaces_.take(name);
    if (workspace)
        workspaces_.put(name, RefPtr<LiveObject>(workspace));
    if (old && *old && currentWorkspace_ == *old)
        currentWorkspace_.reset();
    return 0;
}

int VeltBase::setCurrentWorkspace(LiveObject* workspace)
{
    currentWorkspace_ = RefPtr<LiveObject>(workspace);
    return 0;
}

int VeltBase::enableMenus(const String& text1, const String& text2, const String& text3, JqCore::Error* error)
{
    if (!isInitialized()) {
        if (error)
            error->push(ErrorCode::kNotInitialized);
        return ErrorCode::kNotInitialized;
    }
    if (menusEnabled_)
        return 0;
    if (hooks().enableMenus)
        hooks().enableMenus(text1, text2, text3);
    menusEnabled_ = true;
    return 0;
}

int VeltBase::enableCompatibility(const String& name, JqCore::Error* error)
{
    std::uint32_t id = 0;
    // A flag can only be set once: kNotHandled from getIDForName means that the name is not there
    // yet. A second call for it, like a call before the Window class is registered, ends as
    // kNotInitialized.
    if (isInitialized() && LiveObject::getFactory(String(u"Window"), JqCore::kScopeInterface) && compatibility_
        && compatibility_->getIDForName(name, id) == CoreError::kNotHandled)
        return compatibility_->put(name, Variant(true), error);
    if (error)
        error->push(ErrorCode::kNotInitialized);
    return ErrorCode::kNotInitialized;
}

std::uint32_t VeltBase::getVersion(bool core) const
{
    const Factory* factory = Factory::getFactory();
    if (!isInitialized() || !factory)
        return 0;
    return factory->getVersion(core ? 1 : 0);
}

UnitScaleRecord* VeltBase::getUnitScaleRecord() const
{
    return &Velt::getUnitScaleRecord();
}

LiveObject* VeltBase::findApplicationFont(const String& name) const
{
    if (const auto* font = applicationFonts_.get(name, true))
        return font->get();
    if (const auto* dialog = applicationFonts_.get(String(u"dialog")))
        return dialog->get();
    return nullptr;
}

void VeltBase::adjustModalDepth(std::int32_t delta)
{
    // The new depth is stored first, for the callback to see. The sign of delta alone picks the
    // hook, which runs once: at depth 3, a delta of -2 gives depth 1, one leaveModalState and a
    // callback with 1.
    modalDepth_ += delta;
    if (delta == 0)
        return;
    const auto change = delta < 0 ? hooks().leaveModalState : hooks().enterModalState;
    if (change)
        change();
    if (modalCallback_)
        modalCallback_(modalDepth_, modalCallbackData_);
}

VeltBase::LogCallback VeltBase::setLogCallback(LogCallback callback, void* data)
{
    const LogCallback previous = logCallback_;
    logCallback_ = callback;
    logCallbackData_ = data;
    return previous;
}

int VeltBase::setLogFilePath(const String& path)
{
    const auto spec = RefPtr<JqCore::FileSpec>::make(path);
    // A protected log is refused before anything is removed.
    if (spec->isProtected())
        return CoreError::kProtected;
    // setLogFile appends, so the old file has to go for the log to start empty. A folder is left
    // for setLogFile to refuse.
    if (spec->exists() && !spec->isFolder())
        if (const int code = spec->remove())
            return code;
    return setLogFile(spec.get());
}

int VeltBase::setLogFile(const JqCore::FileSpec* fileSpec)
{
    if (!fileSpec) {
        closeLog();
        return 0;
    }
    if (fileSpec->exists() && fileSpec->isFolder())
        return CoreError::kNoSuchFile;
    if (fileSpec->isProtected())
        return CoreError::kProtected;
    auto spec = RefPtr<JqCore::FileSpec>::make(fileSpec->getPath());
    auto file = std::make_unique<JqCore::File>(spec);
    // Lines are appended as they come, to an existing log as to a new one.
    if (const int code = file->open(JqCore::File::Mode::kAppend))
        return code;
    // The old log is closed only once the new file is open, so a failure above leaves it running.
    // logLineCount_ goes on across the change; closeLog alone sets it to 0.
    if (logFile_)
        logFile_->close();
    logFile_ = std::move(file);
    logFileSpec_ = std::move(spec);
    return 0;
}

void VeltBase::closeLog()
{
    if (logFile_)
        logFile_->close();
    logFile_.reset();
    logFileSpec_.reset();
    logLineCount_ = 0;
}

std::uint32_t VeltBase::setLogMask(std::uint32_t mask)
{
    const std::uint32_t previous = logMask_;
    logMask_ = mask;
    // Sent after the mask is stored, so listeners that ask isLogging get the new answer, and sent
    // even if the mask is the same.
    broadcast(kMessageLogMaskChanged);
    return previous;
}

bool VeltBase::isLogging(std::uint32_t mask) const
{
    // With 5 enabled, a mask of 1 or 5 passes and 3 does not, since the bit of value 2 is missing.
    // A mask of 0 passes whenever there is a file or a callback.
    return (logMask_ & mask) == mask && (logFile_ || logCallback_);
}

std::int32_t VeltBase::indentLog(bool increase)
{
    logIndent_ += increase ? 1 : -1;
    return logIndent_;
}

int VeltBase::log(std::uint32_t mask, const String& text)
{
    // Counted before the test, so refused lines leave gaps in the numbers.
    ++logLineCount_;
    if (!isLogging(mask))
        return 0;
    const double seconds = double(JqCore::Time::getHiResTimer() - startTime_) / 1e6;
    String line;
    for (std::int32_t level = 0; level < logIndent_; ++level)
        line += String(u"  ");
    // The third line at indent 1 after a quarter of a second reads "  3[1]: 0.250000 text"; the
    // timer's microseconds were divided by 1e6.
    line += String::print("%d[%d]: %.6f %ls\n", logLineCount_, logIndent_, seconds, text);
    if (logCallback_)
        logCallback_(line, logCallbackData_);
    if (!logFile_)
        return 0;
    if (const int code = logFile_->write(line))
        return code;
    // Each line is on disk at once, so that a log ends where the program did.
    return logFile_->flush();
}

int VeltBase::getResourceText(const Array& args, Variant& result)
{
    if (args.isEmpty() || args[0].isUndefined())
        return CoreError::kMissingArgument;
    String text;
    const Factory* factory = Factory::getFactory();
    ResourceNameService* service = factory ? factory->getResourceNameService() : nullptr;
    if (service && hooks().getResourceText && hooks().getResourceText(*service, args[0].getString(), text))
        result = Variant(text);
    else
        result = Variant(String());
    return 0;
}

} // namespace Velt
