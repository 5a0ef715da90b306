#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/IViewSelection.h"
#include "plugin/selection/api/ISelectUtils.h"

namespace {

/// The selection that a text range is selected in: the target's own, else the view's.
InterfacePtr<ISelectionManager> SelectionFor(const IZqUnknown* target, const IZqUnknown* view)
{
    if (InterfacePtr<ISelectionManager> own{target})
        return own;
    const InterfacePtr<IViewSelection> holder{view};
    return holder && holder->IsInitialized() ? holder->QuerySelectionManager() : nullptr;
}

InterfacePtr<ITextSelectionSuite> TextSuiteOf(const ISelectionManager* manager)
{
    if (!manager)
        return nullptr;
    if (InterfacePtr<ITextSelectionSuite> suite{manager})
        return suite;
    return InterfacePtr<ITextSelectionSuite>(manager, ITextSelectionSuite::kAlternateIID);
}

/// Without an anchor, a caret in the middle of the range holds it; an empty range is its own anchor.
TextRange AnchorOf(const TextRange& range, const TextRange* anchor)
{
    if (anchor)
        return *anchor;
    if (range.IsEmpty())
        return range;
    const int32_t middle = (range.start + range.end) / 2;
    return {middle, middle};
}

class SelectUtils final : public CZqUnknown<ISelectUtils> {
public:
    using CZqUnknown::CZqUnknown;

    bool SelectTextRange(const UIDRef& story, const TextRange& range, int32_t action, const TextRange* anchor,
                         const IZqUnknown* target, const IZqUnknown* view) override
    {
        const auto manager = SelectionFor(target, view);
        const auto suite = TextSuiteOf(manager);
        if (!suite) {
            ASSERT_FAIL("selectionSuite");
            return false;
        }
        const std::vector<ClassID> keep{suite->GetCSBClass()};
        manager->DeselectAllExcept(&keep);
        return suite->SelectTextRange(story, range, action, AnchorOf(range, anchor)) == kSuccess;
    }
};

constexpr ImplementationOf<ISelectUtils> kSelectUtilsImpl{90373};
REGISTER_IMPLEMENTATION(SelectUtils, kSelectUtilsImpl);

const AddIn kSelectUtilsOnUtils{kUtilsBoss, {kSelectUtilsImpl}};

} // namespace
