#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/IZqUnknown.h"

/// A utility: told whenever the application writes or removes one of the user's settings files, such as a saved
/// workspace or menu set, so that the copy of the user's settings kept by the account follows them.
class ISettingsFileTracker : public IZqUnknown {
public:
    static constexpr ZqIID kIID{141057};

    virtual void FileWritten(const TyFile& file) = 0;
    virtual void FileRemoved(const TyFile& file) = 0;
};
