// A prompt's round trip with the assistant's sample document in front: the snapshot, its export and unpacking into
// the context, the request, and the reading of the answer. The server on loopback answers at once, so the time is the
// assistant's own.

#include "examples/assistant_server/AssistantServer.h"
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/HostModule.h"
#include "host/layout/LayoutView.h"
#include "host/services/LocalIdentity.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "plugin/generative/api/ICreativeAssistantUtils.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// The sample that the assistant's onboarding opens, to try a first prompt on.
TyFile SampleDocument()
{
    TyFile sample = FileUtils::GetPresetsFolder(ZqString::Literal("WhatsNewOnboarding"));
    FileUtils::AppendPath(&sample, ZqString::Literal("AiAssistant"));
    FileUtils::AppendPath(&sample, ZqString::Literal("SampleAiAssistantFile.tysd"));
    return sample;
}

void PromptRoundTrip(benchmark::State& state)
{
    const fs::path profile = fs::temp_directory_path() / ("assistant-bench-" + std::to_string(getpid()));
    fs::create_directories(profile);
    FileUtils::SetProfileFolder(TyFile(profile));
    {
        ExecutionContext context;
        context.Model().RegisterModule(kHostPluginID, HostModuleRecords());
        LocalIdentity::Instance().SignIn("guid-bench", "bench-token");
        AssistantServer server;
        const std::string base = "http://127.0.0.1:" + std::to_string(server.Port());
        IDocument* document = DocumentList::Get()->Open(SampleDocument()).document;
        if (!document)
            state.SkipWithError("The assistant's sample document cannot be opened.");
        auto view = lumoui::MakeRef<LayoutView>();
        view->SetBounds({0, 0, 800, 600});
        view->ShowDocument(document);

        const Utils<ICreativeAssistantUtils> assistant;
        assistant->SetServiceSettings(
            {base + "/services/session/create", "bench-key", server.Port(), base + "/services/v2/predict", "engine"});
        (void)assistant->ProcessPrompt("Hello", "user"); // the session, and the conversation's log
        for (auto _ : state)
            benchmark::DoNotOptimize(assistant->ProcessPrompt("What is on my pages?", "user"));
        assistant->ClearConversation();
        view = nullptr;
        DocumentList::Get()->CloseAll();
        LocalIdentity::Instance().Reset();
    }
    fs::remove_all(profile);
}

BENCHMARK(PromptRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
