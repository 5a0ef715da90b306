#include "host/tools/HostTools.h"

#include "host/tools/ToolClassIds.h"
#include "hostlib/actions/KeyChord.h"
#include "hostlib/cursors/ICursorProvider.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/tools/IToolManager.h"
#include "hostlib/tools/ToolIds.h"
#include "platform/windows/input/Input.h"

#include <array>

namespace host_tools {

namespace {

constexpr std::int32_t kArrowCursor = 0;
constexpr std::int32_t kCrossHairCursor = 287;
constexpr std::int32_t kIBeamCursor = 288;
constexpr std::int32_t kZoomInCursor = 291;
constexpr std::int32_t kZoomOutCursor = 292;
constexpr std::int32_t kHandCursor = 293;

// The actions lie with the host's other numbers, clear of the plug-in's.
constexpr std::array<ToolInfo, 5> kTools{{
    {kSelectionTool, u"Selection Tool", 'V', ActionID{30310}, kArrowCursor, "selection.svg", "SelectionToolButton"},
    {kFrameTool, u"Frame Tool", 'F', ActionID{30311}, kCrossHairCursor, "frame.svg", "FrameToolButton"},
    {kTypeTool, u"Type Tool", 'T', ActionID{30312}, kIBeamCursor, "type.svg", "TypeToolButton"},
    {kHandTool, u"Hand Tool", 'H', ActionID{30313}, kHandCursor, "hand.svg", "HandToolButton"},
    {kZoomTool, u"Zoom Tool", 'Z', ActionID{30314}, kZoomInCursor, "zoom.svg", "ZoomToolButton"},
}};

constexpr char kArea[] = "Tools";

/// What a tool is: the touch selection tool is the selection tool under a class of its own.
const ToolInfo* InfoOf(ClassID toolClass)
{
    return Find(toolClass == kTouchSelectionTool ? kSelectionTool : toolClass);
}

/// The cursor of the tool that its boss is: Alt turns the zoom tool's magnifier to zooming out.
class HostToolCursorProvider final : public CZqUnknown<ICursorProvider> {
public:
    static constexpr std::uint32_t kAlt = 0x20;

    using CZqUnknown::CZqUnknown;

    CursorSpec GetCursor(IControlView*, POINT, std::uint32_t modifiers) override
    {
        const ToolInfo* tool = InfoOf(GetClass(this));
        if (!tool)
            return {};
        if (tool->toolClass == kZoomTool && (modifiers & kAlt))
            return {.cursorID = kZoomOutCursor};
        return {.cursorID = tool->cursor};
    }
    bool LocationAffectsCursor(HRGN) override { return false; }
    bool ModifiersAffectCursor(HRGN) override { return GetClass(this) == kZoomTool; }
    bool HasLockedState() override { return false; }
    void SetSingleCursor(const CursorSpec&) override { }
};

/// A host tool. Its definition's values are kept with it in the session.
class HostTool final : public CZqUnknown<ITool> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool HasFlag(uint32_t flag) const override
    {
        return flag == kPointerFlag && (GetClass(this) == kSelectionTool || GetClass(this) == kTouchSelectionTool);
    }
    [[nodiscard]] ICursorProvider* GetCursorProvider() override
    {
        // The boss holds it for as long as the tool lives.
        return InterfacePtr<ICursorProvider>(this).get();
    }
    [[nodiscard]] ClassID GetToolType() const override { return tool_ids::kLayoutToolType; }
    [[nodiscard]] ZqString GetName() const override
    {
        const ToolInfo* info = InfoOf(GetClass(this));
        return info ? ZqString::Literal(info->name) : ZqString();
    }

    void SetIcon(std::int32_t iconID, PluginID iconPluginID) override
    {
        PreDirty();
        iconID_ = iconID;
        iconPluginID_ = iconPluginID;
    }
    void SetDefinitionValue7(std::int32_t value) override
    {
        PreDirty();
        value7_ = value;
    }
    void SetDefinitionValue2(std::int32_t value) override
    {
        PreDirty();
        value2_ = value;
    }

    void ReadWrite(IZqStream& stream) { stream.Xfer(iconID_, iconPluginID_, value2_, value7_); }

private:
    std::int32_t iconID_ = 0;
    PluginID iconPluginID_{};
    std::int32_t value2_ = 0;
    std::int32_t value7_ = 0;
};

const BossClass kSelectionToolClass{kSelectionTool,
                                    {Implementation<HostTool>(), Implementation<HostToolCursorProvider>()}};
const BossClass kFrameToolClass{kFrameTool, {Implementation<HostTool>(), Implementation<HostToolCursorProvider>()}};
const BossClass kTypeToolClass{kTypeTool, {Implementation<HostTool>(), Implementation<HostToolCursorProvider>()}};
const BossClass kHandToolClass{kHandTool, {Implementation<HostTool>(), Implementation<HostToolCursorProvider>()}};
const BossClass kZoomToolClass{kZoomTool, {Implementation<HostTool>(), Implementation<HostToolCursorProvider>()}};
const BossClass kTouchSelectionToolClass{kTouchSelectionTool,
                                         {Implementation<HostTool>(), Implementation<HostToolCursorProvider>()}};

} // namespace

std::span<const ToolInfo> All()
{
    return kTools;
}

const ToolInfo* Find(ClassID toolClass)
{
    for (const ToolInfo& tool : kTools) {
        if (tool.toolClass == toolClass)
            return &tool;
    }
    return nullptr;
}

void Choose(ClassID toolClass)
{
    const Utils<IToolBoxUtils> toolBox;
    const ToolInfo* info = Find(toolClass);
    const auto tool = toolBox ? toolBox->QueryToolByClass(toolClass) : nullptr;
    if (!tool || !info)
        return;
    const auto current = toolBox->QueryCurrentTool(IToolBoxUtils::kLayoutToolType);
    // A held key repeats: the tool it chose stays, and so does the tool to go back to.
    if (current.get() == tool.get())
        return;
    if (const auto manager = FromApplication<IToolManager>(); manager && current && (GetKeyState(info->key) & 0x8000))
        manager->SetSpringLoadedTool(current);
    toolBox->SetActiveToolAndNotify(tool, tool_ids::kLayoutToolType);
}

ToolActions::ToolActions(ApplicationMenus& application)
    : application_(application)
{
    for (const ToolInfo& tool : kTools) {
        application_.actions.AddAction({
            .id = tool.action,
            .name = tool.name,
            .perform = [toolClass = tool.toolClass] { Choose(toolClass); },
            .area = kArea,
        });
        application_.shortcuts.AddShortcut(tool.action, *KeyChord::Parse(std::string(1, tool.key)));
    }
}

ToolActions::~ToolActions()
{
    for (const ToolInfo& tool : kTools) {
        application_.shortcuts.RemoveShortcutsOf(tool.action);
        application_.actions.RemoveAction(tool.action);
    }
}

} // namespace host_tools
