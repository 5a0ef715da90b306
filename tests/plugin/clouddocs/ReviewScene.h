#pragma once
// The host as the review panel meets it: a front document of some spreads, whose view shows one of them, the start
// screen, the open documents, and the local identity, cloud and review services, with a panel's script context.

#include "host/services/LocalCloud.h"
#include "host/services/LocalExtensions.h"
#include "host/services/LocalIdentity.h"
#include "host/services/LocalReview.h"
#include "host/services/LocalSharing.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/clouddocs/CloudServiceSettings.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "plugin/clouddocs/api/CloudServiceEnvironment.h"
#include "plugin/shell/FrontisPlugin.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"
#include "tests/plugin/clouddocs/FrontDocumentScene.h"
#include "tests/support/StubHomeScreenUtils.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace review_scene {

inline constexpr const char* kProductionKey = "0123456789abcdef0123456789abcdef";
inline constexpr const char* kStagingKey = "fedcba9876543210fedcba9876543210";
/// The review panel asks for the identity token of this service type.
inline constexpr int32_t kReviewServiceType = 11;

/// What the host shows: whether a document is in front, its spreads, the spread that its view shows.
struct Scene {
    bool hasDocument = true;
    bool hasView = true;
    std::string title = "Brochure.tysd";
    int32_t spreads = 3;
    int32_t shownSpread = 1;
    bool homeScreen = false;
    int32_t openDocuments = 1;
};

inline Scene& TheScene()
{
    static Scene scene;
    return scene;
}

/// Spread i has the UID 100 + i.
inline UID SpreadUID(int32_t index)
{
    return UID(100 + index);
}

class TestDocument final : public CZqUnknown<IDocument> {
public:
    using CZqUnknown::CZqUnknown;
    ZqString GetName() const override { return ZqString::Literal(TheScene().title); }
    void SetName(const ZqString&) override { }
    bool IsModified() const override { return false; }
};

class TestSpreads final : public CZqUnknown<IDocumentSpreads> {
public:
    using CZqUnknown::CZqUnknown;
    int32_t GetSpreadCount() const override { return TheScene().spreads; }
    UID GetNthSpreadUID(int32_t index) const override
    {
        return index >= 0 && index < TheScene().spreads ? SpreadUID(index) : kInvalidUID;
    }
    void AppendSpread(UID) override { }
    void InsertSpread(UID, int32_t) override { }
    void RemoveSpread(UID) override { }
    int32_t GetSpreadIndex(UID spread) const override
    {
        const int32_t index = static_cast<int32_t>(static_cast<uint32_t>(spread)) - 100;
        return index >= 0 && index < TheScene().spreads ? index : -1;
    }
};

// The document's asset identity is the local review service's own, added to every document.
inline const BossClass kDocumentClass{kDocumentBoss, {Implementation<TestDocument>(), Implementation<TestSpreads>()}};

using front_document_scene::TheDocument;

class TestFront final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;
    const IZqUnknown* GetFrontView() const override
    {
        return TheScene().hasDocument && TheScene().hasView ? TheDocument().get() : nullptr;
    }
    const IZqUnknown* GetFrontDocument() const override
    {
        return TheScene().hasDocument ? TheDocument().get() : nullptr;
    }
    UID GetCurrentSpread(const IZqUnknown*) const override { return SpreadUID(TheScene().shownSpread); }
};

class TestHomeScreen final : public StubHomeScreenUtils {
public:
    using StubHomeScreenUtils::StubHomeScreenUtils;
    bool IsHomeScreenShown() const override { return TheScene().homeScreen; }
};

class TestOpenDocuments final : public CZqUnknown<IOpenDocumentList> {
public:
    using CZqUnknown::CZqUnknown;
    int32_t GetDocCount() const override { return TheScene().openDocuments; }
    IDocument* GetNthDoc(int32_t) const override { return nullptr; }
};

inline const AddIn kOnUtils{kUtilsBoss, {Implementation<TestFront>(), Implementation<TestHomeScreen>()}};
inline const AddIn kOnApplication{kApplicationBoss, {Implementation<TestOpenDocuments>()}};

/// The host's front document, identity and review service as the test sets them, and a panel's script context in
/// which the records become script objects.
class ReviewSceneTest : public front_document_scene::MainLoopScriptFixture {
protected:
    ReviewSceneTest()
    {
        GetPlugIn()->LoadFactories(kFrontisPluginID, &context_->Session());
        // The local cloud reads who collaborates on what from the profile.
        FileUtils::SetProfileFolder(TyFile(profile_.Path()));
        TheDocument() = CreateObject<IDocument>(kDocumentBoss);
        SetCloudServiceSettings({{"https://store.example", "https://app.example", kProductionKey, ""},
                                 {"https://store-stage.example", "https://app-stage.example", kStagingKey, ""},
                                 true});
    }
    ~ReviewSceneTest() override
    {
        TheDocument().reset();
        TheScene() = {};
        LocalIdentity::Instance().Reset();
        LocalCloud::Instance().Reset();
        LocalReview::Instance().Reset();
        LocalSharing::Instance().Reset();
        LocalExtensions::Instance().Reset();
        SetCloudServiceSettings({});
    }

    /// The record as the panel receives it, as JSON text.
    template <typename Record, typename Converter>
    std::string AsScriptSees(const Record& record, Converter convert)
    {
        return OnScript([&] {
            napi_value global = nullptr;
            napi_get_global(env_, &global);
            napi_set_named_property(env_, global, "received", convert(*ScriptFixture::context_, record));
            return ScriptFixture::context_->Script().Evaluate("JSON.stringify(received)", "panel.js").ToString();
        });
    }

    TempFolder profile_;
    std::unique_ptr<ExecutionContext> context_ = std::make_unique<ExecutionContext>();
};

} // namespace review_scene
