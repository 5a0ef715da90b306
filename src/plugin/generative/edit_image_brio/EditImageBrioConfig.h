#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/Ids.h"

#include <array>
#include <string>
#include <string_view>

// What online image editing is made of: its actions, the editor's extension, the file types it takes, the places
// where it is withheld, and the folder where its files live while the editor has them.
namespace EditImageBrio {

inline constexpr ActionID kContextBarAction{149098};
inline constexpr ActionID kEditWithAction{149099};
inline constexpr ActionID kPropertiesPanelAction{149103};

inline constexpr char kExtensionId[] = "com.corvane.tessary.briointessary";
inline constexpr char kEditorEventType[] = "com.corvane.tessary.events.EditImageBrio";
/// What the editor's panel raises once its script listens.
inline constexpr char kEditorReadyEvent[] = "com.corvane.tessary.events.EditImageBrio.ready";
inline constexpr char kAppId[] = "TYPX";
inline constexpr char16_t kCloudScheme[] = u"CorvaneCloudURI";
inline constexpr char kTempFolderName[] = "EditImageBrioTemp";

/// The documents of the maker's raster editor (layered, cloud, legacy) and of its vector application (document,
/// template, cloud), with their dots, upper case.
inline constexpr std::array<std::string_view, 6> kNativeExtensions{".CRLX", ".CRLC", ".CRLD",
                                                                   ".CVEC", ".CVET", ".CVCC"};
/// The raster editor's cloud document, in which a cloud asset's stored data is written out.
inline constexpr char kCloudDocumentExtension[] = ".crlc";
/// The format names that the host gives the documents of those two applications, and the two others that are drawn
/// to a picture first.
inline constexpr std::array<std::string_view, 4> kFlattenedFormats{"CORVANE RASTER DOCUMENT", "CORVANE VECTOR DOCUMENT",
                                                                   "EPS", "PDF"};

inline constexpr std::array<std::string_view, 9> kExcludedLocales{"es_MX", "fr_CA", "fr_MA", "en_AE", "en_IL",
                                                                  "ru_RU", "uk_UA", "hu_HU", "cs_CZ"};

/// "PNG", "JPG", "JPEG" and the native documents' extensions, without their dots.
[[nodiscard]] bool IsPlainEditableExtension(std::string_view upperExtension);
/// Whether the upper-case name holds ".PNG", ".JPG", ".JPEG" or a native document's extension anywhere.
[[nodiscard]] bool ContainsEditableExtension(std::string_view upperName);
[[nodiscard]] bool ContainsNativeExtension(std::string_view upperName);
/// Whether the application's locale withholds the feature.
[[nodiscard]] bool IsExcludedLocale(std::string_view locale);
[[nodiscard]] bool IsApplicationLocaleExcluded();

[[nodiscard]] std::string Upper(std::string_view text);
[[nodiscard]] std::string Lower(std::string_view text);

/// The host's temporary folder joined with "EditImageBrioTemp", created when missing; empty when there is none.
[[nodiscard]] TyFile GetEditTempFolder();
/// The same folder's name, whether or not it is there; nothing is created.
[[nodiscard]] TyFile EditTempFolderPath();
/// Whether the file is a name of one file directly in the editing folder, once links and ".." are resolved.
[[nodiscard]] bool IsDirectlyInEditTempFolder(const TyFile& file);
/// Whether the file lies anywhere below the host's temporary folder, once links and ".." are resolved.
[[nodiscard]] bool IsUnderHostTempFolder(const TyFile& file);
/// A name that can only name a file in the folder it is joined to: one component, no "/", "\", ":" and not "..".
[[nodiscard]] bool IsSingleFileName(std::string_view name);

} // namespace EditImageBrio
