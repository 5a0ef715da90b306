#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/application/IApplicationDelegate.h"

#include <memory>

class TyOstrelApp;

/// The plug-in's side of the life of the user interface, on the host's application: it owns the application object,
/// starts and ends the interface framework, and does what the host asks of the frame, the interface and the loop.
class TyOstrelUI_IApplicationDelegate final : public CZqUnknown<IApplicationDelegate> {
public:
    explicit TyOstrelUI_IApplicationDelegate(IZqUnknown* boss);
    ~TyOstrelUI_IApplicationDelegate() override;

    void RunApplication() override;
    bool CreateMainFrame() override;
    void StartupUserInterface() override;
    void BringApplicationToFront() override;
    void ShutdownUserInterface() override;
    void TerminateFramework() override;
    void RunEventLoop() override;
    void EndEventLoop() override;
    [[nodiscard]] std::u16string GetAppMajorVersionString() const override;
    [[nodiscard]] std::u16string GetOpenFilesMappingBase() const override;

    /// Null only when there was no memory for it.
    [[nodiscard]] TyOstrelApp* GetApp() const { return app_.get(); }

private:
    std::unique_ptr<TyOstrelApp> app_;
};
