#include "hostlib/base/TyFile.h"

ZqString TyFile::GetFileName() const
{
    return ZqString::Literal(path_.filename().native());
}

void TyFile::SetFileName(const ZqString& name)
{
    path_.replace_filename(name.GetUTF8String());
}

bool TyFile::Exists() const
{
    std::error_code error;
    return std::filesystem::exists(path_, error);
}
