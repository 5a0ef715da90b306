/*
 * Checks how dragged items answer for their data, first through the iterator that combines the
 * answers of several items, then through real data object bosses and the controller. The iterator
 * tests use a stub with fixed answers, so they need no session. The boss tests fill items either
 * from a platform data object, as for a drag from another program, or directly, as for a drag from
 * this one. The closing test takes a file drag from finding the handler to taking in the files and
 * reverting.
 */
#include "hostlib/dataexchange/CDataExchangeController.h"
#include "hostlib/dataexchange/IDroppedFileList.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ExecutionContext.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

/// An item that answers what it is told, for the iterator's rules.
class AnsweringItem final : public IZqDataObject {
public:
    explicit AnsweringItem(DataExchangeResponse answer, std::vector<PMFlavor> flavors = {})
        : answer_(answer)
        , flavors_(std::move(flavors))
    {
    }

    // Answers for a single interface and gives null for others. The cast is needed because the
    // method is const but returns a mutable pointer.
    IZqUnknown* QueryInterface(ZqIID iid) const override
    {
        return iid == kIID ? const_cast<AnsweringItem*>(this) : nullptr;
    }
    // Counting does nothing because the test's deque owns the items; an InterfacePtr letting go
    // must not delete them.
    void AddRef() const override { }
    void Release() const override { }
    [[nodiscard]] int32_t GetItemID() const override { return 1; }
    void SetItemID(int32_t) override { }
    void SetController(IDragDropController*) override { }
    void SetIsDragSource(bool) override { }
    [[nodiscard]] bool IsDragSource() const override { return false; }
    [[nodiscard]] bool HasFlavor(PMFlavor flavor) const override { return std::ranges::count(flavors_, flavor) > 0; }
    [[nodiscard]] std::vector<PMFlavor> GetFlavors() const override { return flavors_; }
    [[nodiscard]] DataExchangeResponse GetResponse(PMFlavor) const override { return answer_; }
    [[nodiscard]] std::optional<std::string> GetExternalData(PMFlavor) const override { return std::nullopt; }
    [[nodiscard]] std::vector<std::filesystem::path> GetFiles() const override { return {}; }
    void SetExternalData(PMFlavor, std::string) override { }
    [[nodiscard]] IDataObject* GetPlatformDataObject() const override { return nullptr; }
    void SetPlatformDataObject(IDataObject*) override { }

private:
    DataExchangeResponse answer_;
    std::vector<PMFlavor> flavors_;
};

// The list points into the deque, which must therefore outlive it. Appending to a deque leaves its
// existing elements in place, whereas a growing vector would move them.
std::vector<InterfacePtr<IZqDataObject>> ListOf(std::deque<AnsweringItem>& items)
{
    std::vector<InterfacePtr<IZqDataObject>> list;
    for (auto& item : items)
        list.push_back(InterfacePtr<IZqDataObject>::Retain(&item));
    return list;
}

TEST(DataObjectIterator, CombinesTheHighestRankAndRefusesWhenOneItemRefuses)
{
    struct Case {
        std::vector<DataExchangeResponse> answers;
        DataExchangeResponse combined;
    };
    // The first number says whether the item accepts, the last is its rank. In the second case the
    // ranks 0, 5, 5, 3 pick the answer with 11. In the third, one refusal outweighs both
    // acceptances, even though the refusing answer has the highest rank, 9.
    const Case cases[] = {
        {{}, {0, kTextFlavor, 0, 0}},
        // The first of two equal ranks stays.
        {{{1, kTextFlavor, 10, 0}, {1, kTextFlavor, 11, 5}, {1, kTextFlavor, 12, 5}, {1, kTextFlavor, 13, 3}},
         {1, kTextFlavor, 11, 5}},
        {{{1, kTextFlavor, 10, 7}, {0, kTextFlavor, 11, 9}, {1, kTextFlavor, 12, 8}}, {0, kTextFlavor, 0, 0}},
    };
    for (const Case& c : cases) {
        std::deque<AnsweringItem> items;
        for (const auto& answer : c.answers)
            items.emplace_back(answer);
        const auto list = ListOf(items);
        CDataObjectIterator iterator(list);
        // Starts with values that no case expects, so a field the call fails to write shows up,
        // also when there are no items.
        DataExchangeResponse combined{9, kPageItemFlavor, 9, 9};
        iterator.CombinedResponse(combined, kTextFlavor);
        EXPECT_EQ(combined, c.combined) << c.answers.size() << " answers";
    }
}

TEST(DataObjectIterator, AllItemsMustHaveAndPreferTheFlavourAndNoItemsHaveNone)
{
    std::deque<AnsweringItem> items;
    items.emplace_back(DataExchangeResponse{}, std::vector{kPageItemFlavor, kTextFlavor});
    items.emplace_back(DataExchangeResponse{}, std::vector{kTextFlavor});
    const auto list = ListOf(items);
    CDataObjectIterator iterator(list);
    EXPECT_TRUE(iterator.AllItemsHaveFlavor(kTextFlavor));
    EXPECT_FALSE(iterator.AllItemsHaveFlavor(kPageItemFlavor));
    // Both items have text, but the first lists page items ahead of it, and the order of the list
    // is the order of preference.
    EXPECT_FALSE(iterator.AllItemsPreferFlavor(kTextFlavor));
    EXPECT_EQ(iterator.First(), &items[0]) << "each walk leaves the iterator at the start";

    const std::vector<InterfacePtr<IZqDataObject>> none;
    CDataObjectIterator empty(none);
    // An empty list answers false, although "all items" would be trivially true of it; a drag
    // without items thus has no flavour.
    EXPECT_FALSE(empty.AllItemsHaveFlavor(kTextFlavor));
    EXPECT_FALSE(empty.AllItemsPreferFlavor(kTextFlavor));
    EXPECT_EQ(empty.First(), nullptr);
}

class DragItemTest : public testing::Test {
protected:
    // Supplies the session from which the controller is built.
    ExecutionContext context;
};

TEST_F(DragItemTest, ReadsTheFlavoursOfAnotherProgramsData)
{
    const auto item = CreateObject<IZqDataObject>(kDataObjectBoss);
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->HasFlavor(kZqSysFileFlavor)) << "no data, no flavour";
    EXPECT_EQ(item->GetExternalData(kTextFlavor), std::nullopt);

    auto* data = new windows::MemoryDataObject;
    data->SetFiles({"/home/ann/a.tysd", "/home/ann/b.pdf"});
    item->SetPlatformDataObject(data);
    // Gives up the reference that came with new. The item holds its own, so the data is still
    // there for the checks that follow.
    data->Release();
    EXPECT_EQ(item->GetFlavors(), std::vector<PMFlavor>{kZqSysFileFlavor});
    EXPECT_EQ(item->GetResponse(kZqSysFileFlavor), (DataExchangeResponse{1, kZqSysFileFlavor, 0, 1}));
    EXPECT_EQ(item->GetResponse(kPageItemFlavor).accept, 0);
    EXPECT_EQ(item->GetFiles().size(), 2u);
    // As external data the files become text with one path to a line, the last line ended too.
    EXPECT_EQ(item->GetExternalData(kZqSysFileFlavor), "/home/ann/a.tysd\n/home/ann/b.pdf\n");
}

TEST_F(DragItemTest, CarriesWhatItsSourcePutsIn)
{
    const auto item = CreateObject<IZqDataObject>(kDataObjectBoss);
    // The length is given because the text contains a zero byte: 6 + 1 + 8 = 15. Without it the
    // string would stop after "frames".
    item->SetExternalData(kPageItemFlavor, std::string("frames\0and more", 15));
    item->SetExternalData(kTextFlavor, "text");
    EXPECT_EQ(item->GetFlavors(), (std::vector<PMFlavor>{kPageItemFlavor, kTextFlavor}));
    EXPECT_EQ(item->GetExternalData(kPageItemFlavor), std::string("frames\0and more", 15));
    // No platform object was ever set on this item; it provides one for the data put into it.
    IDataObject* data = item->GetPlatformDataObject();
    ASSERT_NE(data, nullptr);
    const FORMATETC format{ClipboardFormatOf(kPageItemFlavor)};
    EXPECT_EQ(data->QueryGetData(&format), S_OK) << "OLE sees the same data";
}

TEST_F(DragItemTest, TheFileHandlerTakesInTheFilesOfEveryItemAndRefusesAnItemWithout)
{
    CDataExchangeController<> controller(&context.Session());
    const auto handler = controller.QueryHandler(kZqSysFileFlavor);
    ASSERT_TRUE(handler) << "the handler of desktop files is registered as a service";

    const auto files = CreateObject<IZqDataObject>(kDataObjectBoss);
    auto* data = new windows::MemoryDataObject;
    data->SetFiles({"/x/one.tysd"});
    files->SetPlatformDataObject(data);
    data->Release();
    const auto empty = CreateObject<IZqDataObject>(kDataObjectBoss);

    // The first item alone would be accepted, as the second query shows, so the refusal comes from
    // the item without data.
    const std::vector both{files, empty};
    CDataObjectIterator iterator(both);
    DataExchangeResponse response;
    EXPECT_FALSE(controller.QueryHandlerToInternalizeData(iterator, response, kNoFlavor))
        << "an item that no handler takes refuses the drag";
    const std::vector one{files};
    CDataObjectIterator single(one);
    EXPECT_EQ(controller.QueryHandlerToInternalizeData(single, response, kNoFlavor), handler);
    EXPECT_EQ(response.accept, 1);

    EXPECT_EQ(handler->Internalize(*empty), kFailure);
    ASSERT_EQ(handler->Internalize(*files), kSuccess);
    // The file list is another interface of the handler's own boss, so what Internalize took in is
    // read from there.
    const InterfacePtr<IDroppedFileList> list(handler);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->GetFileCount(), 1);
    EXPECT_EQ(list->GetNthFile(0).GetPath(), "/x/one.tysd");
    // An index past the end gives an empty path instead of failing.
    EXPECT_EQ(list->GetNthFile(1).GetPath(), "");
    // Reverting empties the list that the handler had filled.
    controller.RevertScrap();
    EXPECT_EQ(list->GetFileCount(), 0);
}

} // namespace
