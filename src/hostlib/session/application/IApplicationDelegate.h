#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Registration.h"

#include <string>

/// On the application: the plug-in's side of the life of the user interface. The host hands it that life through
/// RunApplication, and, while the application runs, asks it for the frame, the interface and the event loop.
class IApplicationDelegate : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IApplicationDelegate");

    /// Starts the interface framework and asks the host to run the application (IApplicationRun); returns when
    /// the application has quit.
    virtual void RunApplication() = 0;
    /// False when there is no frame.
    virtual bool CreateMainFrame() = 0;
    virtual void StartupUserInterface() = 0;
    virtual void BringApplicationToFront() = 0;
    virtual void ShutdownUserInterface() = 0;
    virtual void TerminateFramework() = 0;
    /// Until the application quits.
    virtual void RunEventLoop() = 0;
    /// Asks the running loop to end.
    virtual void EndEventLoop() = 0;
    /// The application's major version as its hand-over names carry it, such as "1.0".
    [[nodiscard]] virtual std::u16string GetAppMajorVersionString() const = 0;
    /// What the frame's open-files mappings are called before the launch's number, such as
    /// "Tessary21.0_ZqOPENFILES": a second launch writes under the very name that the frame reads.
    [[nodiscard]] virtual std::u16string GetOpenFilesMappingBase() const = 0;
};

/// The plug-in's delegate, which the host finds on its application.
inline constexpr ImplementationOf<IApplicationDelegate> kApplicationDelegateImpl{91175};
