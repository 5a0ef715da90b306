#pragma once

#include "hostlib/document/IPrivateDocumentUIUtils.h"

#include <string>

/// What the damaged-document alert does for one error: which text it shows, with which help page, or whom it hands
/// the error to.
struct CorruptionAlertChoice {
    enum class Action { kNothing, kDialog, kVerifier, kRecoveryService };

    Action action = Action::kNothing;
    /// The message's key; empty for the error's own text.
    std::string messageKey;
    /// The error's text followed by the damaged-document advice.
    bool withDamagedAdvice = false;
    bool showLink = false;
    /// The help page under the help site, as "/go/ty_doc6"; empty for none.
    std::string helpPage;
    /// Offers to share the file with support.
    bool share = false;
    VerificationKind verification = VerificationKind::kTemporaryBackup;

    friend bool operator==(const CorruptionAlertChoice&, const CorruptionAlertChoice&) = default;
};

/// The alert for `code` and `kind`; `recoveryServiceDisabled` keeps a damaged file that fails to open in the dialog.
[[nodiscard]] CorruptionAlertChoice ChooseCorruptionAlert(ErrorCode code, DocumentErrorKind kind,
                                                          bool recoveryServiceDisabled);

/// The resource number of the icon that the warning dialog shows for an icon kind (`DocumentWarningRequest::iconKind`).
[[nodiscard]] int32_t WarningDialogIconResource(int32_t iconKind);

/// The damaged-document warning dialog, and the widgets its controller fills.
namespace DocumentWarningDialog {

inline constexpr ResourceID kView{6101};
inline constexpr WidgetID kLink{137224};
inline constexpr WidgetID kMessage{137225};
inline constexpr WidgetID kSecondary{137226};
inline constexpr WidgetID kShare{137227};
inline constexpr WidgetID kIcon{137228};

inline constexpr ZqIID kMessageData{91258};
inline constexpr ZqIID kSecondaryData{91259};
inline constexpr ZqIID kShareData{91260};
inline constexpr ZqIID kUserCancelledData{91261};

} // namespace DocumentWarningDialog
