/*
 * Starts background tasks through the application's task monitor and checks which open documents
 * the work utilities then report as busy. The tasks all block on one latch that the test holds, so
 * each check runs while they are known to be unfinished. A task is tied to its document by an
 * identifier string among its properties, not by a pointer. The same fixture also checks the
 * message that explains why a busy document cannot be closed.
 */
#include "host/documents/DocumentList.h"
#include "host/documents/HostModule.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentIdentifier.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/tasks/IBackgroundWorkUtils.h"
#include "hostlib/tasks/TaskMonitor.h"

#include <gtest/gtest.h>

#include <latch>

using namespace std::chrono_literals;

namespace {

/// Which open documents the application counts as having background work, with tasks of the application's monitor
/// that run until the test lets them end.
class BackgroundWorkTest : public testing::Test {
protected:
    ~BackgroundWorkTest() override
    {
        release_.count_down();
        // The work captures this fixture and waits on its latch, so the tasks have to end before
        // the members are destroyed. The documents are closed only after that.
        for (const TaskInfo& task : tasks_)
            EXPECT_TRUE(TaskMonitor::Instance().WaitForTask(task, 10s));
        list_->CloseAll();
    }

    UIDRef Ref(IDocument* document) { return {DocumentList::DataBaseOf(*document), GetUID(document)}; }

    // Starts a task that stays running until the latch opens. The document's identifier goes in as
    // a text property, which is what links the task to the document.
    void Hold(IDocument* document, const char* name, bool userInitiated = true)
    {
        AsyncWorkPacketJobSpec spec{.name = ZqString::Literal(name), .userInitiated = userInitiated};
        const InterfacePtr<IDocumentIdentifier> identifier(Ref(document));
        spec.properties.insert(kDocumentIdentifierProp, corvane::any_regular_t(corvane::string_t(
                                                            identifier->GetIdentifier().GetUTF8String().c_str())));
        spec.work = [this](TaskProgress&) {
            release_.wait();
            return kSuccess;
        };
        tasks_.push_back(TaskMonitor::Instance().StartTask(std::move(spec)));
    }

    ExecutionContext context_;
    // Members are initialised in declaration order, so the module is registered before the list
    // and the utilities below are fetched. The comma operator leaves true in the flag, which
    // exists only to give the call its place in that order.
    bool registered_ = (context_.Model().RegisterModule(kHostPluginID, HostModuleRecords()), true);
    DocumentList* list_ = DocumentList::Get();
    Utils<IBackgroundWorkUtils> work_;
    std::latch release_{1};
    std::vector<TaskInfo> tasks_;
};

TEST_F(BackgroundWorkTest, OnlyTheDocumentThatTheWorkIsForHasItAndOnlyWhatTheUserStartedCountsUnlessAsked)
{
    ASSERT_TRUE(work_ && list_);
    IDocument* exported = list_->New();
    IDocument* other = list_->New();
    IDocument* quiet = list_->New();
    // An invalid reference asks about any document, and no task has been started yet.
    EXPECT_FALSE(work_->DocumentHasBackgroundWork(kInvalidUIDRef, false));

    Hold(exported, "Export PDF: Untitled-1.pdf");
    Hold(quiet, "Snapshot", false);
    EXPECT_TRUE(work_->DocumentHasBackgroundWork(Ref(exported), false));
    EXPECT_FALSE(work_->DocumentHasBackgroundWork(Ref(other), false));
    EXPECT_FALSE(work_->DocumentHasBackgroundWork(Ref(quiet), false));
    EXPECT_TRUE(work_->DocumentHasBackgroundWork(Ref(quiet), true));
    EXPECT_TRUE(work_->DocumentHasBackgroundWork(kInvalidUIDRef, false)) << "any document's";
    // The reference names the database of an open document but a UID that is not the document's
    // own.
    EXPECT_FALSE(work_->DocumentHasBackgroundWork(UIDRef(DocumentList::DataBaseOf(*other), UID{999}), false))
        << "what is not a document has none";

    EXPECT_EQ(work_->GetErrorString(Ref(exported), kCloseDuringBackgroundWorkError).GetUTF8String(),
              "\u201cUntitled-1\u201d cannot be closed while \u201cExport PDF: Untitled-1.pdf\u201d is still running.");
    // With a second task on the same document the message still names the first and counts the
    // rest: two tasks give one name and "1 other task". The snapshot belongs to another document
    // and is not counted.
    Hold(exported, "Export PDF: copy.pdf");
    EXPECT_EQ(
        work_->GetErrorString(Ref(exported), kCloseDuringBackgroundWorkError).GetUTF8String(),
        "\u201cUntitled-1\u201d cannot be closed while \u201cExport PDF: Untitled-1.pdf\u201d and 1 other task are "
        "still running.");

    release_.count_down();
    for (const TaskInfo& task : tasks_)
        ASSERT_TRUE(TaskMonitor::Instance().WaitForTask(task, 10s));
    EXPECT_FALSE(work_->DocumentHasBackgroundWork(Ref(exported), false)) << "ended work is no more in the way";
}

} // namespace
