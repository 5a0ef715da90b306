#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/IClipboardController.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/api/SelectionScriptEvent.h"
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

    using IScrapSuite::Paste;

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
    bool CanPasteInside(IClipboardController* clipboard, const IZqUnknown* view, const ZqPoint& where) override
    {
        return Any([&](IScrapSuite* s) { return s->CanPasteInside(clipboard, view, where); });
    }
    bool CanDuplicate() override
    {
        return Any([](IScrapSuite* s) { return s->CanDuplicate(); });
    }
    bool CanDeselectAll() override
    {
        return Any([](IScrapSuite* s) { return s->CanDeselectAll(); });
    }
    bool CanPasteWithoutFormatting() const override
    {
        return Any([](IScrapSuite* s) { return s->CanPasteWithoutFormatting(); });
    }
    bool CanPasteIntoDocument() const override
    {
        return Any([](IScrapSuite* s) { return s->CanPasteIntoDocument(); });
    }
    bool CanPasteInPlace() const override
    {
        return Any([](IScrapSuite* s) { return s->CanPasteInPlace(); });
    }
    bool IsPasteTargetAt(const IZqUnknown* view, const ZqPoint& where) const override
    {
        return Any([&](IScrapSuite* s) { return s->IsPasteTargetAt(view, where); });
    }

    void PrepareDrop(const IZqUnknown* source, const IZqUnknown* target) override
    {
        OnFirst([&](IScrapSuite* s) { s->PrepareDrop(source, target); });
    }
    void BuildFlavorListForInternalize(IDataExchangeController* exchange, std::vector<int16_t>& flavors) const override
    {
        OnFirst([&](IScrapSuite* s) { s->BuildFlavorListForInternalize(exchange, flavors); });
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
    ErrorCode Paste(IClipboardController* clipboard, const IZqUnknown* view, int16_t flags) override
    {
        return Each([&](IScrapSuite* s) { return s->Paste(clipboard, view, flags); });
    }
    ErrorCode Duplicate(const ZqPoint& offset, const IZqUnknown* view, uint8_t selectCopies) override
    {
        return Each([&](IScrapSuite* s) { return s->Duplicate(offset, view, selectCopies); });
    }
    ErrorCode DeselectAll() override
    {
        SelectionAutomationContext recording(SelectionAutomationContext::kSelectionCategory);
        AddSelectionScriptEvent(recording, kSelectNoneEnumerator, ZqString::Literal("Deselect All"));
        const ErrorCode result = Each([](IScrapSuite* s) { return s->DeselectAll(); });
        // What failed is not done, so there is nothing to do again.
        if (result == kSuccess)
            recording.RecordUserEvent();
        return result;
    }
    ErrorCode PasteInside(IClipboardController* clipboard, const IZqUnknown* view, const ZqPoint& where) override
    {
        return Each([&](IScrapSuite* s) { return s->PasteInside(clipboard, view, where); });
    }
    ErrorCode CopyToScrap(IDataExchangeController* exchange) override
    {
        return Each([&exchange](IScrapSuite* s) { return s->CopyToScrap(exchange); });
    }
    ErrorCode PasteFromScrap(IDataExchangeController* exchange, const IZqUnknown* view, int16_t flags) override
    {
        return Each([&](IScrapSuite* s) { return s->PasteFromScrap(exchange, view, flags); });
    }
    ErrorCode PasteFromScrapAt(IDataExchangeController* exchange, const IZqUnknown* view, const ZqPoint& where) override
    {
        return Each([&](IScrapSuite* s) { return s->PasteFromScrapAt(exchange, view, where); });
    }

private:
    template <class Question>
    bool Any(const Question& question) const
    {
        return ForEachCSBUntilTrue([&question](IZqUnknown* csb) { return question(Scrap(csb)); }, this,
                                   IScrapSuite::kIID);
    }
    /// Calls the first listed implementation, the one that the walks reach last, and no other: a drop goes to one
    /// selection only.
    template <class Call>
    void OnFirst(const Call& call) const
    {
        const SuiteImplementationList list = SuiteImplementationsOf(this, IScrapSuite::kIID);
        if (!list.empty() && list.front())
            call(Scrap(list.front().get()));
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
