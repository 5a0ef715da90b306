#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <vector>

/// The data of the command that opens a document file.
class IOpenDocumentCmdData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{29451};

    virtual void Set(const TyFile& file) = 0;
    [[nodiscard]] virtual const TyFile& GetFile() const = 0;
};

/// The data of the command that converts PDF files into documents.
class IPDFImportFileList : public IZqUnknown {
public:
    static constexpr ZqIID kIID{29467};

    virtual void SetFiles(std::vector<TyFile> files) = 0;
    [[nodiscard]] virtual const std::vector<TyFile>& GetFiles() const = 0;
};

/// The command that opens a document; it fails with kNoOpenFilterError for a file of a kind that it cannot open.
inline constexpr ClassID kOpenDocumentCmdBoss{113420};
inline constexpr ClassID kPDFImportCmdBoss{113424};

inline constexpr ErrorCode kNoOpenFilterError{29441};
