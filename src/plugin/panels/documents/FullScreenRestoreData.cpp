/*
 * Keeps what must be remembered about the interface while a document is full screen: a rectangle,
 * a list of widget numbers and a few single values. Nothing here hides, shows or moves a widget;
 * callers write values in and read them back later. The object is added to the application's boss,
 * so code that asks the application for it shares one record. Values last until they are
 * overwritten, and clearing the widget list leaves the other fields alone.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/widgets/panels/IFullScreenRestoreData.h"
#include "platform/lumo/core/Assertions.h"

#include <vector>

namespace {

/// A plain record: every setter keeps its value as given, every getter answers it.
class FullScreenRestoreData final : public CZqUnknown<IFullScreenRestoreData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetSavedBounds(const ZqRect& bounds) override { savedBounds_ = bounds; }
    [[nodiscard]] ZqRect GetSavedBounds() const override { return savedBounds_; }
    void ClearHiddenWidgets() override { hiddenWidgets_.clear(); }
    // Appends without looking for duplicates, so a widget added twice is counted twice, and
    // indexes follow the order of adding. The list keeps growing until ClearHiddenWidgets empties
    // it.
    void AddHiddenWidget(std::int32_t widget) override { hiddenWidgets_.push_back(widget); }
    [[nodiscard]] std::int32_t GetHiddenWidgetCount() const override
    {
        return static_cast<std::int32_t>(hiddenWidgets_.size());
    }
    [[nodiscard]] std::int32_t GetHiddenWidget(std::int32_t at) const override
    {
        // With three widgets, index 2 answers the last one, while 3 or -1 asserts and answers 0.
        // That 0 looks like any stored number, so callers should stay below GetHiddenWidgetCount.
        if (at < 0 || at >= static_cast<std::int32_t>(hiddenWidgets_.size())) {
            ASSERT_FAIL("at < (int32)fHiddenWidgets.size()");
            return 0;
        }
        return hiddenWidgets_[static_cast<std::size_t>(at)];
    }
    void SetWordA(std::int32_t value) override { wordA_ = value; }
    [[nodiscard]] std::int32_t GetWordA() const override { return wordA_; }
    void SetFlagB(bool value) override { flagB_ = value; }
    [[nodiscard]] bool GetFlagB() const override { return flagB_; }
    void SetFlagC(bool value) override { flagC_ = value; }
    [[nodiscard]] bool GetFlagC() const override { return flagC_; }
    void SetWordD(std::int32_t value) override { wordD_ = value; }
    [[nodiscard]] std::int32_t GetWordD() const override { return wordD_; }
    void SetWordE(std::int32_t value) override { wordE_ = value; }
    [[nodiscard]] std::int32_t GetWordE() const override { return wordE_; }
    void SetWordF(std::int32_t value) override { wordF_ = value; }
    [[nodiscard]] std::int32_t GetWordF() const override { return wordF_; }
    void SetRealG(ZqReal value) override { realG_ = value; }
    [[nodiscard]] ZqReal GetRealG() const override { return realG_; }
    void SetFlagH(bool value) override { flagH_ = value; }
    [[nodiscard]] bool GetFlagH() const override { return flagH_; }
    void SetFlagI(bool value) override { flagI_ = value; }
    [[nodiscard]] bool GetFlagI() const override { return flagI_; }

private:
    ZqRect savedBounds_;
    std::vector<std::int32_t> hiddenWidgets_;
    std::int32_t wordA_ = 0;
    bool flagB_ = false;
    bool flagC_ = false;
    std::int32_t wordD_ = 0;
    std::int32_t wordE_ = 0;
    std::int32_t wordF_ = 0;
    // Unlike the other numbers this starts at 1.0, which is what a reader gets before any
    // SetRealG.
    ZqReal realG_ = 1.0;
    bool flagH_ = false;
    bool flagI_ = false;
};

} // namespace

REGISTER_IMPLEMENTATION(FullScreenRestoreData, kFullScreenRestoreDataImpl);

namespace {

// The application keeps one, for the interface it puts away while a document is full screen.
const AddIn kFullScreenRestoreDataOnApplication{kApplicationBoss, {kFullScreenRestoreDataImpl}};

} // namespace
