#pragma once

#include "hostlib/database/IDataBase.h"

/// The database that keeps the session's singletons, such as the workspace, from one run to the next.
class SessionDataBase {
public:
    /// Starts cold when the file is missing or unusable. A damaged one is set aside.
    explicit SessionDataBase(TyFile file);

    [[nodiscard]] IDataBase& GetDataBase() const { return *dataBase_; }
    [[nodiscard]] bool IsColdStart() const { return dataBase_->GetSysFile().IsEmpty(); }
    /// Why an existing file was not used; `kSuccess` when it was, or there was none.
    [[nodiscard]] ErrorCode GetOpenError() const { return openError_; }
    /// Where the damaged file went.
    [[nodiscard]] const std::optional<TyFile>& GetSetAsideFile() const { return setAside_; }

    /// The one boss of a class, made when first asked for.
    [[nodiscard]] InterfacePtr<IControllingUnknown> QuerySingleton(ClassID bossClass);
    /// Refuses to write over a file that could be neither used nor set aside.
    [[nodiscard]] ErrorCode Save();

private:
    void Open();

    TyFile file_;
    std::shared_ptr<IDataBase> dataBase_;
    ErrorCode openError_ = kSuccess;
    std::optional<TyFile> setAside_;
};
