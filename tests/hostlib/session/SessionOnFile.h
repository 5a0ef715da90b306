#pragma once

// A session whose workspace lives in a session file, as the host runs one: opening it reads the file, closing it
// releases the session's objects and saves the file, so that a test can reopen it and see what was kept.

#include "hostlib/database/SessionDataBase.h"
#include "hostlib/session/ExecutionContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

class SessionOnFile {
public:
    SessionOnFile() = default;
    SessionOnFile(const SessionOnFile&) = delete;
    SessionOnFile& operator=(const SessionOnFile&) = delete;

    void Open(const std::filesystem::path& file)
    {
        context_.emplace();
        dataBase_.emplace(TyFile(file));
        context_->SetSingletonSource([this](ClassID bossClass) { return dataBase_->QuerySingleton(bossClass); });
    }

    void Close()
    {
        context_->ReleaseObjects();
        EXPECT_EQ(dataBase_->Save(), kSuccess);
        dataBase_.reset();
        context_.reset();
    }

    [[nodiscard]] bool IsOpen() const { return context_.has_value(); }
    [[nodiscard]] SessionDataBase& DataBase() { return *dataBase_; }

private:
    std::optional<ExecutionContext> context_;
    std::optional<SessionDataBase> dataBase_;
};
