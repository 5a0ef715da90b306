// Whether the text-frame options can be shown for the selection: for a selected text frame, or the text being edited,
// while the application has the text-frame options to show.
#include "host/selection/ILayoutSelection.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/selection/ISuiteImplementationLister.h"
#include "hostlib/selection/ITextFrameOptionsAvailability.h"
#include "hostlib/selection/ITextSelectionSuite.h"
#include "hostlib/selection/SelectionIds.h"

#include <algorithm>

namespace {

constexpr ActionID kTextFrameOptionsAction{44289};

bool HasTextFrameOptions()
{
    const ApplicationMenus* application = ApplicationMenus::Current();
    return application && application->actions.IsRegistered(kTextFrameOptionsAction);
}

bool IsTextFrame(const UIDRef& item)
{
    const InterfacePtr<IFrameContent> content(item);
    return content && content->GetKind() == IFrameContent::Kind::kText;
}

/// On the layout selection: one of its selected frames holds text.
class LayoutTextFrameOptions final : public CZqUnknown<ITextFrameOptionsAvailability> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsTextFrameOptionsAvailable() const override
    {
        const InterfacePtr<ILayoutSelection> selection(this);
        if (!selection || !HasTextFrameOptions())
            return false;
        const UIDList items = selection->GetItems();
        for (int32_t i = 0; i < items.Length(); ++i)
            if (IsTextFrame(items.GetRef(i)))
                return true;
        return false;
    }
};

/// On the text selection: the frame of the text being edited.
class TextTextFrameOptions final : public CZqUnknown<ITextFrameOptionsAvailability> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsTextFrameOptionsAvailable() const override
    {
        const InterfacePtr<ITextSelectionSuite> text(this);
        UIDRef story;
        TextRange range;
        return text && text->GetTextTarget(story, range) && IsTextFrame(story) && HasTextFrameOptions();
    }
};

/// On the abstract selection: any concrete selection that answers true.
class TextFrameOptionsASB final : public CZqUnknown<ITextFrameOptionsAvailability> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsTextFrameOptionsAvailable() const override
    {
        const InterfacePtr<ISuiteImplementationLister> lister(this);
        if (!lister)
            return false;
        const SuiteImplementationList list = lister->QuerySuiteImplementations(ITextFrameOptionsAvailability::kIID);
        return std::ranges::any_of(list, [](const auto& suite) {
            return suite
                   && static_cast<const ITextFrameOptionsAvailability*>(suite.get())->IsTextFrameOptionsAvailable();
        });
    }
};

const AddIn kOnLayoutCSB{kLayoutCSBBoss, {Implementation<LayoutTextFrameOptions>()}};
const AddIn kOnTextCSB{kTextCSBBoss, {Implementation<TextTextFrameOptions>()}};
const AddIn kOnLayoutViewSelection{kLayoutSelectionBoss, {Implementation<TextFrameOptionsASB>()}};

} // namespace
