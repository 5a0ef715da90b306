#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <string>

class IDataBase;

// Utilities of the host that take a cloud document, downloaded for a command that waited for one (a pending cloud
// workflow), or that continue such a command on this machine when the user turned to the computer instead.

/// Four path operations: pending codes 1001-1003, 1019, 1020 and 1023.
class IPendingPathUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{8472};
    virtual void TakePath(const std::string& path, std::int32_t kind) = 0;
    virtual void TakeSecondPath(const std::string& path) = 0;
    virtual void TakeThirdPath(const std::string& path) = 0;
    virtual void TakeFourthPath(const std::string& path) = 0;
};

/// Takes a path, or the empty text on this machine: pending code 1010.
class IPendingOptionalPathUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{71430};
    virtual void TakePath(const std::string& path) = 0;
};

/// Takes the downloaded path: pending code 1011.
class IPendingDownloadUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{112908};
    virtual void TakePath(const std::string& path) = 0;
};

/// Takes the path and a mode, 12 to 14: pending codes 1013 to 1015.
class IPendingPathModeUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{132101};
    virtual void TakePath(const std::string& path, std::int32_t mode) = 0;
};

/// Takes the front document's database and the path: pending code 1016.
class IPendingDatabasePathUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{79155};
    virtual void TakePath(IDataBase* dataBase, const std::string& path) = 0;
};

/// Takes the downloaded path: pending code 1018.
class IPendingPathReceiverUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{5151};
    virtual void TakePath(const std::string& path) = 0;
};

/// Continues pending code 1020 on this machine.
class IPendingLocalContinuationUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{108302};
    virtual void Continue() = 0;
};

/// Takes the active workspace, the path and a mode: pending codes 1021 and 1022.
class IPendingWorkspacePathUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{132867};
    virtual void TakePath(IZqUnknown* workspace, const std::string& path, std::int32_t mode) = 0;
};

/// Of the host's text feature utilities, the operation that continues pending code 1023 on this machine.
class ITextFeatureUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{119589};
    virtual void ContinuePendingWorkflow() = 0;
};
