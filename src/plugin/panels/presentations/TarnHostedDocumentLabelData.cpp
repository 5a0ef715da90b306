/*
 * Reads and writes the labels of a document tab straight through the palette library, keeping no
 * copy here. The base class does the work, and its two virtual methods tell it which label number
 * to use and which protocol to announce a change under. The registrations at the end put the three
 * kinds on the document presentation's boss.
 */
#include "plugin/panels/presentations/TarnHostedDocumentLabelData.h"

#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/app/TarnCheckResult.h"

// The invalidate and translate flags are ignored: the text reaches the library as given. Observers
// are told last, so one that reads the label back on the notice asks the library after the change.
void TarnHostedDocument_LabelData::SetString(const ZqString& text, bool, bool notify, bool)
{
    const std::u16string& label = text.GetWideString();
    TARN_CHECKRESULT(::TarnDocumentChangeLabel(GetTarnDocument(), WhichDocumentLabel(), label.c_str()));
    Notify(notify);
}

ZqString TarnHostedDocument_LabelData::GetString() const
{
    // Stays null if the library supplies no label, which then reads as an empty string.
    const char16_t* label = nullptr;
    TARN_CHECKRESULT(::TarnDocumentGetLabel(GetTarnDocument(), WhichDocumentLabel(), &label));
    return label ? ZqString::Literal(std::u16string_view(label)) : ZqString{};
}

// Each concrete kind overrides this and the next method; a new kind that forgets to would assert,
// and the 0 returned here is the title's number.
std::int32_t TarnHostedDocument_LabelData::WhichDocumentLabel() const
{
    ASSERT_FAIL("TarnHostedDocument_LabelData::WhichDocumentLabel called");
    return 0;
}

ZqIID TarnHostedDocument_LabelData::WhichInterfaceForNotify() const
{
    ASSERT_FAIL("TarnHostedDocument_LabelData::WhichInterfaceForNotify called");
    return ZqIID{0};
}

void* TarnHostedDocument_LabelData::GetTarnDocument() const
{
    // The presentation is another interface of the object that this data sits on, so the tab is
    // looked up afresh on each call.
    const InterfacePtr<IDocumentPresentation> presentation{this};
    void* document = PaletteRefUtils::GetPaletteRefFromDocumentPresentation(presentation).control;
    if (!document)
        ASSERT_FAIL("TarnHostedDocument_LabelData::GetTarnDocument: couldn't get document ref.");
    return document;
}

void TarnHostedDocument_LabelData::Notify(bool notify)
{
    if (!notify)
        return;
    // An object without a subject has nobody to tell, and its label is changed silently. The
    // change carries no data, just the protocol of the label's kind.
    if (const InterfacePtr<ISubject> subject{this})
        subject->Change(kLabelChangedMessage, WhichInterfaceForNotify(), nullptr);
}

ZqIID TarnHostedDocument_TitleData::WhichInterfaceForNotify() const
{
    return kDocumentTitleDataIID;
}

// The tip and the extended title both use label 1, so setting one also changes what the other
// reads, but the change is announced under the protocol of the one that was set.
ZqIID TarnHostedDocument_TooltipData::WhichInterfaceForNotify() const
{
    return kDocumentTooltipDataIID;
}

ZqIID TarnHostedDocument_ExtendedTitleData::WhichInterfaceForNotify() const
{
    return kDocumentExtendedTitleDataIID;
}

constexpr ImplementationOf<ITextControlData> kTitleDataImpl{91362};
REGISTER_IMPLEMENTATION(TarnHostedDocument_TitleData, kTitleDataImpl);
constexpr ImplementationOf<ITextControlData> kTooltipDataImpl{91363};
REGISTER_IMPLEMENTATION(TarnHostedDocument_TooltipData, kTooltipDataImpl);
constexpr ImplementationOf<ITextControlData> kExtendedTitleDataImpl{91368};
REGISTER_IMPLEMENTATION(TarnHostedDocument_ExtendedTitleData, kExtendedTitleDataImpl);
// All three implement `ITextControlData`, so each is added under an interface ID of its own to be
// told apart on the one boss.
const AddIn kLabelsOnPresentations{kDocumentPresentationBoss,
                                   {kTitleDataImpl.As(kDocumentTitleDataIID),
                                    kTooltipDataImpl.As(kDocumentTooltipDataIID),
                                    kExtendedTitleDataImpl.As(kDocumentExtendedTitleDataIID)}};
