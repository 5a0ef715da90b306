// What a script pays to read a page item's bounds in the engine "main": the member lookup by name, the item's
// geometry in its document, the conversion to the ruler's units and the list made for the script, measured over a
// loop of reads in one call.

#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/scripting/MainScriptEngine.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/jq/Array.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void ScriptGetOfPageItemBounds(benchmark::State& state)
{
    ExecutionContext context;
    context.Model().RegisterModule(kHostPluginID, HostModuleRecords());
    DocumentList* list = DocumentList::Get();
    IDocument* document = list->New();
    FrameCommands::CreateFrame(DocumentModel::TargetLayer(*DocumentList::DataBaseOf(*document)), {10, 20, 110, 70});
    {
        MainScriptEngine engine([] { return HWND(nullptr); });
        constexpr int kReads = 10000;
        JqCore::Variant read;
        engine.Engine().evaluate(u"(function (n) { var item = app.activeDocument.pageItems[0], w = 0;"
                                 u"for (var i = 0; i < n; ++i) if (item.geometricBounds[2] === 70) ++w; return w; })",
                                 read);
        double microseconds = 0;
        for (auto _ : state) {
            JqCore::Variant result;
            const auto start = std::chrono::steady_clock::now();
            const int code =
                engine.Engine().callFunction(read, nullptr, JqCore::Array{JqCore::Variant(kReads)}, result);
            microseconds += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            if (code != 0 || result.getNumber() != kReads)
                state.SkipWithError("the script failed");
        }
        state.counters["us_per_get"] = microseconds / (double(kReads) * double(state.iterations()));
    }
    list->CloseAll();
}
BENCHMARK(ScriptGetOfPageItemBounds)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
