#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// Whether a layout view shows its pages as they print: what stands on the pasteboard is cut at the pages' edges, and
/// the edges of empty frames, which do not print, are not drawn. On the session's workspace, the preference that a new
/// view starts with; on the command that sets a view's, the value it sets.
///
/// The view's subject, and the workspace's, tell their lazy observers of a change under this interface's id.
class IPreviewMode : public IZqUnknown {
public:
    static constexpr ZqIID kIID{2103};

    [[nodiscard]] virtual bool IsPreview() const = 0;
    virtual void SetPreview(bool preview) = 0;
};
