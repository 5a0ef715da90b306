#pragma once

#include "hostlib/extensions/IZekEventManager.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <string>

/// On the session: publishing a document online, whose dialog and upload panels are extension panels that report to
/// it through their events.
class IOnlinePublishingService : public IZqUnknown {
public:
    static constexpr ZqIID kIID{113429};

    /// An event of the publishing dialog.
    virtual void HandleDialogEvent(const ZekEvent& event) = 0;
    virtual void DialogUnloaded() = 0;
    /// An event of the upload or progress panel.
    virtual void HandlePanelEvent(const ZekEvent& event) = 0;
    /// `panelEvent` names the panel by its event type.
    virtual void PanelUnloaded(const std::string& panelEvent) = 0;
    /// Starts publishing the front document: the publishing dialog opens.
    virtual void StartPublishing() { }

    /// Whether publishing is offered: 1 when it is.
    [[nodiscard]] virtual int32_t GetAvailability() const { return 0; }
    /// 1 while a document is being published.
    [[nodiscard]] virtual int32_t GetPublishState() const { return 0; }
    /// An upload is under way, which a second publishing must not start over.
    [[nodiscard]] virtual bool IsBusy() const { return false; }
};

/// On the session: the export of a document as HTML5, whose dialog is an extension panel.
class IHtmlExportService : public IZqUnknown {
public:
    static constexpr ZqIID kIID{137775};

    virtual void HandleDialogEvent(const ZekEvent& event) = 0;
};
