#include "hostlib/selection/CScrapSuite_Extensible.h"
#include "hostlib/selection/SelectionIds.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"

namespace {

/// The clipboard suite of an empty selection: nothing to copy, clear, duplicate or deselect, but the clipboard can be
/// pasted into the document.
class ScrapSuiteDefaultCSB final : public CScrapSuite_Extensible {
public:
    using CScrapSuite_Extensible::CScrapSuite_Extensible;

    bool CanClear() override { return false; }
    bool CanCopy(IClipboardController*) override { return false; }
    bool CanDuplicate() override { return false; }
    bool CanDeselectAll() override { return false; }
    bool CanPasteWithoutFormatting() const override { return false; }
    bool CanPasteIntoDocument() const override { return true; }
    bool CanPasteInPlace() const override { return false; }
    // No view of this program tells which item under a point takes a paste, so with nothing selected no place does.
    bool IsPasteTargetAt(const IZqUnknown*, const ZqPoint&) const override { return false; }
    void PrepareDrop(const IZqUnknown*, const IZqUnknown*) override { }
    ErrorCode Clear() override { return kFailure; }
    ErrorCode Copy(IClipboardController*) override { return kFailure; }
    ErrorCode Duplicate(const ZqPoint&, const IZqUnknown*, uint8_t) override { return kFailure; }
    ErrorCode DeselectAll() override { return kFailure; }
    ErrorCode CopyToScrap(IDataExchangeController*) override { return kFailure; }
    ErrorCode PasteFromScrapAt(IDataExchangeController*, const IZqUnknown*, const ZqPoint&) override
    {
        return kFailure;
    }
    [[nodiscard]] uint32_t GetScrapSuiteKind() const override { return 3842; }
};

REGISTER_IMPLEMENTATION(ScrapSuiteDefaultCSB, kScrapSuiteDefaultCSBImpl);

const AddIn kOnDefaultSelection{kDefaultCSBBoss, {kScrapSuiteDefaultCSBImpl}};

} // namespace
