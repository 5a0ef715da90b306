#pragma once

#include "hostlib/dialogs/IFileDialogCustomize.h"

#include <string_view>

/// The functions through which the document dialogs add their controls: each label is translated, and a control that
/// the deployment suppresses is added hidden, so that reading it still answers its initial state.
namespace DocDialogControls {

/// Whether the session's suppressed-UI service hides the dialog control of that name; none hides nothing.
[[nodiscard]] bool IsSuppressed(std::string_view key);
/// Whether documents may be kept in the cloud here (the availability check); `withFeature` also asks the host's cloud
/// utility whether it has a cloud at all.
[[nodiscard]] bool CloudDocumentsOffered(bool withFeature = false);

HRESULT AddCheckBoxButton(IFileDialogCustomize& customize, DWORD id, std::u16string_view label, bool checked,
                          bool suppressed);
HRESULT AddRadioButtonToRadioList(IFileDialogCustomize& customize, DWORD list, DWORD item, std::u16string_view label,
                                  bool suppressed);

} // namespace DocDialogControls

/// The feature sets of the interface locale that some controls are offered in: A holds the layout product, B the
/// editorial one; both hold the build for all products.
namespace DocDialogLocale {

[[nodiscard]] bool IsGroupA();
[[nodiscard]] bool IsGroupB();

} // namespace DocDialogLocale
