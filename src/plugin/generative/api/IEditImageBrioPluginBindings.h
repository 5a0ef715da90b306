#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string>

/// On the session: the online image editor's panel, which opens an image by its file's path.
class IEditImageBrioPluginBindings : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91319};

    /// Whether the editor is offered here at all.
    [[nodiscard]] virtual bool IsEditorAvailable() = 0;
    /// Shows the editor's panel and hands it the image; `metadata` is JSON text, or empty.
    virtual void LaunchEditor(const std::string& imagePath, const std::string& metadata) = 0;
};
