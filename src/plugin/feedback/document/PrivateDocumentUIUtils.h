#pragma once

#include "hostlib/document/IPrivateDocumentUIUtils.h"
#include "hostlib/object_model/CZqUnknown.h"

/// Names recovered documents and tells which errors call for the damaged-document alert.
class PrivateDocumentUIUtils final : public CZqUnknown<IPrivateDocumentUIUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString MakeRecoveredDocumentName(const ZqString& name) override;
    [[nodiscard]] bool IsCorruptionAlertError(int32_t error) override;
};
