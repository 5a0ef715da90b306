#pragma once

#include "hostlib/object_model/Registration.h"
#include "plugin/utilities/page_sizes/api/IPrivatePageSizePresetUtils.h"

inline constexpr ImplementationOf<IPrivatePageSizePresetUtils> kPrivatePageSizePresetUtilsImpl{91389};

// Localization keys of the presets file's place and of the last two rows of a page-size list.
inline constexpr const char* kPageSizesFolderNameKey = "kPageSizesFolderName";
inline constexpr const char* kCustomPageSizesFilenameKey = "CustomPageSizesFilename";
inline constexpr const char* kDefineRowKey = "New_Document_Define";
inline constexpr const char* kCustomRowKey = "New_Document_Custom";
inline constexpr const char* kPresetsNotSavedKey = "kPageSizePresetsNotSaved";
