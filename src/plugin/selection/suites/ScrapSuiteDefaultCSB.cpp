#include "hostlib/selection/CScrapSuite_Extensible.h"
#include "hostlib/selection/SelectionIds.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"

namespace {

/// The clipboard suite of an empty selection: nothing to copy, clear or deselect, but the clipboard can be pasted
/// into the document.
class ScrapSuiteDefaultCSB final : public CScrapSuite_Extensible {
public:
    using CScrapSuite_Extensible::CScrapSuite_Extensible;

    bool CanClear() override { return false; }
    bool CanCopy(IClipboardController*) override { return false; }
    bool CanDeselectAll() override { return false; }
    ErrorCode Clear() override { return kFailure; }
    ErrorCode Copy(IClipboardController*) override { return kFailure; }
    ErrorCode DeselectAll() override { return kFailure; }
    [[nodiscard]] uint32_t GetScrapSuiteKind() const override { return 3842; }
};

REGISTER_IMPLEMENTATION(ScrapSuiteDefaultCSB, kScrapSuiteDefaultCSBImpl);

const AddIn kOnDefaultSelection{kDefaultCSBBoss, {kScrapSuiteDefaultCSBImpl}};

} // namespace
