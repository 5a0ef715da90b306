#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// On the session, where a deployment has one: it picks the alternative default tool, and the desktop tool
/// definitions are then registered without the veto.
class IAlternativeToolMarker : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91306};
};

/// On the session of a restricted deployment: it may veto registering a tool of a class.
class IRestrictedUIMarker : public IZqUnknown {
public:
    static constexpr ZqIID kIID{43778};

    /// True to leave the tool of that class out.
    [[nodiscard]] virtual bool VetoesToolClass(ClassID toolClass) const = 0;
};

/// On the session: which tools suit a kind of view. A tool with none of the restricting options suits every view.
class IViewClassToolFilter : public IZqUnknown {
public:
    static constexpr ZqIID kIID{308};

    /// An object, with a reference for the caller, when the tool of that class suits the view class; else null.
    [[nodiscard]] virtual IZqUnknown* QueryToolForViewClass(std::int32_t viewClass, ClassID toolClass) const = 0;
};

/// On a tool whose definition carries three further values.
class IToolDefinitionExtras : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1675};

    virtual void SetDefinitionExtras(std::int32_t first, std::int32_t second, bool third) = 0;
};

/// On a tool: how the host toggles it, as with a second press of its shortcut; the host decides which tools carry
/// which answer and what it does with it.
class IToolToggleBehavior : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IToolToggleBehavior");

    [[nodiscard]] virtual bool IsStandardToggle() const = 0;
};
