#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On the session, while a file dropped on the application frame is opened: true from just before its open until just
/// after it, whatever the outcome. The host's open may treat a dropped file as one the user handed it directly.
class IFileDropOpenFlag : public IZqUnknown {
public:
    static constexpr ZqIID kIID{142341};

    virtual void Set(bool dropping) = 0;
    [[nodiscard]] virtual bool Get() const = 0;
};

/// On the session: set by an open that has already told the user why the file did not open, so that whoever asked for
/// the open does not tell them again. Cleared after each dropped file.
class IOpenErrorSilenceFlag : public IZqUnknown {
public:
    static constexpr ZqIID kIID{142342};

    virtual void Set(bool silence) = 0;
    [[nodiscard]] virtual bool Get() const = 0;
};
