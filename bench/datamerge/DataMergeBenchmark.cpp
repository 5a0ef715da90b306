// What merging a one-page document of three placeholders costs for 100 and 1,000 records, into the pages of a new
// document and into a PDF file: 1,000 records should cost no more than about ten times what 100 do.

#include "host/datamerge/DataMerge.h"
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/datamerge/DataMergeCommands.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/session/ExecutionContext.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// A document whose frames hold the fields of a list of `records`, written beside it.
IDataBase* PrepareDocument(DocumentList& list, int records, const fs::path& folder)
{
    // The record count in the name gives each size a list of its own, so the 100-record and
    // 1,000-record files never share a path.
    const fs::path source = folder / ("people-" + std::to_string(records) + ".csv");
    {
        // The inner scope closes the stream, which flushes the rows to disk before the load
        // command below is given the path.
        std::ofstream file(source);
        file << "Name,City,Note\n";
        // The city is quoted because it holds a comma: record 7 becomes Person 7,"Town, 7",A note
        // for record 7, which is still three fields under the three headings.
        for (int i = 0; i < records; ++i)
            file << "Person " << i << ",\"Town, " << i << "\",A note for record " << i << "\n";
    }
    IDocument* document = list.New();
    IDataBase* dataBase = DocumentList::DataBaseOf(*document);
    const auto load = CmdUtils::CreateCommand(kSelectDataSourceCmdBoss);
    load->SetItemList(UIDList(GetUIDRef(document)));
    SetData<ISysFileData>(load, TyFile(source));
    if (CmdUtils::ProcessCommand(load) != kSuccess)
        return nullptr;
    const UIDRef layer = DocumentModel::TargetLayer(*dataBase);
    const char* fields[] = {"Name", "City", "Note"};
    for (int i = 0; i < 3; ++i) {
        // The frames run from 72 to 150, 172 to 250 and 272 to 350 down the page, so they stand
        // clear of one another by 22 units.
        const UIDRef frame = FrameCommands::CreateFrame(layer, {72, 72.0 + 100 * i, 540, 150.0 + 100 * i},
                                                        IFrameContent::Kind::kText, ZqString::Literal("Field: "));
        // "Field: " is seven characters long, so index 7 puts the placeholder after the text. A
        // change to that text has to change this number too.
        if (DataMerge::AddTextPlaceholder(frame, 7, fields[i]) != kSuccess)
            return nullptr;
    }
    return dataBase;
}

// The flag is a template argument so that the choice of output is made at compile time and adds no
// branch to the timed loop.
template <bool kPdf>
void Merge(benchmark::State& state)
{
    ExecutionContext context;
    context.Model().RegisterModule(kHostPluginID, HostModuleRecords());
    DocumentList& list = *DocumentList::Get();
    const fs::path folder = fs::temp_directory_path() / ("merge-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // Writing the list, loading it and placing the fields happen before the loop, so none of that
    // is in the measured time.
    IDataBase* document = PrepareDocument(list, static_cast<int>(state.range(0)), folder);
    if (!document) {
        state.SkipWithError("cannot prepare the document");
        return;
    }
    std::string error;
    for (auto _ : state) {
        if constexpr (kPdf) {
            if (DataMerge::ExportPdf(*document, folder / "merged.pdf", error) != kSuccess)
                state.SkipWithError(error.c_str());
        } else {
            benchmark::DoNotOptimize(DataMerge::MergedDataBase(*document, error));
        }
    }
    // An item is one record, so a cost that grows in step with the records shows as the same items
    // per second for 100 and for 1,000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The documents are closed while the execution context still exists, and before the folder
    // with their data source is removed.
    list.CloseAll();
    fs::remove_all(folder);
}

void MergeToPages(benchmark::State& state)
{
    Merge<false>(state);
}
void MergeToPdf(benchmark::State& state)
{
    Merge<true>(state);
}

BENCHMARK(MergeToPages)->Arg(100)->Arg(1'000)->Unit(benchmark::kMillisecond);
BENCHMARK(MergeToPdf)->Arg(100)->Arg(1'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
