/*
 * Keeps one active and one previous tool for each tool type, stored by UID so that they outlast
 * the objects themselves. A switch deactivates the old tool, records it as the previous one,
 * activates the new one and, if asked, tells scripts and the hint extension. Setup sorts the
 * registered tools and picks the defaults. The last part handles spring-loaded switches: a saved
 * tool is held while a key is down, and the watcher on the same object feeds in the events that
 * decide whether it comes back.
 */
#include "plugin/tools/manager/ToolManager.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/cursors/ICursorMgr.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/dataexchange/IDragDropController.h"
#include "hostlib/events/IEvent.h"
#include "hostlib/events/IEventWatcher.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/extensions/IZekEventManager.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/scripting/IScriptEventSender.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/tools/ToolIds.h"
#include "hostlib/tools/ToolMarkers.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/system/System.h"
#include "plugin/tools/manager/SpringLoadedToolKeyWatcher.h"

#include <algorithm>

using tool_ids::kLayoutToolType;

namespace {

constexpr ClassID kProductDefaultTool{119555};
constexpr ClassID kAlternativeDefaultTool{119806};
/// The tool option that the layout utility is told of as the tools are set up.
constexpr uint32_t kLayoutUtilityToolOption = 512;
/// The extension that shows hints for the tool in use.
constexpr const char* kToolHintExtension = "com.corvane.tessary.toolhint";
/// The script event of a change of the layout tool, and the property that it says has changed.
constexpr ClassID kLayoutToolChangedEvent{30555};
constexpr ScriptID kToolNameProperty{0x746C4E6D}; // 'tlNm'

/// Fills the tool-changed event's data with the property that `datum` names, before any script hears of it.
void AddToolNameMutation(IZqUnknown* data, std::int32_t phase, std::uintptr_t datum)
{
    if (phase != 0)
        return;
    if (datum == 0) {
        ASSERT_FAIL("propID");
        return;
    }
    const InterfacePtr<IScriptMutationData> mutation(data);
    if (!mutation) {
        ASSERT_FAIL("mutationData");
        return;
    }
    mutation->AddChangedProperty(static_cast<ScriptID>(datum));
}

// Wraps the system call because its return type and calling convention do not match the plain
// function pointer of gTickSource.
std::uint32_t SystemTicks()
{
    return GetTickCount();
}

/// A drag and drop runs, or a tracker follows the mouse in a view (the views raise the idle tasks' tracking flag for
/// as long as they track).
bool IsDragOrTrackInProgress()
{
    if (const auto idle = FromSession<IIdleTaskManager>();
        idle && (idle->GetFlags() & IIdleTaskManager::kMouseTracking))
        return true;
    const auto dragDrop = FromSession<IDragDropController>();
    return dragDrop && dragDrop->IsDragInProgress();
}

// Both hooks are shared by all tool managers in the process, and neither is ever null: the setters
// put the default back when given null.
std::uint32_t (*gTickSource)() = SystemTicks;
bool (*gDragTest)() = IsDragOrTrackInProgress;

bool IsProductFeatureSet()
{
    // Takes bits 8 to 15 of the feature set: 0x0203 gives 0x02 and passes, 0x0100 gives 0x01 and
    // does not.
    const std::uint8_t set = WLocaleSetting::GetLocale().featureSet >> 8;
    return set == 0xFF || set == 0x02;
}

template <class Item>
std::int32_t IndexOf(const std::vector<Item>& items, const Item& item)
{
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<std::int32_t>(found - items.begin());
}

} // namespace

ToolManager::ToolManager(IZqUnknown* boss)
    : CZqUnknown(boss)
{
    // Keys and values sit in parallel vectors, so index i in one belongs to index i in the other,
    // and both must grow together. The reserved four are no limit.
    activeKeys_.reserve(4);
    activeEntries_.reserve(4);
    previousKeys_.reserve(4);
    previousUIDs_.reserve(4);
}

ToolManager::~ToolManager() = default;

void ToolManager::SetTickSource(std::uint32_t (*milliseconds)())
{
    gTickSource = milliseconds ? milliseconds : SystemTicks;
}

void ToolManager::SetDragTest(bool (*dragging)())
{
    gDragTest = dragging ? dragging : IsDragOrTrackInProgress;
}

IDataBase* ToolManager::DataBase() const
{
    return ::GetDataBase(this);
}

// Makes an interface for a stored UID; without a database or a valid UID the result is empty,
// which callers treat as no tool.
InterfacePtr<ITool> ToolManager::Instantiate(UID uid) const
{
    IDataBase* dataBase = DataBase();
    if (!dataBase || uid == kInvalidUID)
        return {};
    return InterfacePtr<ITool>(UIDRef(dataBase, uid));
}

std::int32_t ToolManager::IndexOfActive(ClassID toolType) const
{
    return IndexOf(activeKeys_, toolType);
}

std::int32_t ToolManager::IndexOfPrevious(ClassID toolType) const
{
    return IndexOf(previousKeys_, toolType);
}

void ToolManager::SetActiveTool(ITool* tool, ClassID toolType)
{
    ChangeActiveTool(tool, toolType, true);
}

// Works on UIDs, with a null tool leaving the type's slot without a tool. For one type, choosing
// tool 10 first gives active 10 and previous 10; choosing 20 then gives active 20 and previous 10;
// choosing null after that leaves no active tool and previous 20.
void ToolManager::ChangeActiveTool(ITool* tool, ClassID toolType, bool announce)
{
    // Comes before the first change to the stored fields.
    PreDirty();
    UID uid{};
    if (tool) {
        uid = GetUID(tool);
        if (uid == kInvalidUID)
            ASSERT_FAIL("New active tool is not persistent!");
        if (tool->IsKindB())
            rememberedB_ = uid;
        if (tool->IsKindA())
            rememberedA_ = uid;
    }
    // Held while the switch runs, so that the incoming tool stays even if it is the outgoing one's only holder.
    const auto incoming = InterfacePtr<ITool>::Retain(tool);

    if (const std::int32_t index = IndexOfActive(toolType); index >= 0) {
        // Copied now, because the slot is overwritten below and this UID is still needed as the
        // previous tool.
        const UID outgoingUID = activeEntries_[index].uid;
        if (const auto outgoing = Instantiate(outgoingUID))
            outgoing->Deactivate();
        if (const std::int32_t previous = IndexOfPrevious(toolType); previous >= 0) {
            previousUIDs_[previous] = outgoingUID;
        } else {
            previousKeys_.push_back(toolType);
            previousUIDs_.push_back(outgoingUID);
        }
        // The cached interface is dropped with the old UID; otherwise QueryActiveTool would go on
        // answering with the outgoing tool.
        activeEntries_[index] = {nullptr, uid};
    } else {
        activeKeys_.push_back(toolType);
        activeEntries_.push_back({nullptr, uid});
        // The first tool of a type is its own previous tool.
        if (IndexOfPrevious(toolType) < 0) {
            previousKeys_.push_back(toolType);
            previousUIDs_.push_back(uid);
        }
    }
    // With no incoming tool there is nothing to activate or announce, and the cursor provider
    // stays as it was.
    if (!tool)
        return;

    // Runs after the slot is updated, so code called from Activate already finds this tool as the
    // active one.
    tool->Activate();
    if (ICursorProvider* provider = tool->GetCursorProvider()) {
        if (const InterfacePtr<ICursorMgr> cursors{this})
            cursors->SetToolCursorProvider(provider);
    }
    if (announce)
        Announce(*tool);
}

// Speaks only when a layout tool of another class than the last announced one arrives, so choosing
// the same tool again stays silent.
void ToolManager::Announce(ITool& tool)
{
    IDataBase* dataBase = DataBase();
    const ClassID lastClass =
        dataBase && lastAnnounced_ != kInvalidUID ? dataBase->GetClass(lastAnnounced_) : kInvalidClass;
    if (::GetClass(&tool) == lastClass || tool.GetToolType() != kLayoutToolType)
        return;
    // Recorded before the events go out, so a switch made by a listener is compared with this tool
    // and not with the one before.
    lastAnnounced_ = GetUID(&tool);
    // Scripts that listen to the tool manager hear that its layout tool changed.
    if (const auto tools = FromApplication<IToolManager>())
        if (const InterfacePtr<IScriptEventSender> scripts{tools.get()})
            (void)scripts->DispatchScriptEvent(kLayoutToolChangedEvent, AddToolNameMutation,
                                               static_cast<std::uintptr_t>(kToolNameProperty));
    const auto extensions = FromApplication<IZekController>();
    if (!extensions || !extensions->IsExtensionLoaded(kToolHintExtension, false))
        return;
    if (const auto events = FromApplication<IZekEventManager>()) {
        // The same byte as in IsProductFeatureSet, but with other values: 0x01 and 0xFF name the
        // first application, and anything else, such as 0x02, the second.
        const std::uint8_t set = WLocaleSetting::GetLocale().featureSet >> 8;
        const char* application = set == 0x01 || set == 0xFF ? "TYPX" : "QRLY";
        (void)events->DispatchEvent({application, kToolHintExtension, "com.corvane.tessary.events.ToolChanged", ""});
    }
}

// Makes the interface on the first request and keeps it in the entry, until the type's tool
// changes, the state is streamed or ReleaseToolInterfaces runs.
InterfacePtr<ITool> ToolManager::QueryActiveTool(ClassID toolType)
{
    const std::int32_t index = IndexOfActive(toolType);
    if (index < 0)
        return {};
    ActiveToolEntry& entry = activeEntries_[index];
    if (!entry.cached)
        entry.cached = Instantiate(entry.uid);
    return entry.cached;
}

// Made anew on each call, as previous tools have no cached interface.
InterfacePtr<ITool> ToolManager::QueryPreviousActiveTool(ClassID toolType)
{
    const std::int32_t index = IndexOfPrevious(toolType);
    return index < 0 ? nullptr : Instantiate(previousUIDs_[index]);
}

InterfacePtr<ITool> ToolManager::QueryRememberedToolA()
{
    return Instantiate(rememberedA_);
}

InterfacePtr<ITool> ToolManager::QueryRememberedToolB()
{
    return Instantiate(rememberedB_);
}

std::int32_t ToolManager::GetNumToolTypes() const
{
    return lists_.GetNumToolTypes();
}

ClassID ToolManager::GetNthToolType(std::int32_t n) const
{
    return lists_.GetNthToolType(n);
}

void ToolManager::AddTool(ITool* tool, std::int32_t toolNum, std::int32_t groupNum, ClassID parentTool,
                          std::int32_t extra, std::uint32_t iconID, PluginID iconPluginID)
{
    PreDirty();
    lists_.AddTool(tool, toolNum, groupNum, parentTool, extra, iconID, iconPluginID);
}

void ToolManager::Setup()
{
    // Only the first setup changes the lists; the choice of defaults marks the object itself when
    // it switches a tool.
    if (!lists_.IsSetUp())
        PreDirty();
    ChooseDefaultTools(lists_.SetUp());
}

// The first two cases choose a fixed layout tool and return, leaving the other types alone.
// Otherwise each type gets the tool whose class has the same number as the type.
void ToolManager::ChooseDefaultTools(bool wasSetUp)
{
    const Utils<IToolBoxUtils> toolBox;
    if (!toolBox)
        return;
    if (IsProductFeatureSet()) {
        if (const auto tool = toolBox->QueryToolByClass(kProductDefaultTool))
            toolBox->SetActiveToolAndNotify(tool, kLayoutToolType);
        return;
    }
    if (FromSession<IAlternativeToolMarker>()) {
        if (const auto tool = toolBox->QueryToolByClass(kAlternativeDefaultTool))
            toolBox->SetActiveToolAndNotify(tool, kLayoutToolType);
        return;
    }
    // A copy: a switch may not change the list, but nothing here relies on that.
    for (const ClassID type : std::vector<ClassID>(lists_.GetToolTypes())) {
        // On a repeated setup only the layout tool goes back to its default; for types layout and
        // X, the first setup sets both and the second leaves X as it is.
        if (wasSetUp && type != kLayoutToolType)
            continue;
        const InterfacePtr<ITool> tool = toolBox->QueryToolByClass(type);
        // Called for a missing tool too, so the type still gets its slot. Defaults are not
        // announced to scripts.
        ChangeActiveTool(tool, type, false);
        if (!tool)
            continue;
        // The layout utility hears whether the default tool has option 512; a layout tool without it says so too.
        const bool option = tool->HasFlag(kLayoutUtilityToolOption);
        // With the option the layout utility hears true, a layout tool without it sends false, and
        // another tool without it sends nothing.
        if (option || ::GetClass(tool.get()) == kLayoutToolType)
            if (const Utils<FrontDocumentUtils> layout; layout)
                layout->SetLayoutToolOption(option);
    }
}

// Lets go of the interfaces but keeps the UIDs, so the next QueryActiveTool makes them again. The
// tool saved for a spring-loaded switch has no UID beside it, so it cannot come back after this.
void ToolManager::ReleaseToolInterfaces()
{
    for (ActiveToolEntry& entry : activeEntries_)
        entry.cached.reset();
    springSavedTool_.reset();
}

ToolRecord ToolManager::GetNthToolRecord(std::int32_t n) const
{
    return lists_.GetNthToolRecord(n);
}

ToolRecord ToolManager::GetNthSubToolRecord(std::int32_t n) const
{
    return lists_.GetNthSubToolRecord(n);
}

std::int32_t ToolManager::GetNumTools() const
{
    return lists_.GetNumTools();
}

std::int32_t ToolManager::GetNumSubTools() const
{
    return lists_.GetNumSubTools();
}

bool ToolManager::GetParentToolRecord(ClassID toolClass, ToolRecord& record) const
{
    return lists_.GetParentToolRecord(toolClass, record);
}

bool ToolManager::GetToolRecordByClass(ClassID toolClass, ToolRecord& record) const
{
    return lists_.GetToolRecordByClass(toolClass, record);
}

// A tool that is null or not of this kind leaves the remembered one in place.
void ToolManager::RememberToolA(ITool* tool)
{
    if (tool && tool->IsKindA()) {
        PreDirty();
        rememberedA_ = GetUID(tool);
    }
}

// The order of the transfers is the stored format and the same in both directions. The setup flag
// travels with the lists, so a manager read back after its setup treats the next Setup as a
// repeated one.
void ToolManager::ReadWrite(IZqStream& stream)
{
    IDataBase* dataBase = DataBase();
    lists_.XferSetUpFlag(stream);
    stream.Xfer(rememberedA_, rememberedB_);
    lists_.XferRecords(stream, dataBase);
    if (stream.IsReading()) {
        activeKeys_.clear();
        activeEntries_.clear();
    }
    const size_t active = stream.XferCount(activeKeys_.size());
    activeKeys_.resize(active);
    activeEntries_.resize(active);
    for (size_t i = 0; i < active; ++i) {
        // Interfaces are not stored; one kept from before a read would belong to another UID.
        activeEntries_[i].cached.reset();
        // The UID comes before its type, here and in the loop for the previous tools.
        stream.Xfer(activeEntries_[i].uid, activeKeys_[i]);
    }
    if (stream.IsReading()) {
        previousKeys_.clear();
        previousUIDs_.clear();
    }
    const size_t previous = stream.XferCount(previousKeys_.size());
    previousKeys_.resize(previous);
    previousUIDs_.resize(previous);
    for (size_t i = 0; i < previous; ++i)
        stream.Xfer(previousUIDs_[i], previousKeys_[i]);
    lists_.XferToolTypes(stream);
}

// Spring-loaded switches.

namespace {

/// The tool class whose service provider is told that a temporary switch away from it runs.
constexpr ClassID kSpringSensitiveTool{113409};
constexpr ServiceID kSpringSensitiveService{113409};
/// Held longer than this, in ticks of a sixtieth of a second, a key brings the saved tool back on release.
constexpr std::uint32_t kSpringHoldTicks = 60;

// Turns milliseconds into whole ticks by cutting off the fraction: 10000 gives 599, 11000 gives
// 659 and 11001 gives 660.
std::uint32_t NowInTicks()
{
    return static_cast<std::uint32_t>(gTickSource() / 16.6667);
}

// Releasing one of these keys says nothing about the switch, so it neither ends it nor brings the
// saved tool back.
bool LeavesSpringAlone(VirtualKey key)
{
    switch (key) {
    case kVirtualMacControlKey:
    case kVirtualShiftKey:
    case kVirtualOptionAltKey:
    case kVirtualCmdKey:
    case kVirtualCapsLockKey:
    case kVirtualLeftArrowKey:
    case kVirtualRightArrowKey:
    case kVirtualUpArrowKey:
    case kVirtualDownArrowKey:
    case kVirtualSpaceKey:
        return true;
    default:
        return false;
    }
}

// Only the first provider is told, and having none is no error.
void TellSpringSensitiveService(bool value)
{
    const auto providers = QueryServices<IBooleanValue>(kSpringSensitiveService);
    if (!providers.empty())
        providers.front()->Set(value);
}

} // namespace

// Begins a switch when given a tool and ends it when given null. It only keeps or forgets the tool
// to return to; the active tool is changed by the caller. Ending when nothing runs just clears the
// mouse flags, so a second call does no harm.
void ToolManager::SetSpringLoadedTool(ITool* toolToReturnTo)
{
    springMouseDownSeen_ = false;
    springMouseUpSeen_ = false;
    if (springSavedTool_) {
        // A running switch is not replaced.
        if (toolToReturnTo)
            return;
        // Pairs with the false sent at the start, so the service hears of the end whether or not
        // the tool comes back.
        if (::GetClass(springSavedTool_.get()) == kSpringSensitiveTool)
            TellSpringSensitiveService(true);
        springSavedTool_.reset();
        return;
    }
    if (!toolToReturnTo)
        return;
    if (::GetClass(toolToReturnTo) == kSpringSensitiveTool)
        TellSpringSensitiveService(false);
    // Holds a reference, because the switch may take away the last other holder of this tool.
    springSavedTool_ = InterfacePtr<ITool>::Retain(toolToReturnTo);
    springStartTick_ = NowInTicks();
    // The watcher is on the same object; if it is still registered from an earlier switch, the
    // call does nothing.
    if (const InterfacePtr<SpringLoadedToolKeyWatcher> watcher{this, IEventWatcher::kIID})
        watcher->StartWatching();
    springMouseDownSeen_ = false;
    springMouseUpSeen_ = false;
}

void ToolManager::RestoreSpringLoadedTool()
{
    if (!springSavedTool_)
        return;
    // Held, since ending the switch lets go of it.
    const InterfacePtr<ITool> saved = springSavedTool_;
    // Skipped without a toolbox utility, though the switch still ends below.
    if (const Utils<IToolBoxUtils> toolBox; toolBox)
        toolBox->SetActiveToolAndNotify(saved, kLayoutToolType);
    SetSpringLoadedTool(nullptr);
}

// Answers true only when the saved tool was brought back, which makes the watcher stop. A short
// tap therefore forgets the saved tool and keeps the new one, while a long press, or a click made
// during the press, returns to the old one on release.
bool ToolManager::HandleSpringLoadedEvent(IEvent* event)
{
    if (!event)
        return false;
    const EventType type = event->GetType();
    if (type == EventType::kKeyUp && LeavesSpringAlone(event->GetVirtualKey()))
        return false;

    bool heldLongEnough = false;
    if (type == EventType::kKeyUp) {
        const std::uint32_t now = NowInTicks();
        // A clock that has started over would make the unsigned difference huge; it counts as 0
        // instead.
        const std::uint32_t elapsed = now > springStartTick_ ? now - springStartTick_ : 0;
        // The limit itself is not enough: with a start at tick 599, a release at 659 is 60 ticks
        // and too short, and one at 660 is 61 and long enough. A full click with the mouse counts
        // however short the press was.
        heldLongEnough = elapsed > kSpringHoldTicks || (springMouseDownSeen_ && springMouseUpSeen_);
    }
    const Utils<IToolBoxUtils> toolBox;
    // A saved tool that the toolbox has disabled since is not returned to; without a toolbox
    // utility it counts as enabled.
    const bool usable = springSavedTool_ && (!toolBox || toolBox->IsToolEnabled(springSavedTool_));
    const bool dragging = gDragTest();

    if (usable) {
        if (type == EventType::kLButtonDn) {
            springMouseDownSeen_ = true;
            return false;
        }
        // A release counts only after a press seen during this switch; one whose press came
        // earlier falls through and ends the switch.
        if (type == EventType::kLButtonUp && springMouseDownSeen_) {
            springMouseUpSeen_ = true;
            return false;
        }
    }
    if (heldLongEnough && usable && !dragging) {
        RestoreSpringLoadedTool();
        return true;
    }
    // Reached by a key released too soon or during a drag, by a saved tool that cannot be used, or
    // by a stray mouse release. The switch is forgotten and the current tool stays.
    SetSpringLoadedTool(nullptr);
    return false;
}

// Escape returns to the saved tool at once, with no test of time, drag or button state. It answers
// true even when no switch runs, which ends the watch as well.
bool ToolManager::HandleEscapeKey(IEvent* event)
{
    if (!event || event->GetVirtualKey() != kVirtualEscapeKey)
        return false;
    RestoreSpringLoadedTool();
    return true;
}
