#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "plugin/touch/api/ITouchControlMgr.h"

#include <cstdint>

class IZqStream;

/// Makes the touch controls of the touch-control list resources ("TOCL") in the application's database and registers
/// each with the control manager, which it holds from `Open` to `Close`.
///
/// An entry is, in stream order: the view resource (int16), its plug-in, the name's key, the icon resource (int16),
/// its plug-in, the panel kind (int32) and the order (real). A resource is an int32 count and its entries.
class TouchControlInitializer {
public:
    static constexpr std::uint32_t kResourceType = 0x544F434C; // "TOCL"
    static constexpr std::uint32_t kServiceID = 286;
    static constexpr double kOrder = 201.0;
    /// On the session: while it is there, entries make no controls.
    static constexpr ZqIID kNoTouchControlsIID{43778};

    TouchControlInitializer() = default;
    ~TouchControlInitializer();
    TouchControlInitializer(const TouchControlInitializer&) = delete;
    TouchControlInitializer& operator=(const TouchControlInitializer&) = delete;

    void Open(std::uint32_t locale);
    void Close(std::uint32_t locale);
    [[nodiscard]] double GetOrder() const { return kOrder; }
    /// Reads one entry and makes its control; an entry that the stream cannot hold whole makes none.
    void ParseEntry(IZqStream& stream);
    /// A later start: an entry makes no control of its own, but brings the one that an earlier start made of it to
    /// this start's locale and language, since the locale is not stored.
    void SetControlsListed(bool listed) { listed_ = listed; }
    /// Reads a resource: its count and that many entries, as long as the stream holds them.
    void ParseResource(IZqStream& stream);

private:
    InterfacePtr<ITouchControlMgr> manager_;
    std::uint32_t locale_ = 0;
    bool open_ = false;
    bool listed_ = false;
};

/// Makes the touch controls of every touch-control list resource ("*.tocl"), once: a manager that lists controls
/// already keeps them, and they take this start's locale and the names in its language.
void RegisterTouchControlResources(std::uint32_t locale);
