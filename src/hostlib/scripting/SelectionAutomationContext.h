#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/scripting/ScriptEvent.h"

#include <cstdint>
#include <optional>

/// While it lives, an action on the selection that the script recorder may keep: the action builds the request that
/// would do it again, and records it once it has succeeded. Without a recorder, or while it should not record,
/// nothing is built and nothing is kept.
class SelectionAutomationContext {
public:
    /// The kind of action that the selection's actions are.
    static constexpr int32_t kSelectionCategory = 257;

    explicit SelectionAutomationContext(int32_t category);
    SelectionAutomationContext(const SelectionAutomationContext&) = delete;
    SelectionAutomationContext& operator=(const SelectionAutomationContext&) = delete;
    ~SelectionAutomationContext();

    /// Whether the action is to be recorded, asked once as the context is made.
    [[nodiscard]] bool ShouldRecord() const { return shouldRecord_; }
    /// A new, empty request that the context owns; null when nothing is to be recorded.
    [[nodiscard]] ScriptRequestData* CreateNewScriptRequestData();
    void AddEventAtom(const AutomationEventAtom& atom);
    void SetEventName(const ZqString& name) { event_.name = name; }
    /// Hands the event to the recorder; answers whether it kept it.
    bool RecordUserEvent();

private:
    bool shouldRecord_ = false;
    RecordedUserEvent event_;
    std::optional<ScriptRequestData> request_;
};
