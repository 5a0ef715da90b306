/*
 * Runs the host's save-picker action on a front document when no document files are there to save
 * it with, and checks that the failed save leaves the file, the session values and the document as
 * they were. The test gives a database a former file and puts values in the session, then performs
 * the action once for the cloud and once for the computer. The session data, error code, front
 * document and local cloud outlive the test body, so it puts them back at the end.
 */
#include "host/services/LocalCloud.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "platform/zek/host/ClientHostAPI.h"
#include "plugin/clouddocs/documents/ZekCdoClientHelper.h"
#include "plugin/extensions/client/api/IZekCdoClientHelper.h"
#include "plugin/shell/FrontisPlugin.h"
#include "tests/plugin/clouddocs/FrontDocumentOnly.h"
#include "tests/support/MainLoop.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace cdokeys;
// A front document, and no document files to save it with.
using front_document_scene::TheDocument;
using front_document_scene::TheFront;

class NoDocumentFilesTest : public MainLoopTest { };

TEST_F(NoDocumentFilesTest, APickerSaveThatCouldNotRunNeitherTakesTheFileNorClosesTheDocument)
{
    TempFolder profile;
    ExecutionContext context;
    GetPlugIn()->LoadFactories(kFrontisPluginID, &context.Session());
    FileUtils::SetProfileFolder(TyFile(profile.Path()));
    LocalCloud::Instance().Reset();
    const std::shared_ptr<IDataBase> dataBase = DBUtils::CreateDataBase({"TEST"});
    // The document is an object in dataBase, so the file the checks look at is the one set on that
    // database.
    TheDocument() = InterfacePtr<IDocument>(UIDRef(dataBase.get(), dataBase->NewUID(kDocumentBoss)));
    TheFront().title = "Flyer.tysd";
    auto helper = FromApplication<IZekCdoClientHelper>();
    ASSERT_TRUE(helper);
    helper->RegisterHostApi();
    const auto host = lumoclouddoc::CDHostApi::GetCdoClientHostAPIObject();
    auto& session = TessarySessionDataManager::GetInstance();
    const TyFile former((profile.Path() / "Flyer.tysd").string());

    // 0: to the cloud; 2: on the computer. An earlier call left success behind, which must not stand for this save.
    for (const std::int32_t action : {0, 2}) {
        // Each round sets file, session values and error code afresh, so what the cloud action did
        // cannot make the check of the computer action pass or fail.
        dataBase->SetSysFile(former);
        session.Insert(kOtherState, std::int32_t{1});
        session.Insert(kCloseAfterSave, std::int32_t{4});
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        host.action(lumozekhost::cdo::ActionToPerformType{action}, action == 0 ? "projects:0>Flyer" : "Flyer.tysd",
                    false);
        EXPECT_EQ(dataBase->GetSysFile().GetPath(), former.GetPath()) << action;
        EXPECT_NE(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess) << action;
        // What waited to close the document after its save waits on.
        EXPECT_EQ(GetSessionIntValue(kCloseAfterSave), 4) << action;
    }

    // These keys would otherwise stay in the shared session data for the tests that run later in
    // the same process.
    for (const auto key : {kOtherState, kCloseAfterSave, kPickerState, kSaveFileName, kSaveDialogActive})
        session.Remove(key);
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    helper.reset();
    // The holder behind TheDocument() outlives this function while dataBase does not, so the
    // reference is dropped while the database still exists.
    TheDocument().reset();
    TheFront() = {};
    LocalCloud::Instance().Reset();
}

} // namespace
