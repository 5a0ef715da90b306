// The document dialogs' controls, on the application's open and save dialog objects.
#include "hostlib/object_model/Registration.h"
#include "plugin/feedback/document/WOpenDocDialog.h"
#include "plugin/feedback/document/WPlaceFileDialog.h"
#include "plugin/feedback/document/WSaveDocDialog.h"

// Each constant serves both the registration and the add-in further down, so the class registered
// under an id is the one its dialog object receives.
constexpr ImplementationOf<IFileDialogClient> kWOpenDocDialogImpl{3628};
REGISTER_IMPLEMENTATION(WOpenDocDialog, kWOpenDocDialogImpl);
constexpr ImplementationOf<IFileDialogClient> kWPlaceFileDialogImpl{3617};
REGISTER_IMPLEMENTATION(WPlaceFileDialog, kWPlaceFileDialogImpl);
constexpr ImplementationOf<IFileDialogClient> kWSaveDocDialogImpl{3689};
REGISTER_IMPLEMENTATION(WSaveDocDialog, kWSaveDocDialogImpl);

// The three controls implement the same interface, so each goes on a different dialog object and
// they do not compete for one.
const AddIn kOpenDocDialogControls{kOpenDocDialogBoss, {kWOpenDocDialogImpl}};
const AddIn kPlaceFileDialogControls{kPlaceFileDialogBoss, {kWPlaceFileDialogImpl}};
const AddIn kSaveDocDialogControls{kSaveDocDialogBoss, {kWSaveDocDialogImpl}};
