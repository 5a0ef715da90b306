#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/control_data/CTextDataValidation.h"
#include "plugin/utilities/page_sizes/PageSizePresetDialogIDs.h"

#include <algorithm>
#include <array>

namespace {

/// Why the last name was refused, and the key of what the user is told.
enum class NameCheck : int32_t { kValid = 0, kMissing = 1, kForbiddenCharacter = 2, kHyphenOnly = 3, kTaken = 4 };

constexpr std::array<const char*, 5> kErrorKeys{"", "PW_NameRequired", "BadPageSizeNameErrorMsg",
                                                "BadHyphenOnlyNameErrorMsg", "PageSizeNameAlreadyExistWarning"};

/// A preset's name must be there, may not be one of the built-in sizes', may hold none of the characters that the
/// page-size lists use among themselves, and may not be a lone "-", which the lists show as a separator.
class PageSizeNameTextValidation final : public CTextDataValidation {
public:
    using CTextDataValidation::CTextDataValidation;

    [[nodiscard]] bool Validate() override
    {
        result_ = Check(GetText());
        return result_ == NameCheck::kValid;
    }

    [[nodiscard]] ZqString GetErrorText() const override
    {
        if (result_ == NameCheck::kValid)
            return {};
        return ZqString(kErrorKeys[size_t(result_)]).Translated();
    }

private:
    [[nodiscard]] NameCheck Check(const ZqString& name) const
    {
        if (name.IsEmpty())
            return NameCheck::kMissing;
        const auto builtIn = GetData<IStringVectorData>(BuiltInNames().get(), kBuiltInPresetNamesIID);
        if (std::ranges::any_of(builtIn, [&name](const ZqString& other) { return other.IsEqual(name, false); }))
            return NameCheck::kTaken;
        if (HasForbiddenNameCharacter(name))
            return NameCheck::kForbiddenCharacter;
        if (name.GetWideString() == u"-")
            return NameCheck::kHyphenOnly;
        return NameCheck::kValid;
    }

    /// On the dialog that holds the field.
    [[nodiscard]] InterfacePtr<IZqUnknown> BuiltInNames() const
    {
        const InterfacePtr<IWidgetParent> parent(this);
        return InterfacePtr<IZqUnknown>::Adopt(parent ? parent->QueryParentFor(kBuiltInPresetNamesIID) : nullptr);
    }

    NameCheck result_ = NameCheck::kValid;
};

REGISTER_IMPLEMENTATION(PageSizeNameTextValidation, kPageSizeNameTextValidationImpl);

} // namespace
