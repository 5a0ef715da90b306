/*
 * Turns the entries of tool-definition resources into tool objects and registers them, either with
 * the tool manager or with the touch collector on the same object. A run opens the initializer,
 * parses entry after entry from each compiled file, and closes it. Closing is what triggers the
 * setup that sorts the tools, so it has to follow the last entry. The registry chosen at
 * construction decides the target, the setup that is run and how restrictions apply. A file that
 * cannot be compiled is reported and skipped, and the rest still load.
 */
#include "plugin/tools/manager/ToolInitializer.h"

#include "hostlib/base/Resources.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/IQ7ServiceProvider.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/streams/ResourceText.h"
#include "hostlib/tools/IToolCollector.h"
#include "hostlib/tools/IToolManager.h"
#include "hostlib/tools/ToolIds.h"
#include "hostlib/tools/ToolMarkers.h"
#include "platform/lumo/core/Assertions.h"

namespace {

// The fixed part of an entry. The order of the fields in ReadWrite is the stored format, so a
// change there makes existing resources unreadable.
struct ToolDefinition {
    std::int32_t toolClass = 0;
    std::int32_t value2 = 0;
    std::int32_t parentClass = 0;
    std::int32_t toolNum = 0;
    std::int32_t groupNum = 0;
    std::int32_t extra = 0;
    std::int32_t value7 = 0;
    std::int16_t iconID = 0;
    std::uint32_t iconPlugin = 0;

    void ReadWrite(IZqStream& stream)
    {
        stream.Xfer(toolClass, value2, parentClass, toolNum, groupNum, extra, value7, iconID, iconPlugin);
    }
};

// Creates the tool in the manager's own database when it has one, which gives the tool a UID; the
// manager keeps its active tools by UID.
InterfacePtr<ITool> NewTool(const IToolManager& manager, ClassID toolClass)
{
    if (IDataBase* dataBase = GetDataBase(&manager))
        return dataBase->NewObject<ITool>(toolClass);
    return CreateObject<ITool>(toolClass);
}

} // namespace

ToolInitializer::ToolInitializer(Registry registry)
    : registry_(registry)
{
}
ToolInitializer::~ToolInitializer() = default;

void ToolInitializer::Open(std::uint32_t locale)
{
    if (manager_)
        ASSERT_FAIL("PanelInitializer::Open called while previous session still open");
    manager_ = FromApplication<IToolManager>();
    locale_ = locale;
}

// A locale other than the one given to Open is reported, but setup still runs. Letting go of the
// manager at the end makes a later Parse fail its check until the next Open.
void ToolInitializer::Close(std::uint32_t locale)
{
    if (locale != locale_)
        ASSERT_FAIL("GetLocale() not set up correctly!");
    if (manager_ && registry_ == Registry::kTouch) {
        if (const InterfacePtr<IToolCollector> collector{manager_.get()})
            collector->Setup();
    } else if (manager_) {
        manager_->Setup();
    }
    manager_.reset();
}

bool ToolInitializer::IsVetoed(ClassID toolClass) const
{
    // A deployment with an alternative default tool takes every desktop tool; the touch set is always vetted.
    if (registry_ == Registry::kDesktop && FromSession<IAlternativeToolMarker>())
        return false;
    // Without a restriction marker in the session, no tool is vetoed.
    const auto veto = FromSession<IRestrictedUIMarker>();
    return veto && veto->VetoesToolClass(toolClass);
}

void ToolInitializer::Parse(IZqStream& stream)
{
    // The entry is read in any case, so that a reader of several goes on to the next.
    ToolDefinition entry;
    entry.ReadWrite(stream);
    if (!manager_) {
        ASSERT_FAIL("PanelInitializer used before Open called");
        return;
    }
    // An entry cut short by the end of the data is dropped here, before a tool is made from
    // half-read values.
    if (!stream.IsGood())
        return;
    const ClassID toolClass{static_cast<std::uint32_t>(entry.toolClass)};
    if (IsVetoed(toolClass))
        return;
    const InterfacePtr<ITool> tool = NewTool(*manager_, toolClass);
    if (!tool)
        return;
    // Whether the entry has this tail depends on the tool's class, so the tool must exist before
    // the tail can be read.
    if (const InterfacePtr<IToolDefinitionExtras> extras{tool.get()}) {
        std::int32_t first = 0, second = 0;
        std::int16_t third = 0;
        stream.Xfer(first, second, third);
        extras->SetDefinitionExtras(first, second, third != 0);
    }
    // The icon's id is a 16-bit number, widened with its sign.
    const std::int32_t icon = entry.iconID;
    tool->SetIcon(icon, PluginID{entry.iconPlugin});
    tool->SetDefinitionValue2(entry.value2);
    tool->SetDefinitionValue7(entry.value7);
    const ClassID parent{static_cast<std::uint32_t>(entry.parentClass)};
    if (registry_ == Registry::kDesktop) {
        manager_->AddTool(tool, entry.toolNum, entry.groupNum, parent, entry.extra, static_cast<std::uint32_t>(icon),
                          PluginID{entry.iconPlugin});
    } else if (const InterfacePtr<IToolCollector> collector{manager_.get()}) {
        collector->AddTool(tool, entry.toolNum, entry.groupNum, parent, entry.extra, static_cast<std::uint32_t>(icon),
                           PluginID{entry.iconPlugin});
    }
}

namespace {

void RegisterFrom(const char* extension, ToolInitializer::Registry registry, std::uint32_t locale)
{
    // With no provider of the tool service, the resources are not even searched and no setup runs.
    if (QueryServices<IQ7ServiceProvider>(tool_ids::kToolRegisterService).empty())
        return;
    ToolInitializer initializer(registry);
    initializer.Open(locale);
    for (const TyFile& file : Resources::FindAll(extension)) {
        std::string problem;
        const auto bytes = CompileResourceFile(file.GetPath().string(), problem);
        if (!bytes) {
            ASSERT_FAIL(("Cannot read " + file.GetPath().string() + ": " + problem).c_str());
            continue;
        }
        // A file holds one entry after another.
        MemoryReadStream stream(*bytes);
        // Both tests are needed: a failed read stops the loop with bytes left over, and a clean
        // end stops it when none remain.
        while (stream.IsGood() && stream.GetRemaining() > 0)
            initializer.Parse(stream);
    }
    initializer.Close(locale);
}

} // namespace

void RegisterResourceTools(std::uint32_t locale)
{
    RegisterFrom(".tldf", ToolInitializer::Registry::kDesktop, locale);
}

void RegisterTouchResourceTools(std::uint32_t locale)
{
    RegisterFrom(".ttld", ToolInitializer::Registry::kTouch, locale);
}
