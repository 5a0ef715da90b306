#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On the utilities boss, where the host has flexible layouts: the layout feature's services.
class ILayoutFeatureUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{108132};

    /// The user asked, from the start screen's tutorials, to try the layout feature.
    virtual void RunTryCommand() = 0;
};

/// On the utilities boss, where the host converts PDF files: the conversion's services.
class IPdfSampleUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{9641};

    /// The user asked, from the start screen's tutorials, to convert the sample PDF file.
    virtual void RunSampleConversion() = 0;
};
