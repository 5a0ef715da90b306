#include "plugin/panels/manager/PanelEntry.h"

#include "hostlib/streams/IZqStream.h"

void PanelEntry::ReadWrite(IZqStream& stream)
{
    // The saved layout: action, wrapper, panel, widget, name, kind, palette type, resizability and icon.
    stream.Xfer(actionID, wrapperUID, panelUID, widgetID, name, panelKind, paletteType, resizable, iconPluginID,
                iconRsrcID);
    bool hasFile = sourceFile != nullptr;
    stream.Xfer(hasFile);
    if (!hasFile) {
        if (stream.IsReading())
            sourceFile.reset();
        return;
    }
    TyFile file = sourceFile ? *sourceFile : TyFile{};
    stream.Xfer(file);
    if (stream.IsReading())
        sourceFile = std::make_shared<const TyFile>(std::move(file));
}
