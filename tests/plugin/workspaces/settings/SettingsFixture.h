#pragma once

#include "hostlib/base/FileUtils.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"
#include "tests/hostlib/session/SessionOnFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

/// What the session's analytics heard, as "category/name/value"; the analytics of these tests is on the session.
struct HeardAnalytics {
    bool enabled = true;
    std::vector<std::string> events;
};
inline HeardAnalytics gAnalytics;

/// Sessions on profiles below one temporary folder, as the host runs them: the session file in the profile, which
/// is the application's data folder. Alerts are answered by `answers`, first to last, and their texts kept.
class SettingsTest : public testing::Test {
protected:
    SettingsTest()
    {
        gAnalytics = {};
        lumoui::theme::ThemeManager::Get().SetTheme(lumoui::theme::ThemeKind::kDark);
        previousPresenter_ = CAlert::SetPresenter([this](const ZqString& message) {
            alerts.push_back(message.GetUTF8String());
            return 1;
        });
        previousDialogPresenter_ = CAlert::SetDialogPresenter([this](const CAlert::Request& request) {
            alerts.push_back(request.message.Translated().GetUTF8String());
            if (const auto react = onAlert)
                react();
            const int32_t button = answers.empty() ? request.cancelButton : answers.front();
            if (!answers.empty())
                answers.erase(answers.begin());
            return CAlert::Answer{.button = button};
        });
    }

    ~SettingsTest() override
    {
        if (session_.IsOpen())
            Stop();
        CAlert::SetPresenter(previousPresenter_);
        CAlert::SetDialogPresenter(previousDialogPresenter_);
    }

    [[nodiscard]] fs::path ProfileNamed(const std::string& name) const { return root_ / name; }

    void Start(const fs::path& profile)
    {
        fs::create_directories(profile);
        FileUtils::SetProfileFolder(TyFile(profile));
        session_.Open(profile / "Session.tydb");
    }

    void Stop() { session_.Close(); }

    static InterfacePtr<IUserInterfacePreferences> Preferences() { return FromWorkspace<IUserInterfacePreferences>(); }

    /// Writes a file below the temporary folder, making its folders.
    void Write(const fs::path& file, std::string_view bytes) const
    {
        root_.Write(file.lexically_relative(root_.Path()), bytes);
    }
    [[nodiscard]] std::string Read(const fs::path& file) const
    {
        return root_.Read(file.lexically_relative(root_.Path()));
    }

    std::vector<std::string> alerts;
    std::vector<int32_t> answers;
    std::function<void()> onAlert;

private:
    TempFolder root_;
    SessionOnFile session_;
    CAlert::Presenter previousPresenter_;
    CAlert::DialogPresenter previousDialogPresenter_;
};
