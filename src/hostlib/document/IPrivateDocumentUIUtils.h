#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

/// What the application asks when a document cannot be opened or saved as it should: which errors are a damaged
/// document's, and the name under which a repaired copy is kept apart from the damaged file.
class IPrivateDocumentUIUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPrivateDocumentUIUtils");

    /// "Report.TYSD" gives "Report_recovered.tysd"; a name without an extension gets "_recovered" appended.
    [[nodiscard]] virtual ZqString MakeRecoveredDocumentName(const ZqString& name) = 0;
    [[nodiscard]] virtual bool IsCorruptionAlertError(int32_t error) = 0;
};
