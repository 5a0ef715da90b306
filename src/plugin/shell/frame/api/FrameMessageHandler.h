#pragma once

#include "plugin/shell/frame/api/HandOverQueue.h"

#include <functional>
#include <string>
#include <string_view>

/// The application's handling of the main frame's window messages: system commands, showing, placing and display
/// changes, the clipboard chain, and the two hand-overs from a second launch, of files to open and of an application
/// URI. What it leaves goes to the default processing.
class FrameMessageHandler {
public:
    struct Settings {
        /// The registered messages that announce a hand-over; lParam numbers the mapping.
        UINT openFilesMessage = 0;
        UINT uriMessage = 0;
        /// Such as "21.0", in the name of the open-files mapping.
        std::u16string majorVersion;
        /// Given a command line of files to open.
        std::function<void(std::u16string_view commandLine)> openFiles;
        /// Given an application URI, in UTF-8, that begins with "vlmid://".
        std::function<void(std::string_view uri)> openUri;
    };

    explicit FrameMessageHandler(Settings settings);

    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    /// The product's short name and version, "_ZqOPENFILES" and the number.
    [[nodiscard]] static std::u16string OpenFilesMappingName(std::u16string_view majorVersion, LPARAM number);
    /// The same name before the number, for the locale's product.
    [[nodiscard]] static std::u16string OpenFilesMappingBase(std::u16string_view majorVersion);
    [[nodiscard]] static std::u16string UriMappingName(LPARAM number);
    /// From the first "vlmid://" to the end; empty when the text holds none.
    [[nodiscard]] static std::u16string_view UriOfText(std::u16string_view text);

private:
    /// Whether a hand-over may be taken in the application's present state; a blocking dialog also beeps.
    [[nodiscard]] static bool TakesHandOver(bool onlyWhileRunning);
    LRESULT OnSysCommand(HWND window, WPARAM wParam, LPARAM lParam);
    /// What a message that is not taken here gets: the palette library's frame handling, else the system's.
    static LRESULT DefaultProcessing(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnShowWindow(WPARAM shown);
    void OnDisplayChange();

    Settings settings_;
    HandOverQueue openFilesQueue_;
    HandOverQueue uriQueue_;
};
