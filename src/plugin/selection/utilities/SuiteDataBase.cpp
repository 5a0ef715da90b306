#include "plugin/selection/utilities/SuiteDataBase.h"

#include "hostlib/session/ISession.h"
#include "hostlib/streams/IZqStream.h"

#include <algorithm>

namespace {

constexpr ImplementationOf<ISuiteDataBase> kSuiteDataBaseImpl{67446};
REGISTER_IMPLEMENTATION(SuiteDataBase, kSuiteDataBaseImpl);

const AddIn kSuiteDataBaseOnSession{kSessionBoss, {kSuiteDataBaseImpl}};

/// The least that one entry and one pair take in the stream: two 32-bit values.
constexpr size_t kItemBytes = 8;

/// A count read from the stream, or -1 and a failed stream when it is negative or more than the rest could hold.
int32_t ReadCount(IZqStream& stream)
{
    int32_t count = 0;
    stream.Xfer(count);
    if (!stream.IsGood() || count < 0 || static_cast<size_t>(count) > stream.GetRemaining() / kItemBytes) {
        stream.Fail();
        return -1;
    }
    return count;
}

} // namespace

void SuiteDataBase::AddImplementationPair(ClassID key, ImplementationID suite, ImplementationID extension)
{
    PreDirty();
    auto entry = std::ranges::find(entries_, key, &Entry::first);
    if (entry == entries_.end())
        entry = entries_.insert(entries_.end(), {key, std::make_shared<ImplementationPairs>()});
    entry->second->push_back({suite, extension});
}

const ISuiteDataBase::ImplementationPairs* SuiteDataBase::GetImplementationPairs(ClassID key) const
{
    const auto entry = std::ranges::find(entries_, key, &Entry::first);
    return entry == entries_.end() ? nullptr : entry->second.get();
}

void SuiteDataBase::ReadWrite(IZqStream& stream)
{
    if (stream.IsReading())
        Read(stream);
    else
        Write(stream);
}

void SuiteDataBase::Write(IZqStream& stream)
{
    auto count = static_cast<int32_t>(entries_.size());
    stream.Xfer(count);
    for (auto& [key, pairs] : entries_) {
        auto pairCount = static_cast<int32_t>(pairs->size());
        stream.Xfer(key, pairCount);
        for (ImplementationPair& pair : *pairs)
            stream.Xfer(pair.suite, pair.extension);
    }
}

void SuiteDataBase::Read(IZqStream& stream)
{
    std::vector<Entry> read;
    const int32_t count = ReadCount(stream);
    for (int32_t i = 0; i < count && stream.IsGood(); ++i) {
        Entry entry{kInvalidClass, std::make_shared<ImplementationPairs>()};
        stream.Xfer(entry.first);
        const int32_t pairCount = ReadCount(stream);
        for (int32_t p = 0; p < pairCount && stream.IsGood(); ++p) {
            ImplementationPair pair;
            stream.Xfer(pair.suite, pair.extension);
            entry.second->push_back(pair);
        }
        read.push_back(std::move(entry));
    }
    if (stream.IsGood())
        entries_ = std::move(read);
}
