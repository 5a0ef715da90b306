#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/ISuppressedUI.h"

#include <map>
#include <set>

class SuppressedUIEntries;

/// The suppression service that answers from the deployment's "SuppressedUI.xml" in the user's profile. It answers
/// nothing until `Reset` has read the file, and keeps what it read when the file later goes missing.
class SuppressedUIWithXMLFile : public CZqUnknown<ISuppressedUI> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsWidgetDisabled(const IControlView& widget) override;
    [[nodiscard]] bool IsWidgetHidden(const IControlView& widget) override;
    [[nodiscard]] bool IsDragDropDisabled(const IZqUnknown* widget) override;
    [[nodiscard]] bool IsActionDisabled(ActionID action) override { return disabledActions_.contains(action); }
    [[nodiscard]] bool IsActionHidden(ActionID action) override { return hiddenActions_.contains(action); }
    [[nodiscard]] bool IsMenuDisabled(const ZqString& path) override { return disabledMenus_.contains(path); }
    [[nodiscard]] bool IsMenuHidden(const ZqString& path) override { return hiddenMenus_.contains(path); }
    [[nodiscard]] bool IsPlatformDialogControlSuppressed(const ZqString& identifier) override
    {
        return dialogControls_.contains(identifier);
    }
    void Reset() override;

    /// The file read; "SuppressedUI.xml" in the profile unless set otherwise.
    [[nodiscard]] const TyFile& GetSysFile();
    void SetSysFile(const TyFile& file) { file_ = file; }

private:
    using WidgetEntries = std::multimap<WidgetID, WidgetID>;

    [[nodiscard]] static bool IsWidgetSuppressedIn(const WidgetEntries& entries, const IControlView& widget);
    void Refill(const SuppressedUIEntries& entries);

    TyFile file_;
    WidgetEntries disabledWidgets_;
    WidgetEntries hiddenWidgets_;
    WidgetEntries dragDropWidgets_;
    std::set<ActionID> disabledActions_;
    std::set<ActionID> hiddenActions_;
    std::set<ZqString> disabledMenus_;
    std::set<ZqString> hiddenMenus_;
    std::set<ZqString> dialogControls_;
};
