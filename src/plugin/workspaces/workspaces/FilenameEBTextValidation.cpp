#include "hostlib/base/StringUtils.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/CTextDataValidation.h"
#include "plugin/workspaces/workspaces/WorkspaceIDs.h"

#include <algorithm>

// The check of the New Workspace dialog's name field: a workspace name becomes a file name, so it may hold none of
// the characters that the translated list forbids in one.

namespace {

ZqString ForbiddenCharacters()
{
    return ZqString::Key("PW_WinInvalidWorkspaceChars").Translated();
}

class FilenameEBTextValidation final : public CTextDataValidation {
public:
    using CTextDataValidation::CTextDataValidation;

    /// A blank name is the dialog's own concern; it is refused there without a message.
    [[nodiscard]] bool Validate() override
    {
        const ZqString forbidden = ForbiddenCharacters();
        const ZqString text = GetText();
        const bool refused = std::ranges::any_of(
            text.GetWideString(), [&forbidden](char16_t character) { return forbidden.IndexOfWChar(character) >= 0; });
        forbiddenCharacter_ = refused;
        return !refused;
    }

    [[nodiscard]] ZqString GetErrorText() const override
    {
        if (!forbiddenCharacter_)
            return {};
        ZqString characters = ForbiddenCharacters();
        characters.SetTranslatable(false);
        return StringUtils::WithParameters(ZqString::Key("PW_NameCannotContainCharactersError"), {characters});
    }

private:
    bool forbiddenCharacter_ = false;
};

constexpr ImplementationOf<IFieldTextValidator> kFilenameEBTextValidationImpl{91197};

} // namespace

REGISTER_IMPLEMENTATION(FilenameEBTextValidation, kFilenameEBTextValidationImpl);
const BossClass kWorkspaceNameField{
    IdFromName<ClassID>("WorkspaceNameFieldBoss"), kTextWidgetBoss, {kFilenameEBTextValidationImpl}};
