#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <string>
#include <string_view>

class IZqStream;

/// The asset panel's plug-in id, which its events carry, and the event by which the host tells it the relink mode.
inline constexpr std::string_view kVeskPluginId = "7c41e0b9";
inline constexpr std::string_view kVeskRelinkModeEvent = "com.corvane.vesk.relink.mode";

// The asset panel's side in the host: what it keeps for a relink, the handlers of its events, and the import of what
// it places.

/// On the session: the relink mode that the asset panel is to use and the one relink request that waits for its
/// answer.
class IZekVeskExtensionContext : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91323};

    [[nodiscard]] virtual bool HasRelinkMode() const = 0;
    [[nodiscard]] virtual bool HasPendingRelink() const = 0;
    /// Forgets the relink mode, the request's reference and its document.
    virtual void EndRelinkSession() = 0;
    /// Forgets that a request waits, and its link and resource.
    virtual void ClearPendingRelink() = 0;
    virtual void SetPendingRelink(const std::string& requestRef, int32_t documentId, UID link, UID resource,
                                  const UIDList& targets) = 0;
    /// kFailure, writing nothing, while no request waits.
    virtual ErrorCode GetPendingRelink(std::string& requestRef, int32_t& documentId, UID& link, UID& resource,
                                       UIDList& targets) const = 0;
    virtual void SetRelinkMode(int32_t kind, const std::string& value) = 0;
    /// kFailure, leaving `value` as it was, unless the stored mode is of that kind.
    virtual ErrorCode GetRelinkMode(int32_t kind, std::string& value) const = 0;
    [[nodiscard]] virtual int32_t GetRelinkModeKind() const = 0;
    [[nodiscard]] virtual int32_t GetPendingRelinkState() const = 0;
};

/// On the session: the host's handlers of the asset panel's events.
class IZekVeskExtensionEventsWrapper : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IZekVeskExtensionEventsWrapper");

    virtual void RegisterEventHandlers() = 0;
    virtual void UnregisterEventHandlers() = 0;
    /// Brings the asset panel to the front when it is hidden.
    virtual void ShowExtensionPanel() = 0;
};

/// On the session: the import provider of what the asset panel places or embeds.
class IZekVeskExtensionImportHelper : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IZekVeskExtensionImportHelper");

    [[nodiscard]] virtual bool CanImport() const = 0;
    [[nodiscard]] virtual std::string GetImportSource() const = 0;
    /// Failures go to the global error code and to alerts.
    virtual void ImportFromStream(IZqUnknown* unused, IZqStream& stream, uint32_t flags) = 0;
};
