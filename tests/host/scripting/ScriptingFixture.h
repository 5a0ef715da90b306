/*
 * Gives tests a script engine beside an open document whose layout view carries a working
 * selection. Two registrations attach a selection manager and a view selection to their boss
 * classes; when the view selection is initialized, it creates the manager and stores in it the
 * layout selection that a provider makes. Tests derive from the fixture, run script text and
 * compare the answers as strings, or make frames directly and read back bounds and undo counts.
 */
#pragma once

#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/layout/LayoutView.h"
#include "host/scripting/MainScriptEngine.h"
#include "host/scripting/ScriptFile.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/selection/ICSBProvider.h"
#include "hostlib/selection/IViewSelection.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/IServiceRegistry.h"
#include "tests/support/HostDocumentTest.h"
#include "tests/support/StubSelectionManager.h"

#include <gtest/gtest.h>

#include <span>
#include <string_view>

/// What the plug-in's selection gives a layout view, as far as scripts use it: the host's layout selection.
class ScriptTestSelectionManager final : public StubSelectionManager {
public:
    using StubSelectionManager::StubSelectionManager;

    // Any other class gets null, and so does the layout class until
    // ScriptTestViewSelection::Initialize has stored a selection.
    InterfacePtr<ICSBSelection> QueryCSB(ClassID csb) const override
    {
        return csb == kLayoutCSBBoss ? layout : nullptr;
    }

    InterfacePtr<ICSBSelection> layout;
};

inline constexpr auto kScriptTestSelectionBoss = IdFromName<ClassID>("ScriptTestSelectionBoss");

class ScriptTestViewSelection final : public CZqUnknown<IViewSelection> {
public:
    using CZqUnknown::CZqUnknown;

    void Initialize(IDataBase* store) override
    {
        manager_ = CreateObject<ISelectionManager>(kScriptTestSelectionBoss);
        // The static_cast holds because the boss created above is registered below with
        // ScriptTestSelectionManager as its implementation.
        auto* manager = static_cast<ScriptTestSelectionManager*>(manager_.get());
        // Each provider is asked for a selection on this database. A null answer is passed over
        // before its class is read, and if several answer with the layout class, the last one
        // stays.
        for (const auto& provider : QueryServices<ICSBProvider>(kCSBProviderService))
            if (auto csb = provider->CreateCSB(store, UIDRef::gNull, kLayoutSelectionBoss);
                csb && GetClass(csb) == kLayoutCSBBoss)
                manager->layout = std::move(csb);
    }
    // May run without Initialize or a second time: the manager is tested before its layout
    // selection, and once manager_ is null there is nothing left to shut down.
    void Shutdown() override
    {
        if (auto* manager = static_cast<ScriptTestSelectionManager*>(manager_.get()); manager && manager->layout)
            manager->layout->Shutdown();
        manager_ = nullptr;
    }
    [[nodiscard]] bool IsInitialized() const override { return manager_ != nullptr; }
    [[nodiscard]] InterfacePtr<ISelectionManager> QuerySelectionManager() const override { return manager_; }
    [[nodiscard]] ClassID GetSelectionBossClass() const override { return kLayoutSelectionBoss; }

private:
    InterfacePtr<ISelectionManager> manager_;
};

inline const BossClass kScriptTestSelection{kScriptTestSelectionBoss, {Implementation<ScriptTestSelectionManager>()}};
inline const AddIn kScriptTestViewSelection{kLayoutViewBoss, {Implementation<ScriptTestViewSelection>()}};

/// A new document of the host's, shown in a layout view, and the engine "main" that scripts run in.
class ScriptingFixture : public HostDocumentTest {
protected:
    ScriptingFixture() { OpenDocument(); }
    // The documents close while the engine that may hold their script objects still runs.
    ~ScriptingFixture() override { CloseDocuments(); }

    // All scripts of a test share one engine, so a variable that one call declares can be read by
    // the next.
    MainScriptEngine::Outcome Run(std::string_view script) { return engine_.Run(JqCore::String(script), u"test.js"); }
    /// The script's result as text, or its error's message.
    std::string Text(std::string_view script)
    {
        // Code 0 is success. A script that fails answers its message instead, so the comparison in
        // the test fails and shows why.
        const auto outcome = Run(script);
        return (outcome.code == 0 ? outcome.result.getString() : outcome.message).encode();
    }

    /// A script and the text that it answers, a row of a table of cases.
    struct Answer {
        const char* script;
        const char* answer;
    };
    /// Runs each script in turn; each answers its text.
    void ExpectAnswers(std::span<const Answer> cases)
    {
        // EXPECT lets the remaining rows run after a mismatch. Rows share the engine, so what one
        // leaves behind is there for those after it.
        for (const Answer& c : cases)
            EXPECT_EQ(Text(c.script), c.answer) << c.script;
    }

    UIDRef Frame(const ZqRect& bounds, const ZqString& text = {})
    {
        // The kind follows from the text: without text the frame is an empty one, with text a text
        // frame.
        return FrameCommands::CreateFrame(DocumentModel::TargetLayer(*dataBase_), bounds,
                                          text.IsEmpty() ? IFrameContent::Kind::kEmpty : IFrameContent::Kind::kText,
                                          text);
    }
    // The item must have page geometry, as the interface is used without a test for null.
    static ZqRect BoundsOf(const UIDRef& item) { return InterfacePtr<IPageItemGeometry>(item)->GetBoundingBox(); }
    [[nodiscard]] UIDRef Target() const { return {dataBase_, GetUID(document_)}; }
    // Counts the steps of this document alone; compare the count before and after a script to see
    // what it recorded.
    [[nodiscard]] int32_t UndoSteps() const { return FromSession<IUndoHistory>()->GetUndoStepCount(Target()); }

    // Members are destroyed after the destructor's body but before the base class, which is why
    // the body closes the documents itself. The callback answers that there is no window.
    MainScriptEngine engine_{[] { return HWND(nullptr); }};
};
