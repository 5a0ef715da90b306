#pragma once

#include "hostlib/commands/IData.h"
#include "hostlib/dialogs/FileDialog.h"
#include "hostlib/dialogs/IFileDialogCustomize.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <filesystem>
#include <optional>
#include <string>

/// What a plug-in adds to the application's open and save dialogs: its own controls, kept in step with the dialog
/// and read when the user confirms. It sits on the dialog's object, beside the data interfaces through which the
/// application's commands hand in the current choices and take back the user's.
class IFileDialogClient : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IFileDialogClient");

    [[nodiscard]] virtual bool WantsCustomControls() = 0;
    /// Shapes the file-type filters before the dialog is built, from the caller's filters or, when there are none,
    /// the caller's extensions; `first` is the one chosen at the start, none when the caller chose none.
    virtual void SetUpFilters(std::vector<FileDialog::Filter>& filters, const std::vector<std::string>& extensions,
                              std::optional<std::size_t>& first)
    {
        (void)filters, (void)extensions, (void)first;
    }
    /// The extension, with its dot, that an open dialog tries a typed name without one with; none leaves names as
    /// they are typed.
    [[nodiscard]] virtual std::string GetDefaultExtension() { return {}; }
    virtual HRESULT AddAndInitializeCustomControls(IFileDialogCustomize& customize) = 0;
    /// The user chose the filter at `filter`, counted from 0.
    virtual HRESULT HandleTypeChange(IFileDialogCustomize& customize, std::size_t filter)
    {
        (void)customize, (void)filter;
        return S_OK;
    }
    /// The user selected other files or folders in the dialog; none when nothing is selected.
    virtual HRESULT HandleSelectionChange(IFileDialogCustomize& customize,
                                          const std::vector<std::filesystem::path>& selected)
    {
        (void)customize, (void)selected;
        return S_OK;
    }
    /// S_OK when the dialog goes on; a push button that hands the work elsewhere answers S_FALSE and the dialog ends.
    virtual HRESULT HandleCustomButtonClicked(IFileDialogCustomize& customize, DWORD id) = 0;
    /// After the user confirmed; the controls still hold what the user set in them.
    virtual HRESULT ReadCustomControls(IFileDialogCustomize& customize) = 0;
    /// Before an open dialog takes the file the user confirmed: S_FALSE keeps the dialog open, once the client has
    /// told the user why.
    virtual HRESULT CheckFileExistenceOnFileOK(const std::filesystem::path& file)
    {
        (void)file;
        return S_OK;
    }
};

/// How the open dialog opens a document: 0 a copy of it, 1 the document itself, 2 an original of a template.
class IOpenDialogData : public IData<int16_t> {
public:
    static constexpr ZqIID kIID{350};
};

inline constexpr int16_t kOpenCopy = 0;
inline constexpr int16_t kOpenNormal = 1;
inline constexpr int16_t kOpenOriginal = 2;

/// What the place dialog offers and what the user chose in it.
struct PlaceDialogOptions {
    /// The caller may want the dialog plain.
    bool customControlsWanted = true;
    bool showImportOptions = false;
    /// Whether a placed file may take the place of the selected item; only with one item selected.
    bool replaceAllowed = false;
    bool replaceSelected = false;
    bool generateCaptions = false;
    bool applyGridFormat = false;

    friend bool operator==(const PlaceDialogOptions&, const PlaceDialogOptions&) = default;
};

class IPlaceDialogData : public IData<PlaceDialogOptions> {
public:
    static constexpr ZqIID kIID{3605};
};

/// The object of the document open dialog: IOpenDialogData, and the plug-in's client when there is one.
inline constexpr auto kOpenDocDialogBoss = IdFromName<ClassID>("OpenDocDialogBoss");
/// The object of the place dialog: IPlaceDialogData, and the plug-in's client.
inline constexpr auto kPlaceFileDialogBoss = IdFromName<ClassID>("PlaceFileDialogBoss");
/// The object of the document save dialog: IBooleanValue (always save preview images), and the plug-in's client.
inline constexpr auto kSaveDocDialogBoss = IdFromName<ClassID>("SaveDocDialogBoss");
