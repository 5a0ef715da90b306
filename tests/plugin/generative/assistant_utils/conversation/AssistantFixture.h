/*
 * Builds everything a test of the assistant needs and takes it down again. The members come up in
 * the order of their declaration; then the constructor signs in and points the assistant at the
 * server's own port. A derived test passes the token, opens documents through the helper and works
 * on the first frame made. The destructor lets go of views and documents before it resets the
 * state that is shared between tests.
 */
#pragma once
// The assistant against the development server on loopback, signed in, with the host's documents in views and its
// script engine.

#include "examples/assistant_server/AssistantServer.h"
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/layout/LayoutView.h"
#include "host/scripting/MainScriptEngine.h"
#include "host/services/LocalIdentity.h"
#include "hostlib/base/CookiesManager.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/display/clock/Clock.h"
#include "plugin/generative/assistant_utils/CreativeAssistantUtils.h"
#include "tests/support/MainLoop.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class AssistantFixture : public testing::Test {
protected:
    /// Signed in with `token` as the identity service's token.
    explicit AssistantFixture(const std::string& token)
    {
        FileUtils::SetProfileFolder(TyFile(profile_.Path()));
        lumocore::threads::RegisterMainThread(loop_);
        // Cookies and identity live in process-wide objects, so what an earlier test left is
        // removed here, and the destructor does the same for the next one.
        CookiesManager::GetInstance()->ClearCookies();
        identity_.Reset();
        identity_.SignIn("guid-7", token);
        // Needs the cast behind `assistant_` to have succeeded, and the server to have its port
        // already; as members, both are set before this body.
        assistant_->SetServiceSettings(
            {Url("/services/session/create"), "the-key", server_.Port(), Url("/services/v2/predict"), "engine-1"});
    }
    ~AssistantFixture() override
    {
        // The views show the documents, so they are released before the documents close.
        views_.clear();
        list_->CloseAll();
        identity_.Reset();
        CookiesManager::GetInstance()->ClearCookies();
        // Takes the loop out of the global registration before the member that holds it is
        // destroyed.
        lumocore::threads::RegisterMainThread(nullptr);
    }

    [[nodiscard]] std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(server_.Port()) + path;
    }

    /// A document in front, in a view, with `frames` text frames that say `text`; `frame_` is the first.
    IDocument* OpenDocument(const std::string& text, int frames = 1)
    {
        IDocument* document = list_->New();
        for (int i = 0; i < frames; ++i) {
            // The second and fourth values grow by one with each frame, so no two frames have the
            // same bounds: the first has 100 and 200, the next 101 and 201.
            const UIDRef frame = FrameCommands::CreateFrame(
                DocumentModel::TargetLayer(*DocumentList::DataBaseOf(*document)), {20, 100.0 + i, 300, 200.0 + i},
                IFrameContent::Kind::kText, ZqString::Literal(text));
            // Each later call replaces `frame_` with its own first frame; with `frames` at 0 the
            // old value stays.
            if (i == 0)
                frame_ = frame;
        }
        auto view = lumoui::MakeRef<LayoutView>();
        view->SetBounds({0, 0, 400, 300});
        view->ShowDocument(document);
        // Keeps the view alive after this function returns, until the destructor clears the list.
        views_.push_back(view);
        return document;
    }

    TempFolder profile_;
    std::shared_ptr<MainLoop> loop_ = std::make_shared<MainLoop>();
    display::VirtualTime time_;
    ExecutionContext context_;
    // The flag is only a means to run the registration during member initialisation: after the
    // context exists and before the members below are built.
    bool registered_ = (context_.Model().RegisterModule(kHostPluginID, HostModuleRecords()), true);
    DocumentList* list_ = DocumentList::Get();
    AssistantServer server_;
    LocalIdentity& identity_ = LocalIdentity::Instance();
    Utils<ICreativeAssistantUtils> utils_;
    // Not owned: it points to the object that `utils_` refers to, and is null if that object is of
    // another class.
    CreativeAssistantUtils* assistant_ = dynamic_cast<CreativeAssistantUtils*>(utils_.get());
    std::vector<lumoui::IntrusivePtr<LayoutView>> views_;
    MainScriptEngineKeeper scripts_{[] { return HWND{}; }};
    UIDRef frame_;
};
