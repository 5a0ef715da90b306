#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string>

/// The extension that runs the media panel.
inline constexpr char kMediaPanelExtension[] = "com.corvane.tessary.mediapanel";

/// On the utilities boss: hands the media panel what it is to show of the selection.
class IMediaPanelUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{84228};

    /// `type` names the message ("VideoUpdate", "NoDocUpdate", ...), `path` the selected media's file, empty when
    /// there is none, and `data` the flags that the panel shows, as the type defines them.
    virtual void UpdateMediaPanel(const std::u16string& path, const std::string& type, const std::string& data) = 0;
};
