#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/control_data/ITextControlData.h"

#include <cstdint>

/// A label of a document window's tab as text-control data on the window's presentation: reading it asks the
/// palette library, and setting it changes the library's label and tells the presentation's observers. Each kind
/// names its label and the protocol of its changes.
class TarnHostedDocument_LabelData : public CZqUnknown<ITextControlData> {
public:
    /// What a label change is announced as.
    static constexpr ClassID kLabelChangedMessage{1908};

    using CZqUnknown::CZqUnknown;

    void SetString(const ZqString& text, bool invalidate = true, bool notify = true, bool translate = true) override;
    [[nodiscard]] ZqString GetString() const override;

protected:
    [[nodiscard]] virtual std::int32_t WhichDocumentLabel() const;
    [[nodiscard]] virtual ZqIID WhichInterfaceForNotify() const;

private:
    [[nodiscard]] void* GetTarnDocument() const;
    void Notify(bool notify);
};

/// The tab's title, label 0.
class TarnHostedDocument_TitleData final : public TarnHostedDocument_LabelData {
public:
    using TarnHostedDocument_LabelData::TarnHostedDocument_LabelData;

protected:
    [[nodiscard]] std::int32_t WhichDocumentLabel() const override { return 0; }
    [[nodiscard]] ZqIID WhichInterfaceForNotify() const override;
};

/// The tip over the tab, label 1.
class TarnHostedDocument_TooltipData final : public TarnHostedDocument_LabelData {
public:
    using TarnHostedDocument_LabelData::TarnHostedDocument_LabelData;

protected:
    [[nodiscard]] std::int32_t WhichDocumentLabel() const override { return 1; }
    [[nodiscard]] ZqIID WhichInterfaceForNotify() const override;
};

/// The extended title, which the library keeps as the tip, label 1.
class TarnHostedDocument_ExtendedTitleData final : public TarnHostedDocument_LabelData {
public:
    using TarnHostedDocument_LabelData::TarnHostedDocument_LabelData;

protected:
    [[nodiscard]] std::int32_t WhichDocumentLabel() const override { return 1; }
    [[nodiscard]] ZqIID WhichInterfaceForNotify() const override;
};
