#pragma once

#include "libs/scripting_ui/CompatibilityDict.h"
#include "libs/scripting_ui/UnitScaling.h"
#include "libs/scripting_ui/ValueHelpers.h"

#include "platform/jq/File.h"
#include "platform/jq/FileSpec.h"
#include "platform/jq/HashTable.h"
#include "platform/jq/LiveComponent.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/LiveObject.h"
#include "platform/jq/Refcountable.h"
#include "platform/jq/String.h"
#include "platform/jq/Variant.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Velt {

class ResourceNameService;

/// Messages of the global object.
inline constexpr std::uint32_t kMessageLogMaskChanged = JqCore::FourCC("VeLc"); ///< the trace mask changed
inline constexpr std::uint32_t kMessageTerminated = JqCore::FourCC("VeXt");     ///< the library shuts down

/// The library's entry point and the object that scripts see as the global `Velt`. The embedding application
/// derives one class from it, makes one instance, initializes it once its platform is ready and terminates it before
/// it shuts down. It owns what is library-wide: the application fonts, the named workspaces and the current one,
/// the compatibility flags, a table of default values, the modal depth and the trace log.
class VeltBase : public JqCore::LiveObject {
public:
    using ModalCallback = void (*)(std::int32_t depth, void* data);
    using LogCallback = void (*)(const JqCore::String& line, void* data);

    /// What initialize and terminate use of the parts of the library that are built apart from the global object:
    /// each installs its function when it is linked in, and one that is not installed is left out.
    struct Hooks {
        /// The global object's components, attached by initialize in this order.
        JqCore::RefPtr<JqCore::LiveComponent> (*makeFontServices)() = nullptr;    ///< newFont, FontStyle
        JqCore::RefPtr<JqCore::LiveComponent> (*makeImageServices)() = nullptr;   ///< newImage
        JqCore::RefPtr<JqCore::LiveComponent> (*makeLayoutConstants)() = nullptr; ///< the alignment constants
        JqCore::RefPtr<JqCore::LiveComponent> (*makeEnvironment)() = nullptr;     ///< environment
        /// A new workspace of that name, or null.
        JqCore::RefPtr<JqCore::LiveObject> (*makeWorkspace)(const JqCore::String& name) = nullptr;
        /// The menu system: its start with the three texts, and its shutdown.
        void (*enableMenus)(const JqCore::String& text1, const JqCore::String& text2,
                            const JqCore::String& text3) = nullptr;
        void (*shutDownMenus)() = nullptr;
        /// One modal state entered or left.
        void (*enterModalState)() = nullptr;
        void (*leaveModalState)() = nullptr;
        /// The resource-name service's addTable and getResourceText: 0, and whether a text was found.
        int (*addResourceTable)(ResourceNameService& service, const void* table) = nullptr;
        bool (*getResourceText)(ResourceNameService& service, const JqCore::String& name,
                                JqCore::String& text) = nullptr;
    };
    [[nodiscard]] static Hooks& hooks();

    VeltBase();
    ~VeltBase() override;

    /// The one instance, or null: the first made of those alive.
    [[nodiscard]] static VeltBase* getInstance();

    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const JqCore::Variant& value, JqCore::Error* error = nullptr) override;
    int call(std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error = nullptr) override;
    using JqCore::LiveObject::call;
    using JqCore::LiveObject::get;
    using JqCore::LiveObject::put;
    /// The global object cannot be cloned: 22.
    int clone(JqCore::RefPtr<JqCore::LiveObject>& out, JqCore::Error* error) const override;

    virtual int getProperty(const JqCore::String& name, JqCore::Variant& result, JqCore::Error* error);
    virtual int callMethod(const JqCore::String& name, const JqCore::Array& args, JqCore::Variant& result,
                           JqCore::Error* error);
    /// Registers the global object with scripts and attaches its services; 0 at once when already initialized.
    virtual int initialize(ModalCallback modalCallback, void* data, JqCore::Error* error);
    using JqCore::LiveObject::initialize;
    /// Releases what initialize made and cuts the object off from scripts; nothing unless initialized.
    virtual void terminate();
    /// Adds a resource table to the resource-name service; 501 when not initialized.
    virtual int addResourceNames(const void* table, JqCore::Error* error);
    /// Registers a font under a name: `spec` is a font text ("Arial:12") or an object literal. A font that cannot
    /// be made falls back to "Courier New:14", and the first failure is still answered.
    virtual int addApplicationFont(const JqCore::String& name, const JqCore::String& spec, JqCore::Error* error);
    virtual int setDefaultValue(const JqCore::String& group, const JqCore::String& key, const JqCore::Variant& value);
    /// Installs the handler through which script objects' methods are called; 501 when not initialized.
    virtual int setScriptCallHandler(ScriptCallHandler handler, void* data);
    /// Stores `workspace` (null removes) under `name`, releasing the one it replaces.
    virtual int setWorkspace(JqCore::LiveObject* workspace, const JqCore::String& name);
    /// Starts the menu system, once; 501 when not initialized.
    virtual int enableMenus(const JqCore::String& text1, const JqCore::String& text2, const JqCore::String& text3,
                            JqCore::Error* error);
    /// Sets a compatibility flag to true, once; 501 for every refusal.
    virtual int enableCompatibility(const JqCore::String& name, JqCore::Error* error);
    /// The embedding application's own answer.
    [[nodiscard]] virtual bool isInitialized() const = 0;
    /// The Factory's version of the library (core false) or of the scripting core; 0 when not initialized.
    [[nodiscard]] virtual std::uint32_t getVersion(bool core) const;
    [[nodiscard]] virtual UnitScaleRecord* getUnitScaleRecord() const;
    /// The font of that name, else the "dialog" font, else null.
    [[nodiscard]] virtual JqCore::LiveObject* findApplicationFont(const JqCore::String& name) const;
    virtual bool getDefaultValue(const JqCore::String& group, const JqCore::String& key, JqCore::Variant& result) const;
    [[nodiscard]] virtual JqCore::LiveObject* getCurrentWorkspace() const { return currentWorkspace_.get(); }
    virtual int setCurrentWorkspace(JqCore::LiveObject* workspace);
    /// Enters (delta above 0) or leaves one modal state, whatever the size of delta, and tells the callback.
    virtual void adjustModalDepth(std::int32_t delta);
    /// Answers the callback it replaces.
    virtual LogCallback setLogCallback(LogCallback callback, void* data);
    /// Makes a spec of `path` and opens the log there, an existing file being replaced. 53, and nothing removed,
    /// when the file is protected.
    virtual int setLogFilePath(const JqCore::String& path);
    /// Opens the log in a file (appending to one that exists), or with null closes it. 48 for a folder, 53 for a
    /// protected file; a failure keeps the log as it was.
    virtual int setLogFile(const JqCore::FileSpec* fileSpec);
    [[nodiscard]] virtual JqCore::File* getLogFile() const { return logFile_.get(); }
    /// Answers the mask it replaces, and tells listeners 'VeLc'.
    virtual std::uint32_t setLogMask(std::uint32_t mask);
    /// Whether every bit of `mask` is enabled and the log goes somewhere.
    [[nodiscard]] virtual bool isLogging(std::uint32_t mask) const;
    virtual std::int32_t indentLog(bool increase);
    /// Counts the line and, when `mask` is logged, writes "COUNT[INDENT]: SECONDS TEXT", indented by two blanks a
    /// level, to the callback and the log file.
    virtual int log(std::uint32_t mask, const JqCore::String& text);
    virtual void setResourceNameService(ResourceNameService* service) { resourceNameService_ = service; }
    /// The text that the resource-name service finds for args[0], or empty text; 20 without a name.
    virtual int getResourceText(const JqCore::Array& args, JqCore::Variant& result);

    [[nodiscard]] std::int32_t getModalDepth() const { return modalDepth_; }
    [[nodiscard]] CompatibilityDict* getCompatibility() const { return compatibility_.get(); }
    [[nodiscard]] std::int32_t getLogLineCount() const { return logLineCount_; }

private:
    int getApplicationFonts(JqCore::Variant& out, JqCore::Error* error) const;
    int getWorkspaces(JqCore::Variant& out, JqCore::Error* error) const;
    int attachServices();
    void closeLog();

    std::int32_t modalDepth_ = 0;
    ResourceNameService* resourceNameService_ = nullptr;
    ModalCallback modalCallback_ = nullptr;
    void* modalCallbackData_ = nullptr;
    bool menusEnabled_ = false;
    JqCore::HashTable<JqCore::RefPtr<JqCore::LiveObject>> applicationFonts_;
    JqCore::HashTable<JqCore::Variant> defaultValues_;
    JqCore::HashTable<JqCore::RefPtr<JqCore::LiveObject>> workspaces_;
    JqCore::RefPtr<JqCore::LiveObject> currentWorkspace_;
    std::int64_t startTime_ = 0;
    std::int32_t logLineCount_ = 0;
    LogCallback logCallback_ = nullptr;
    void* logCallbackData_ = nullptr;
    JqCore::RefPtr<JqCore::FileSpec> logFileSpec_;
    std::unique_ptr<JqCore::File> logFile_;
    std::uint32_t logMask_ = 0;
    std::int32_t logIndent_ = 0;
    JqCore::RefPtr<CompatibilityDict> compatibility_;
    bool holdsRegistry_ = false;
};

/// Whether a value object hears that the library shuts down, so that it lets go of what the application gave it:
/// it starts hearing once, while there is a global object, and stops at most once.
class TerminationListening {
public:
    void start(JqCore::Listener& listener)
    {
        if (active_)
            return;
        if (VeltBase* global = VeltBase::getInstance()) {
            global->addListener(&listener, kMessageTerminated);
            active_ = true;
        }
    }
    void stop(JqCore::Listener& listener)
    {
        if (!std::exchange(active_, false))
            return;
        if (VeltBase* global = VeltBase::getInstance())
            global->removeListener(&listener, kMessageTerminated);
    }

private:
    bool active_ = false;
};

} // namespace Velt
