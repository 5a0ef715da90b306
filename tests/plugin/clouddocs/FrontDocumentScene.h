#pragma once
// The host as the cloud panels meet it: one document in front or none, the home screen over it or not, and a panel's
// script context whose host calls may wait for the main thread.

#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "tests/platform/zek/ScriptFixture.h"
#include "tests/support/StubHomeScreenUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

namespace front_document_scene {

/// What the host shows. No document is in front while the title is empty.
struct Front {
    std::string title;
    IDocument::CloudState cloud;
    bool homeScreen = false;
    bool modified = false;
};

inline Front& TheFront()
{
    static Front front;
    return front;
}

class TestDocument final : public CZqUnknown<IDocument> {
public:
    using CZqUnknown::CZqUnknown;
    ZqString GetName() const override { return ZqString::Literal(TheFront().title); }
    void SetName(const ZqString&) override { }
    bool IsModified() const override { return TheFront().modified; }
    CloudState GetCloudState() const override { return TheFront().cloud; }
    void SetCloudState(const CloudState& state) override { TheFront().cloud = state; }
};

/// The one document, made by the test once the plug-in's factories are loaded.
inline InterfacePtr<IDocument>& TheDocument()
{
    static InterfacePtr<IDocument> document;
    return document;
}

class TestFront final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;
    const IZqUnknown* GetFrontView() const override { return GetFrontDocument(); }
    const IZqUnknown* GetFrontDocument() const override
    {
        return TheFront().title.empty() ? nullptr : TheDocument().get();
    }
};

class TestHomeScreen final : public StubHomeScreenUtils {
public:
    using StubHomeScreenUtils::StubHomeScreenUtils;
    bool IsHomeScreenShown() const override { return TheFront().homeScreen; }
};

/// A panel's script context for scripts whose host calls wait for the main thread, which the test turns meanwhile.
class MainLoopScriptFixture : public ScriptFixture {
protected:
    /// Runs the script on its thread and turns the main loop until it answers.
    std::string RunWhileTheMainLoopTurns(const std::string& source)
    {
        auto answer = thread_.Call(
            [this, source] { return ScriptFixture::context_->Script().Evaluate(source, "panel.js").ToString(); });
        const auto ready = [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
        // In short turns: the script's answer may come just after the last call that it posted.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!ready() && std::chrono::steady_clock::now() < deadline)
            loop_->RunUntil(ready, std::chrono::milliseconds(10));
        EXPECT_TRUE(ready());
        return answer.get();
    }

    /// Runs what the calls so far posted to the main thread.
    void Settle()
    {
        loop_->Post([] {}, 0);
        loop_->RunUntil([] { return false; }, std::chrono::milliseconds(30));
    }
};

} // namespace front_document_scene
