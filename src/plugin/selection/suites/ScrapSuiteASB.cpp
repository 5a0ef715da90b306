#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/IClipboardController.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/api/SuiteDispatch.h"
#include "plugin/selection/suites/SuiteImplementationIds.h"

namespace {

IScrapSuite* Scrap(IZqUnknown* csb)
{
    return SuiteOf<IScrapSuite>(csb);
}

/// Marks the clipboard as cutting while a cut runs, however the cut ends.
class CuttingGuard {
public:
    explicit CuttingGuard(IClipboardController* clipboard)
        : clipboard_(clipboard)
    {
        if (clipboard_)
            clipboard_->SetCutting(true);
    }
    ~CuttingGuard()
    {
        if (clipboard_)
            clipboard_->SetCutting(false);
    }
    CuttingGuard(const CuttingGuard&) = delete;
    CuttingGuard& operator=(const CuttingGuard&) = delete;

private:
    InterfacePtr<IClipboardController> clipboard_;
};

/// The clipboard suite of an abstract selection: a question is yes when one concrete selection says yes, and an
/// action is taken by each of them in turn.
class ScrapSuiteASB final : public CZqUnknown<IScrapSuite> {
public:
    using CZqUnknown::CZqUnknown;

    bool CanClear() override
    {
        return Any([](IScrapSuite* s) { return s->CanClear(); });
    }
    bool CanCopy(IClipboardController* clipboard) override
    {
        return Any([&clipboard](IScrapSuite* s) { return s->CanCopy(clipboard); });
    }
    bool CanCut(IClipboardController* clipboard) override
    {
        return Any([&clipboard](IScrapSuite* s) { return s->CanCut(clipboard); });
    }
    bool CanPaste(IClipboardController* clipboard) override
    {
        return Any([&clipboard](IScrapSuite* s) { return s->CanPaste(clipboard); });
    }
    bool CanDeselectAll() override
    {
        return Any([](IScrapSuite* s) { return s->CanDeselectAll(); });
    }

    ErrorCode Clear() override
    {
        return Each([](IScrapSuite* s) { return s->Clear(); });
    }
    ErrorCode Copy(IClipboardController* clipboard) override
    {
        return Each([&clipboard](IScrapSuite* s) { return s->Copy(clipboard); });
    }
    ErrorCode Cut(IClipboardController* clipboard) override
    {
        ASSERT_MSG(clipboard && clipboard->IsValid(), "fClipboard && fClipboard->IsValid()");
        const CuttingGuard cutting(clipboard);
        return Each([&clipboard](IScrapSuite* s) { return s->Cut(clipboard); });
    }
    ErrorCode Paste(IClipboardController* clipboard, const IZqUnknown* view) override
    {
        return Each([&clipboard, &view](IScrapSuite* s) { return s->Paste(clipboard, view); });
    }
    ErrorCode DeselectAll() override
    {
        return Each([](IScrapSuite* s) { return s->DeselectAll(); });
    }

private:
    template <class Question>
    bool Any(const Question& question) const
    {
        return ForEachCSBUntilTrue([&question](IZqUnknown* csb) { return question(Scrap(csb)); }, this,
                                   IScrapSuite::kIID);
    }
    template <class Action>
    ErrorCode Each(const Action& action) const
    {
        return ProcessOnEachCSB([&action](IZqUnknown* csb) { return action(Scrap(csb)); }, this, IScrapSuite::kIID);
    }
};

REGISTER_IMPLEMENTATION(ScrapSuiteASB, kScrapSuiteASBImpl);

const AddIn kOnAbstractSelection{kAbstractSelectionBoss, {kScrapSuiteASBImpl}};

} // namespace
