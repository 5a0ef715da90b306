#include "plugin/feedback/modified/ModifiedDocumentCheckThread.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"

#include <gtest/gtest.h>

namespace {

/// The application with no document open.
class NoDocuments final : public CZqUnknown<IOpenDocumentList> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] int32_t GetDocCount() const override { return 0; }
    [[nodiscard]] IDocument* GetNthDoc(int32_t) const override { return nullptr; }
};
const AddIn kNoDocuments{kApplicationBoss, {Implementation<NoDocuments>()}};

class ModifiedDocumentCheckThreadTest : public testing::Test {
protected:
    ExecutionContext context;
    InterfacePtr<IIdleTask> task = FromApplication<IIdleTask>(ModifiedDocumentCheckThread::kTaskIID);
};

TEST_F(ModifiedDocumentCheckThreadTest, ARunAsksAgainAfterASecondOrTenInTheBackground)
{
    ASSERT_TRUE(task);
    EXPECT_STREQ(task->TaskName(), "ModifiedDocumentCheckThread");
    const struct {
        uint32_t flags;
        uint32_t next;
    } cases[] = {{0, 1000},
                 {IIdleTaskManager::kInBackground, 10000},
                 {IIdleTaskManager::kModalDialogUp, 1000},
                 {IIdleTaskManager::kInBackground | IIdleTaskManager::kMenuUp, 10000}};
    // No document is open, which changes nothing and still gives the interval.
    for (const auto& each : cases)
        EXPECT_EQ(task->RunTask(each.flags, {}), each.next) << "flags " << each.flags;
}

TEST_F(ModifiedDocumentCheckThreadTest, InstallingHandsTheTaskToTheSessionsManager)
{
    const auto manager = FromSession<IIdleTaskManager>();
    ASSERT_TRUE(task && manager);
    task->InstallTask(ModifiedDocumentCheckThread::kInterval);
    EXPECT_TRUE(manager->HasTask(task.get()));
    task->UninstallTask();
    EXPECT_FALSE(manager->HasTask(task.get()));
}

} // namespace
