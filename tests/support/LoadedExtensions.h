#pragma once

// Header only: a test that includes it links the extension host's folder.

#include "plugin/extensions/ExtensionHost.h"
#include "tests/support/TempFolder.h"

#include <initializer_list>
#include <string>
#include <string_view>

/// Starts the session's extension host on a folder of its own, with one extension of each id, so that native code's
/// commands to them are handed on as in the program. Each script only notes what it receives.
class LoadedExtensions {
public:
    explicit LoadedExtensions(std::initializer_list<std::string_view> ids)
    {
        for (const std::string_view id : ids) {
            const std::string name(id);
            folder_.Write(name + "/manifest.json",
                          R"({"id": ")" + name + R"(", "version": "1.0.0", "main": "main.js"})");
            folder_.Write(name + "/main.js", "tessary.onCommand(function () {});\n");
        }
        if (ExtensionHost* host = ExtensionHost::Current())
            host->Start({folder_.Path()}, nullptr);
    }

private:
    TempFolder folder_;
};
