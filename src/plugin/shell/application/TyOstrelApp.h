#pragma once

#include "platform/lumo/app/App.h"
#include "platform/windows/messages/Messages.h"

class FrameMessageHandler;
class IHostApplication;

/// The application object: the framework's application, with the host behind it. It supplies the framework's
/// services, owns the main frame and runs the only event loop of the process.
class TyOstrelApp final : public nalu::app::App {
public:
    /// `hostApp` is held without a reference: the application outlives its delegate, which owns this object.
    explicit TyOstrelApp(IHostApplication* hostApp);
    ~TyOstrelApp() override;

    [[nodiscard]] IHostApplication* GetHostApp() const { return hostApp_; }
    [[nodiscard]] UINT GetOpenFilesMessage() const { return openFilesMessage_; }
    [[nodiscard]] UINT GetURIInvocationMessage() const { return uriInvocationMessage_; }

    // The main frame.
    /// False when the palette library could not make it.
    bool CreateMainFrame();
    void CloseMainFrame();
    void StartupUserInterface();
    /// Shows the frame in front of the other windows.
    void BringFrameToFront();
    /// The application container; null until the frame is made.
    [[nodiscard]] HWND GetContainer() const { return container_; }
    /// The application's handling of a message of the frame, which the frame's own procedure handles after it.
    LRESULT HandleOSMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // The event loop.
    int RunMainLoop() override;
    /// Whether the application may quit now; the host's queued work is done first when it may.
    bool DoQuitRequest();
    void DoAppActiveStateChanged(bool active) override;
    /// Before translation: whether the framework should go on with the message.
    bool PreTranslateKeyboard(const nalu::app::OSEvent& event);
    [[nodiscard]] bool IsSecondaryQueueBlocked() const;
    void DrainHostQueues();
    /// False for WM_QUIT.
    bool ProcessMessage(const MSG& message);

    /// Keyboard messages pass PreTranslateKeyboard first.
    bool PreEventProcessing(nalu::app::OSEvent& event) override;

    bool DoMyCommand(std::uint32_t command) override;
    [[nodiscard]] bool DoMyEnablement(std::uint32_t command, bool enabled) override;

    [[nodiscard]] std::u16string GetAppName() const override;
    [[nodiscard]] std::u16string GetAppVersionString() const override;
    [[nodiscard]] std::u16string GetAppMajorVersionString() const override;
    [[nodiscard]] std::u16string GetCompanyName() const override;
    [[nodiscard]] std::u16string GetAppBuildString() const override;
    /// The host's roaming data folder: the profile that the host was given.
    [[nodiscard]] std::u16string GetAppDataFolder() const override;

protected:
    [[nodiscard]] std::unique_ptr<lumocore::config::ErrorManager> CreateErrorManager() override;
    [[nodiscard]] std::unique_ptr<lumocore::config::Localizer> CreateLocalizer() override;
    void CreateParserFactory(std::unique_ptr<lumocore::xml::DocParserFactory>& factory) override;
    [[nodiscard]] lumocore::IntrusivePtr<nalu::workspace::Workspace> CreateWorkspace() override;
    void RegisterTabCreators(nalu::workspace::Workspace& workspace) override;
    void RegisterUIModules() override;
    bool InitApplication(nalu::app::AppInitArgs& args) override;
    /// A physical keyboard was attached or detached; the answer is always true.
    static bool PhysicalKeyboardChanged(bool attached);
    void TerminateApplication() override;

private:
    static LRESULT FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void ReadHandOverMessages();

    IHostApplication* hostApp_;
    lumocore::IntrusivePtr<lumocore::utility::RefCountedInterface> sharedState_;
    HWND container_ = nullptr;
    WNDPROC savedFrameProc_ = nullptr;
    std::unique_ptr<FrameMessageHandler> frameMessages_;
    UINT openFilesMessage_ = 0;
    UINT uriInvocationMessage_ = 0;
};
