#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/session/plug_ins/IPlugIn.h"

/// The plug-in whose views the swatch dialogs are.
inline constexpr PluginID kSwatchesPluginID{16385};

/// A utility: runs a swatch dialog modally over two lists of objects.
class ISwatchFacadeUI : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ISwatchFacadeUI");

    /// Makes the dialog from the swatches plug-in's view `*view`, hands it `first` (its `IObjectListValue`), `second`
    /// (its `ISecondItemListHolder`) and the object `uid` of `object`'s database (its `IObjectReferenceValue`), and
    /// runs it; once it has closed, it holds neither list again and `error` is the global error code. False without
    /// a view, or when the dialog could not be made, which `error` then says.
    virtual bool RunSwatchDialog(const UIDList& first, const UIDList& second, const ResourceID* view,
                                 const IZqUnknown* object, const UID* uid, ErrorCode& error) = 0;
};
