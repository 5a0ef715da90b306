#pragma once

#include <string>

/// The cloud-document library's picker: a modal dialog, "nbx-document-picker", over the local cloud's store. It saves
/// the front document to the cloud or turns to the computer, opens cloud documents, and places or relinks to cloud
/// assets, by calling the host's
/// cloud-document callbacks with what the user chose, while the picker is still up: the host's flows wait for it to
/// close. Without a host that took the callbacks, it is not shown.
namespace CloudDocumentPicker {

/// The picker names by which the host asks for it.
inline constexpr const char* kSaveAs = "saveAsDocumentPicker";
inline constexpr const char* kOpen = "openDocumentPicker";
/// Places the chosen assets into the front document, or relinks the waiting links to it when the picker was opened
/// to relink.
inline constexpr const char* kPlace = "placeLinkOrEmbedPicker";

/// Whether the name is one of the picker's.
[[nodiscard]] bool IsPickerName(const std::string& name);
/// Whether the save picker is up now.
[[nodiscard]] bool IsSavePickerShown();
/// Shows the picker of that name and returns when it has closed; false when it could not be shown, as without a
/// display or a host.
bool Show(const std::string& name);

} // namespace CloudDocumentPicker
