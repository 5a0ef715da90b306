/*
 * Fills the data of the AI workflow dialog in one pass: InitializeData stores what the opener
 * passed, asks the manager for the step count, then picks the text keys by workflow type from a
 * table and translates them. The recovery workflow takes a further step, in which its consent and
 * error texts are translated and get the name of the input file. The input must therefore be
 * stored before the texts are built. The pages later read the results through the getters without
 * translating them again.
 */
#include "plugin/generative/orakuworkflow/OrakuWorkflowUIData.h"

#include "hostlib/base/StringUtils.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/generative/OrakuWorkflowManager.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/generative/orakuworkflow/OrakuWorkflowIDs.h"

#include <array>

using namespace OrakuTypes;
using WorkflowError = OrakuTypes::ErrorCode;

REGISTER_IMPLEMENTATION(OrakuWorkflowUIData, kOrakuWorkflowUIDataImpl);

namespace {

/// The keys of a workflow's texts; no consent key for a workflow that asks for none.
struct WorkflowTexts {
    const char* name;
    const char* title;
    const char* consent;
};

// The position in this table is the numeric value of the workflow type, so a new type needs its
// row at exactly that position; a row inserted in the middle would shift the texts of those behind
// it. With ten rows, the values 0 to 9 are covered.
constexpr std::array<WorkflowTexts, 10> kTexts{{
    {"Unknown - FILE A BUG", "Unknown - FILE A BUG", nullptr},
    {"kOrakuWorkflow_Name_kImage_AutoCrop", "kOrakuWorkflow_Title_kImage_AutoCrop", nullptr},
    {"kOrakuWorkflow_Name_kImage_SelectSubject", "kOrakuWorkflow_Title_kImage_SelectSubject", nullptr},
    {"kOrakuWorkflow_Name_kText_AutoStyling", "kOrakuWorkflow_Title_kText_AutoStyling", nullptr},
    {"kOrakuWorkflow_Name_kText_LanguageIdentificationBasedStyling",
     "kOrakuWorkflow_Title_kText_LanguageIdentificationBasedStyling", nullptr},
    {"kOrakuWorkflow_Name_kText_NamedEntityRecognition", "kOrakuWorkflow_Title_kText_NamedEntityRecognition", nullptr},
    {"kOrakuWorkflow_Name_kDocument_TagsIdentification", "kOrakuWorkflow_Title_kDocument_TagsIdentification", nullptr},
    {"kOrakuWorkflow_Name_kDocument_PDFToTessaryDocument", "kOrakuWorkflow_Title_kDocument_PDFToTessaryDocument",
     nullptr},
    // This consent key has no "k" before "Document"; the string tables know it so.
    {"kOrakuWorkflow_Name_kDocument_TessaryDocumentToBrio", "kOrakuWorkflow_Title_kDocument_TessaryDocumentToBrio",
     "kOrakuWorkflow_Consent_TessaryDocumentToBrio"},
    {"kOrakuWorkflow_Name_kDocument_RecoverCorruptDoc", "kOrakuWorkflow_Title_kDocument_RecoverCorruptDoc",
     "kOrakuWorkflow_Consent_kDocument_RecoverCorruptDoc"},
}};

constexpr char kGenericErrorKey[] = "kOrakuWorkflowGenericErrorMessage";
constexpr char kRecoveryErrorKey[] = "kGenericRecoveryErrorMessage";

/// Puts the file's name into a translated text that has parameters; a text without leaves it as it is.
void PutFileName(ZqString& text, const ZqString& fileName)
{
    // The caret marks a parameter in a translated text. It is set not translatable so that it is
    // searched for as the plain character and not as a key.
    ZqString caret = ZqString::Literal(u"^");
    caret.SetTranslatable(false);
    if (text.IndexOfString(caret) == ZqString::kNotFound)
        return;
    const ZqString none;
    // The file name fills the first parameter, the other six are empty.
    StringUtils::ReplaceStringParameters(&text, fileName, none, none, none, none, none, none);
}

} // namespace

void OrakuWorkflowUIData::InitializeData(WorkflowType type, WorkflowMode mode,
                                         std::shared_ptr<AbstractWorkflowInput> input,
                                         std::shared_ptr<AbstractWorkflowOptions> options, bool consentRequired,
                                         const ZqString* customMessage)
{
    type_ = type;
    mode_ = mode;
    input_ = std::move(input);
    options_ = std::move(options);
    consentRequired_ = consentRequired;
    // Without a message of the opener's the one from before stays, only no longer offered.
    hasCustomMessage_ = customMessage != nullptr;
    if (customMessage)
        customMessage_ = *customMessage;

    // A failure is asserted but does not stop the filling, so the dialog still gets its texts.
    if (OrakuWorkflowManager::GetInstance().GetWorkflowSteps(type_, mode_, steps_) != WorkflowError::kSuccess)
        ASSERT_FAIL("OrakuWorkflowUIData::InitializeData - Error in orakuWorkflowManager.GetWorkflowSteps ");

    const ZqLocaleId locale = WLocaleSetting::GetLocale();
    // This stays an untranslated key for ordinary workflows; the recovery replaces it below with a
    // finished text. It is set before the type is looked at, so a type outside the table has an
    // error message too.
    errorMessage_ = kGenericErrorKey;

    const auto index = static_cast<std::int32_t>(type_);
    if (index >= 0 && std::size_t(index) < kTexts.size()) {
        const WorkflowTexts& texts = kTexts[std::size_t(index)];
        name_ = texts.name;
        title_ = texts.title;
        if (type_ == WorkflowType::kDocument_TessaryDocumentToBrio) {
            // The table holds a consent key in the rows of this type and the recovery alone; the
            // others hold null there, which is why the consent text is assigned inside these
            // branches.
            consentMessage_ = texts.consent;
            (void)consentMessage_.Translate(locale);
        } else if (type_ == WorkflowType::kDocument_RecoverCorruptDoc) {
            consentMessage_ = texts.consent;
            // Reads input_ and translates the consent key assigned just above, so it has to come
            // after both.
            SetRecoveryTexts();
        }
    } else {
        // A type outside the table, such as the value 10, gets empty texts instead of those of the
        // workflow before.
        name_.Clear();
        title_.Clear();
        consentMessage_.Clear();
    }
    (void)name_.Translate(locale);
    (void)title_.Translate(locale);
}

void OrakuWorkflowUIData::SetRecoveryTexts()
{
    (void)consentMessage_.Translate();
    // The recovery is always opened for a file; the name of one that is missing stays empty.
    const auto* fileInput = dynamic_cast<const TyFileWorkflowInput*>(input_.get());
    // The cast gives null for a missing input as well as for one that is not a file input, and
    // both lead to an empty name.
    ZqString fileName = fileInput ? fileInput->GetFile().GetFileName() : ZqString();
    // Rebuilt as a literal that is not translatable, so that a file whose name happens to equal a
    // key, say "Cancel", is shown under its own name.
    fileName = ZqString::Literal(fileName.GetWideString());
    fileName.SetTranslatable(false);
    // Must follow the translation: the parameter stands in the translated text, not in the key.
    PutFileName(consentMessage_, fileName);
    errorMessage_ = kRecoveryErrorKey;
    (void)errorMessage_.Translate();
    PutFileName(errorMessage_, fileName);
}
