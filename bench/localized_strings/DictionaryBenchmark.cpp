// What loading a dictionary and looking keys up cost at 1,000 and 100,000 keys, in each kind of file, and how many
// allocations a load makes: a version-2 file should need none for each entry.

#include "tests/support/CountingAllocator.h"

#include "libs/localized_strings/LocalizedStrings.h"
#include "tests/libs/localized_strings/DictionaryFiles.h"

#include <benchmark/benchmark.h>

namespace {

using namespace dictionary_files;

/// Keys shaped as the interface's are: a few path names and a number.
std::vector<Entry> Entries(int64_t count)
{
    static const char* const kAreas[] = {"Dialog", "Menu", "Panel", "Tool", "Alert", "Preferences"};
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        // Copying char by char into UTF-16 is right only because the number is plain ASCII digits.
        // Entry 7 has the key /Menu/Item7/Title and the value "Translated text 7"; the number
        // keeps keys unique although the six areas repeat.
        entries.push_back({"/" + std::string(kAreas[i % 6]) + "/Item" + number + "/Title",
                           u"Translated text " + std::u16string(number.begin(), number.end())});
    }
    return entries;
}

std::string TextFile(const std::vector<Entry>& entries)
{
    std::u16string lines;
    for (const auto& entry : entries)
        lines += u"\"$$$" + std::u16string(entry.key.begin(), entry.key.end()) + u"=" + entry.value + u"\"\n";
    return Text(lines, TextEncoding::kUTF8);
}

using FileMaker = std::string (*)(const std::vector<Entry>&);

// The benchmarks' second argument indexes this table and kMakerNames alike, so both must keep the
// same order and length.
const FileMaker kMakers[] = {
    [](const std::vector<Entry>& entries) { return Version2(entries); },
    [](const std::vector<Entry>& entries) { return Version2(entries, {.bigEndian = true}); },
    [](const std::vector<Entry>& entries) { return Version15(entries); },
    [](const std::vector<Entry>& entries) { return Version10(entries); },
    TextFile,
};
const char* const kMakerNames[] = {"version 2", "version 2, big-endian", "version 1.5", "version 1.0", "UTF-8 text"};

void LoadFile(benchmark::State& state)
{
    const auto maker = static_cast<size_t>(state.range(1));
    const std::string file = kMakers[maker](Entries(state.range(0)));
    size_t made = 0;
    for (auto _ : state) {
        DictionaryHandle dictionary;
        CreateDictionary(dictionary);
        auto stream = Stream(file);
        // The count is taken after the handle and the stream are made, so it holds the allocations
        // of the load alone, while the measured time includes that preparation. The figure
        // reported is that of the last iteration.
        const size_t before = AllocationCount();
        LoadDictionaryFromStream(dictionary, &stream);
        made = AllocationCount() - before;
        benchmark::DoNotOptimize(GetDictionaryEntryCount(dictionary));
    }
    state.SetLabel(kMakerNames[maker]);
    state.counters["allocations"] = static_cast<double>(made);
    state.counters["allocations per key"] = static_cast<double>(made) / static_cast<double>(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void LookUp(benchmark::State& state)
{
    const auto maker = static_cast<size_t>(state.range(1));
    const auto entries = Entries(state.range(0));
    DictionaryHandle dictionary;
    CreateDictionary(dictionary);
    auto stream = Stream(kMakers[maker](entries));
    LoadDictionaryFromStream(dictionary, &stream);

    std::vector<std::string> keys;
    // The stride gives both sizes the same number of keys: 1,000 / 997 is 1 and 100,000 / 997 is
    // 100, so each run cycles through 1,000 keys spread over the dictionary. The lower limit of 1
    // matters below 997 entries, where a stride of 0 would never end the loop.
    for (size_t i = 0; i < entries.size(); i += std::max<size_t>(entries.size() / 997, 1))
        keys.push_back("$$$" + entries[i].key + "=Fallback");
    // One key in 1,001 is absent from the dictionary, so the path of a failed lookup is measured
    // too.
    keys.push_back("$$$/Missing/Key=Fallback");
    size_t next = 0;
    // The buffer is larger than the longest value, "Translated text 99999", so the resizes in the
    // loop reuse its storage and add no allocation to the time.
    std::u16string text(64, u'\0');
    for (auto _ : state) {
        LocalizedStringHandle value;
        LookupLocalizedString(dictionary, value, keys[next].c_str(), nullptr);
        text.resize(GetLocalizedStringUTF16Size(value));
        CopyLocalizedStringToUTF16(value, text.data(), static_cast<uint32_t>(text.size()), true);
        // Each lookup's handle is given back within the iteration, so handles do not pile up and
        // their release is part of the cost.
        DeleteLocalizedStringHandle(value);
        benchmark::DoNotOptimize(text.data());
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
    state.SetLabel(kMakerNames[maker]);
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(LoadFile)->ArgsProduct({{1'000, 100'000}, {0, 1, 2, 3, 4}})->Unit(benchmark::kMillisecond);
// Lookups are measured for version 2, version 1.5 and the UTF-8 text only, which are indexes 0, 2
// and 4 of kMakers.
BENCHMARK(LookUp)->ArgsProduct({{1'000, 100'000}, {0, 2, 4}});

} // namespace

BENCHMARK_MAIN();
