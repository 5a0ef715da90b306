/*
 * Reads a registration from a stream as a class, a count and pairs of numbers, and adds each pair
 * to the suite database. Open must come before ProcessResource, and Close before destruction, as
 * the assertions check.
 */
#include "plugin/selection/extensions/SelectionExtentionInitializer.h"

#include "hostlib/session/ISession.h"
#include "hostlib/streams/IZqStream.h"
#include "platform/lumo/core/Assertions.h"

namespace {

constexpr size_t kPairSize = 2 * sizeof(uint32_t);

} // namespace

SelectionExtentionInitializer::~SelectionExtentionInitializer()
{
    ASSERT_MSG(!suites_, "~SelectionExtentionInitializer - Was an Initializer session left open. The suite database "
                         "wasn't released and reset to null.");
}

void SelectionExtentionInitializer::Open()
{
    ASSERT_MSG(!suites_, "SelectionExtentionInitializer::Open - Called while another session is still open");
    suites_ = FromSession<ISuiteDataBase>();
}

void SelectionExtentionInitializer::Close()
{
    suites_.reset();
}

void SelectionExtentionInitializer::ProcessResource(IZqStream* stream)
{
    ASSERT_MSG(suites_, "SelectionExtentionInitializer used before Open called");
    if (!stream)
        return;
    uint32_t bossClass = 0;
    int32_t count = 0;
    stream->Xfer(bossClass, count);
    // A zero or negative count reads no pairs. With a count of 3 and 12 bytes left, one pair of 8
    // bytes is read, then the remaining 4 fail the stream.
    for (int32_t i = 0; i < count && stream->IsGood(); ++i) {
        // Never trust the count: a damaged resource must not read past its end.
        if (stream->GetRemaining() < kPairSize) {
            stream->Fail();
            return;
        }
        uint32_t suite = 0;
        uint32_t extension = 0;
        stream->Xfer(suite, extension);
        // Without a database the pair is dropped, but it has been read, so the stream still
        // advances.
        if (suites_)
            suites_->AddImplementationPair(static_cast<ClassID>(bossClass), static_cast<ImplementationID>(suite),
                                           static_cast<ImplementationID>(extension));
    }
}

void SelectionExtentionInitializer::ProcessCode()
{
    ASSERT_FAIL("Selection extentions can only be registered by a resource.");
}
