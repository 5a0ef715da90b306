#pragma once

#include "hostlib/database/DBUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/ICSBProvider.h"
#include "hostlib/selection/IDefaultCSB.h"
#include "hostlib/selection/IDocumentLayoutSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ExecutionContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Concrete selections of the tests' own, made by providers for layout and note abstract selections. Each one's
// suite notes in `gCalls` that it was called, and answers `result`.

inline constexpr auto kFramesCSB = kLayoutCSBBoss;
inline constexpr auto kTextCSB = IdFromName<ClassID>("TestTextCSB");
inline constexpr auto kTableCSB = IdFromName<ClassID>("TestTableCSB");

/// A concrete selection that holds a selection or not, as the test sets it.
class TestCSB final : public CZqUnknown<ICSBSelection> {
public:
    using CZqUnknown::CZqUnknown;

    void Shutdown() override { ++shutdowns; }
    bool NotifyPending(const IdleInterruption*) override
    {
        ++notified;
        return notifyIsDone;
    }
    void DeselectAll() override { Set(false); }
    void SelectAll(const IZqUnknown*) override
    {
        ++selectAlls;
        Set(true);
    }
    [[nodiscard]] bool IsEnabled() const override { return enabled; }
    void AfterUndoRedo() override { ++afterUndoRedo; }
    void RequestNotification(int32_t) override { AskToNotifyAtIdle(*this); }

    /// Changes the selection and tells the manager, as its observer would.
    void Set(bool selected);

    ISelectionManager* manager = nullptr;
    bool enabled = false;
    bool notifyIsDone = true;
    int shutdowns = 0;
    int notified = 0;
    int selectAlls = 0;
    int afterUndoRedo = 0;
};

/// Every abstract selection made while a fixture lives, and the calls its suites had.
struct SelectionTestLog {
    std::vector<std::string> calls;
};
SelectionTestLog& Log();

/// An abstract selection of a layout view, with the three test selections made for it, and the default one.
class SelectionTest : public testing::Test {
protected:
    SelectionTest();
    ~SelectionTest() override;

    /// The abstract selection of `asbClass`, initialized with `store`.
    InterfacePtr<ISelectionManager> MakeSelection(ClassID asbClass, IDataBase* store = nullptr);
    TestCSB& CSB(ClassID csb, const ISelectionManager* manager = nullptr) const;
    void Select(ClassID csb, bool selected = true) { CSB(csb).Set(selected); }
    [[nodiscard]] std::vector<ClassID> Classes(ISelectionManager::SuiteMode mode, ZqIID iid) const;

    ExecutionContext context_;
    InterfacePtr<ISelectionManager> manager_;
    std::vector<InterfacePtr<ISelectionManager>> others_;
};
