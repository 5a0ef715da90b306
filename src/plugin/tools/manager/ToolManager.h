#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/tools/IToolManager.h"
#include "plugin/tools/manager/ToolLists.h"

#include <vector>

class IDataBase;

/// The application's tool manager. The active and previous tools are kept by UID, so that the tools can go away
/// while the manager keeps them, and all of it is saved with the session.
class ToolManager final : public CZqUnknown<IToolManager> {
public:
    explicit ToolManager(IZqUnknown* boss);
    ~ToolManager() override;

    void SetActiveTool(ITool* tool, ClassID toolType) override;
    [[nodiscard]] InterfacePtr<ITool> QueryActiveTool(ClassID toolType) override;
    [[nodiscard]] InterfacePtr<ITool> QueryPreviousActiveTool(ClassID toolType) override;
    [[nodiscard]] InterfacePtr<ITool> QueryRememberedToolA() override;
    [[nodiscard]] InterfacePtr<ITool> QueryRememberedToolB() override;
    [[nodiscard]] std::int32_t GetNumToolTypes() const override;
    [[nodiscard]] ClassID GetNthToolType(std::int32_t n) const override;

    void Setup() override;
    void ReleaseToolInterfaces() override;
    void AddTool(ITool* tool, std::int32_t toolNum, std::int32_t groupNum, ClassID parentTool, std::int32_t extra,
                 std::uint32_t iconID, PluginID iconPluginID) override;
    [[nodiscard]] ToolRecord GetNthToolRecord(std::int32_t n) const override;
    [[nodiscard]] ToolRecord GetNthSubToolRecord(std::int32_t n) const override;
    [[nodiscard]] std::int32_t GetNumTools() const override;
    [[nodiscard]] std::int32_t GetNumSubTools() const override;
    bool GetParentToolRecord(ClassID toolClass, ToolRecord& record) const override;
    bool GetToolRecordByClass(ClassID toolClass, ToolRecord& record) const override;
    void RememberToolA(ITool* tool) override;

    void SetSpringLoadedTool(ITool* toolToReturnTo) override;
    void RestoreSpringLoadedTool() override;
    bool HandleSpringLoadedEvent(IEvent* event) override;
    bool HandleEscapeKey(IEvent* event) override;
    [[nodiscard]] bool IsSpringLoaded() const override { return springSavedTool_ != nullptr; }

    void ReadWrite(IZqStream& stream);

    /// The milliseconds clock that spring-loaded switches are timed by; tests set their own.
    static void SetTickSource(std::uint32_t (*milliseconds)());
    /// Whether the mouse is dragging or tracking now, which a key release then leaves alone; null asks the session.
    static void SetDragTest(bool (*dragging)());

private:
    struct ActiveToolEntry {
        InterfacePtr<ITool> cached;
        UID uid{};
    };

    void ChangeActiveTool(ITool* tool, ClassID toolType, bool announce);
    void Announce(ITool& tool);
    void ChooseDefaultTools(bool wasSetUp);
    [[nodiscard]] IDataBase* DataBase() const;
    [[nodiscard]] InterfacePtr<ITool> Instantiate(UID uid) const;
    [[nodiscard]] std::int32_t IndexOfActive(ClassID toolType) const;
    [[nodiscard]] std::int32_t IndexOfPrevious(ClassID toolType) const;

    std::vector<ClassID> activeKeys_;
    std::vector<ActiveToolEntry> activeEntries_;
    std::vector<ClassID> previousKeys_;
    std::vector<UID> previousUIDs_;
    UID rememberedA_{};
    UID rememberedB_{};
    ToolLists lists_;
    std::uint32_t springStartTick_ = 0;
    InterfacePtr<ITool> springSavedTool_;
    UID lastAnnounced_{};
    bool springMouseDownSeen_ = false;
    bool springMouseUpSeen_ = false;
};
