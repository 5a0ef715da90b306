#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"
#include "platform/windows/core/Types.h"

#include <filesystem>
#include <string>
#include <vector>

/// What the open and the save dialog share: the folder they start in, the filters of file types that the user
/// chooses among, and the caller's own widgets, which are read after the dialog.
class IFileChooser : public IZqUnknown {
public:
    virtual void SetOwner(HWND owner) = 0;
    virtual void SetFolder(const std::filesystem::path& folder) = 0;
    /// Named in place of Open or Save, on the title bar and on the button that confirms.
    virtual void SetTitle(const ZqString& title) = 0;
    /// A filter of the list, by its name and its extensions with their dots (none for every file); the first
    /// added is chosen at the start.
    virtual void AddFilter(const ZqString& name, std::vector<std::string> extensions) = 0;
    /// Shown below the name; its widgets keep what the user set in them.
    virtual void SetCustomControls(const InterfacePtr<IControlView>& panel) = 0;

    /// Runs the dialog; false when the user cancelled.
    virtual bool ShowDialog() = 0;
    [[nodiscard]] virtual TyFile GetChosenFile() const = 0;
    /// The filter chosen last, counted from 0.
    [[nodiscard]] virtual int32_t GetChosenFilter() const = 0;
};

/// Chooses an existing file to open.
class IOpenFileChooser : public IFileChooser {
public:
    static constexpr ZqIID kIID{3603};
};

/// Chooses a name to save under; a name without an extension of the chosen filter gets its first one, and an
/// existing file is replaced only when the user agrees.
class ISaveFileChooser : public IFileChooser {
public:
    static constexpr ZqIID kIID{3598};

    virtual void SetFileName(const ZqString& name) = 0;
};

inline constexpr ClassID kOpenFileChooserBoss{3601};
inline constexpr ClassID kSaveFileChooserBoss{3602};
