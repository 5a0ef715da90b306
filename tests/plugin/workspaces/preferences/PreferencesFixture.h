#pragma once

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/IObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/streams/MemoryStreams.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferencesFacade.h"
#include "tests/hostlib/session/SessionOnFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

/// Hears what the session workspace announces about the interface preferences.
class PreferenceChanges final : public IObserver {
public:
    struct Heard {
        ClassID change;
        void* changedBy;
        friend bool operator==(const Heard&, const Heard&) = default;
    };

    [[nodiscard]] IZqUnknown* QueryInterface(ZqIID) const override { return nullptr; }
    void AddRef() const override { }
    void Release() const override { }
    void Update(ClassID change, ISubject*, ZqIID protocol, void* changedBy) override
    {
        if (protocol == IUserInterfacePreferences::kIID)
            heard.push_back({change, changedBy});
    }
    void LazyUpdate(ISubject*, ZqIID, const LazyNotificationData*) override { }
    void AutoAttach() override { }
    void AutoDetach() override { }
    void SetEnabled(bool) override { }
    [[nodiscard]] bool IsEnabled() const override { return true; }

    [[nodiscard]] std::vector<ClassID> Changes() const
    {
        std::vector<ClassID> changes;
        for (const Heard& one : heard)
            changes.push_back(one.change);
        return changes;
    }

    std::vector<Heard> heard;
};

/// A session whose workspace lives in the profile's session file, as in the host, starting in the dark theme.
class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() { Start(); }
    ~PreferencesTest() override { Stop(); }

    void Start()
    {
        lumoui::theme::ThemeManager::Get().SetTheme(lumoui::theme::ThemeKind::kDark);
        session_.Open(folder_ / "Session.tydb");
    }

    void Stop()
    {
        Listen(false);
        session_.Close();
    }

    void Restart()
    {
        Stop();
        Start();
    }

    /// Starts or stops hearing the workspace's announcements.
    void Listen(bool on = true)
    {
        const InterfacePtr<ISubject> subject(FromWorkspace<IPreferenceWorkspace>());
        ASSERT_TRUE(subject);
        if (on)
            subject->AttachObserver(&changes_, IUserInterfacePreferences::kIID);
        else
            subject->DetachObserver(&changes_, IUserInterfacePreferences::kIID);
    }

    static InterfacePtr<IUserInterfacePreferences> Workspace() { return FromWorkspace<IUserInterfacePreferences>(); }
    static Utils<Facade::IUserInterfacePreferencesFacade> TheFacade()
    {
        return Utils<Facade::IUserInterfacePreferencesFacade>();
    }

    static UIDRef WorkspaceRef() { return GetUIDRef(FromWorkspace<IPreferenceWorkspace>().get()); }
    static void Undo() { FromSession<IUndoHistory>()->Undo(1, WorkspaceRef()); }
    static void Redo() { FromSession<IUndoHistory>()->Redo(1, WorkspaceRef()); }

    static lumoui::theme::ThemeKind Theme() { return lumoui::theme::CurrentTheme().Kind(); }

    TempFolder folder_;
    SessionOnFile session_;
    PreferenceChanges changes_;
};
