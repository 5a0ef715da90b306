/*
 * Saves the front document's log as a text file when one dialog button is pressed. Attaching
 * subscribes to the button, and each press comes in through Update, which passes every other
 * message to the base class. The write then needs a front document, its database and a saved file,
 * in that order, because the log's folder and name come from the saved file.
 */
#include "hostlib/base/StringUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/dialogs/CDialogObserver.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentLog.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/feedback/aboutbox/AboutBoxIds.h"
#include "plugin/feedback/aboutbox/DocumentInfo.h"

namespace {

void Inform(const ZqString& message)
{
    (void)CAlert::InformationAlert(message);
}

/// Writes the front document's log beside its file when the component information's button is pressed, and says
/// whether it could.
class AppInfoDialogObserver final : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    void AutoAttach() override
    {
        // The base attaches first here and detaches last in AutoDetach, so the two undo each other
        // in reverse order.
        CDialogObserver::AutoAttach();
        (void)AttachToWidget(AppInfo::kWriteLogButton, IBooleanControlData::kIID);
    }

    void AutoDetach() override
    {
        DetachFromWidget(AppInfo::kWriteLogButton, IBooleanControlData::kIID);
        CDialogObserver::AutoDetach();
    }

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override
    {
        const InterfacePtr<IControlView> view(subject);
        // The view is tested before its widget ID is read, since a subject need not be a control
        // view. A press handled here does not go on to the base class.
        if (change != kTrueStateMessage || protocol != IBooleanControlData::kIID || !view
            || view->GetWidgetID() != AppInfo::kWriteLogButton) {
            CDialogObserver::Update(change, subject, protocol, changedBy);
            return;
        }
        WriteFrontDocumentLog();
    }

private:
    static void WriteFrontDocumentLog()
    {
        const Utils<FrontDocumentUtils> front;
        auto* document = const_cast<IZqUnknown*>(front ? front->GetFrontDocument() : nullptr);
        if (!document) {
            ASSERT_FAIL("button should not be enabled with no doc");
            return;
        }
        const IDataBase* dataBase = GetDataBase(document);
        if (!dataBase) {
            ASSERT_FAIL("how does a doc not have a DB?");
            return;
        }
        // A document that was never saved has no folder or base name from which DocumentLogFile
        // could build the log's path.
        if (dataBase->GetSysFile().IsEmpty()) {
            ASSERT_FAIL("button should not be enabled if doc has never been saved.");
            return;
        }
        const InterfacePtr<IDocumentLog> log(document);
        const TyFile file = DocumentLogFile(dataBase->GetSysFile());
        // Success is said only once the whole log is in the file: a stream that opened may still fail to write.
        if (!log || WriteDocumentLog(*log, file) != kSuccess) {
            Inform(ZqString("CantWriteLog"));
            return;
        }
        ZqString message("WroteDocLog ^1");
        // Only the file name replaces "^1", without its folder: for "Plan.tysd" that is "Plan
        // Log.txt".
        StringUtils::ReplaceStringParameters(&message, file.GetFileName());
        Inform(message);
    }
};

} // namespace

REGISTER_IMPLEMENTATION(AppInfoDialogObserver, kAppInfoDialogObserverImpl);
