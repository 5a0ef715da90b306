#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/application/IHostApplication.h"

/// The boss that carries the services of the running program; a folder adds its own with an `AddIn`.
inline constexpr auto kSessionBoss = IdFromName<ClassID>("SessionBoss");

class ISession : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ISession");

    [[nodiscard]] virtual InterfacePtr<IHostApplication> QueryApplication() = 0;
    /// The session workspace, which carries the user's preferences.
    [[nodiscard]] virtual InterfacePtr<IPreferenceWorkspace> QueryWorkspace() = 0;
    /// The session's one boss of a class, such as a manager of the application. It is made in the session's database
    /// when first asked for, and is the same object after a restart. Empty when nobody has declared the class.
    [[nodiscard]] virtual InterfacePtr<IZqUnknown> QuerySingleton(ClassID bossClass) = 0;
};

/// Without a reference for the caller. Null before the host has started and after it has stopped.
[[nodiscard]] ISession* GetExecutionContextSession();

// An interface of the session, of its application, of its workspace or of a singleton; empty when it is absent.

template <class Interface>
[[nodiscard]] InterfacePtr<Interface> FromSession(ZqIID iid = Interface::kIID)
{
    return InterfacePtr<Interface>(GetExecutionContextSession(), iid);
}

template <class Interface>
[[nodiscard]] InterfacePtr<Interface> FromSingleton(ClassID bossClass, ZqIID iid = Interface::kIID)
{
    ISession* session = GetExecutionContextSession();
    return InterfacePtr<Interface>(session ? session->QuerySingleton(bossClass).get() : nullptr, iid);
}

template <class Interface>
[[nodiscard]] InterfacePtr<Interface> FromApplication(ZqIID iid = Interface::kIID)
{
    return FromSingleton<Interface>(kApplicationBoss, iid);
}

template <class Interface>
[[nodiscard]] InterfacePtr<Interface> FromWorkspace(ZqIID iid = Interface::kIID)
{
    return FromSingleton<Interface>(kSessionWorkspaceBoss, iid);
}
