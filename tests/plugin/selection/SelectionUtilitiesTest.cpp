#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/MemoryStreams.h"
#include "plugin/selection/api/ISelectUtils.h"
#include "plugin/selection/api/ISuiteDataBase.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/api/SuiteDispatch.h"
#include "tests/plugin/selection/SelectionFixture.h"
#include "tests/support/ExpectedAssertions.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using Pair = ISuiteDataBase::ImplementationPair;

std::string Words(std::initializer_list<int32_t> words)
{
    std::string bytes;
    for (int32_t word : words)
        bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
    return bytes;
}

std::vector<int32_t> WordsOf(const std::string& bytes)
{
    std::vector<int32_t> words(bytes.size() / sizeof(int32_t));
    std::memcpy(words.data(), bytes.data(), words.size() * sizeof(int32_t));
    return words;
}

class SuiteDataBaseTest : public testing::Test {
protected:
    ~SuiteDataBaseTest() override
    {
        suites_.reset();
        context_.ReleaseObjects();
    }

    void Write(std::string& bytes)
    {
        MemoryWriteStream stream;
        ASSERT_TRUE(context_.Model().FindFactory(ImplementationID{67446}));
        context_.Model().FindFactory(ImplementationID{67446})->readWrite(suites_.get(), stream, kInvalidImpl);
        bytes = stream.GetBytes();
    }

    ErrorCode Read(std::string bytes)
    {
        MemoryReadStream stream(std::move(bytes));
        context_.Model().FindFactory(ImplementationID{67446})->readWrite(suites_.get(), stream, kInvalidImpl);
        return stream.GetError();
    }

    ExecutionContext context_;
    InterfacePtr<ISuiteDataBase> suites_ = FromSession<ISuiteDataBase>();
};

TEST_F(SuiteDataBaseTest, KeepsPairsByClassAndStreamsThemInOrder)
{
    suites_->AddImplementationPair(ClassID{5}, ImplementationID{1}, ImplementationID{2});
    suites_->AddImplementationPair(ClassID{5}, ImplementationID{3}, ImplementationID{4});
    EXPECT_EQ(suites_->GetImplementationPairs(ClassID{7}), nullptr);
    std::string bytes;
    Write(bytes);
    EXPECT_THAT(WordsOf(bytes), ElementsAre(1, 5, 2, 1, 2, 3, 4));

    EXPECT_EQ(Read(Words({2, 5, 2, 1, 2, 3, 4, 7, 0})), kSuccess);
    ASSERT_TRUE(suites_->GetImplementationPairs(ClassID{7}));
    EXPECT_TRUE(suites_->GetImplementationPairs(ClassID{7})->empty());
    EXPECT_THAT(
        *suites_->GetImplementationPairs(ClassID{5}),
        ElementsAre(Pair{ImplementationID{1}, ImplementationID{2}}, Pair{ImplementationID{3}, ImplementationID{4}}));
}

TEST_F(SuiteDataBaseTest, ACountThatTheDataCannotHoldFailsTheReadAndKeepsTheTable)
{
    suites_->AddImplementationPair(ClassID{9}, ImplementationID{1}, ImplementationID{2});
    for (const std::string& damaged : {Words({-1}), Words({0x7FFFFFFF, 5, 0}), Words({1, 5, -3}),
                                       Words({1, 5, 1000, 1, 2}), Words({2, 5, 1, 1, 2})}) {
        EXPECT_NE(Read(damaged), kSuccess);
        ASSERT_TRUE(suites_->GetImplementationPairs(ClassID{9}));
        EXPECT_EQ(suites_->GetImplementationPairs(ClassID{5}), nullptr);
    }
}

/// A text selection whose suite notes what it was asked to select.
class TextSuite final : public CZqUnknown<ITextSelectionSuite> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ClassID GetCSBClass() const override { return kTextCSB; }
    ErrorCode SelectTextRange(const UIDRef&, const TextRange& range, int32_t, const TextRange& anchor) override
    {
        selected.emplace_back(range, anchor);
        return kSuccess;
    }

    static inline std::vector<std::pair<TextRange, TextRange>> selected;
};

const AddIn kTextSuiteOnText{kTextCSB, {Implementation<TextSuite>()}};
/// The same suite on the abstract selection passes the request on.
class TextSuiteASB final : public CZqUnknown<ITextSelectionSuite> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ClassID GetCSBClass() const override { return kTextCSB; }
    ErrorCode SelectTextRange(const UIDRef& story, const TextRange& range, int32_t action,
                              const TextRange& anchor) override
    {
        return ProcessOnEachCSB(
            [&](IZqUnknown* csb) {
                return SuiteOf<ITextSelectionSuite>(csb)->SelectTextRange(story, range, action, anchor);
            },
            this, ITextSelectionSuite::kIID);
    }
};

const AddIn kTextSuiteOnASB{kAbstractSelectionBoss, {Implementation<TextSuiteASB>()}};

TEST_F(SelectionTest, SelectingTextLeavesOnlyTheTextSelectionWithTheCaretInTheMiddle)
{
    const Utils<ISelectUtils> select;
    ASSERT_TRUE(select);
    TextSuite::selected.clear();
    // Only a selection that carries a text suite can select text; that is reported, and nothing is called.
    {
        const ExpectedAssertions expected{"selectionSuite"};
        EXPECT_FALSE(select->SelectTextRange({}, {10, 20}, 0, nullptr, manager_));
    }
    Select(kTextCSB);
    Select(kFramesCSB);
    struct Case {
        TextRange range;
        std::optional<TextRange> anchor;
        TextRange expected;
    };
    const Case cases[] = {
        {{10, 20}, std::nullopt, {15, 15}},
        {{10, 11}, std::nullopt, {10, 10}},
        {{7, 7}, std::nullopt, {7, 7}},
        {{10, 20}, TextRange{12, 12}, {12, 12}},
    };
    for (const Case& c : cases) {
        TextSuite::selected.clear();
        EXPECT_TRUE(select->SelectTextRange({}, c.range, 0, c.anchor ? &*c.anchor : nullptr,
                                            InterfacePtr<IZqUnknown>(manager_)));
        ASSERT_EQ(TextSuite::selected.size(), 1u);
        EXPECT_EQ(TextSuite::selected[0].second, c.expected);
    }
    EXPECT_TRUE(manager_->SelectionExists(kTextCSB, ISelectionManager::ExistsKind::kExclusively));
}

} // namespace
