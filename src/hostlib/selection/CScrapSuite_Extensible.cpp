#include "hostlib/selection/CScrapSuite_Extensible.h"

#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/IClipboardController.h"
#include "hostlib/selection/IGraphicDefaultsUtils.h"

bool CScrapSuite_Extensible::CanCut(IClipboardController*)
{
    return false;
}

bool CScrapSuite_Extensible::CanPaste(IClipboardController* clipboard)
{
    return clipboard && clipboard->IsValid() && clipboard->HasScrap() && DataBaseOf();
}

ErrorCode CScrapSuite_Extensible::Cut(IClipboardController*)
{
    return kFailure;
}

ErrorCode CScrapSuite_Extensible::Paste(IClipboardController* clipboard, const IZqUnknown* view, int16_t)
{
    IDataBase* dataBase = DataBaseOf();
    if (!clipboard || !dataBase)
        return kFailure;
    UIDList pasted(dataBase);
    return clipboard->PasteInto(dataBase, view, pasted);
}

IDataBase* CScrapSuite_Extensible::DataBaseOf() const
{
    const Utils<IGraphicDefaultsUtils> defaults;
    return defaults ? defaults->GetDataBaseOf(this) : nullptr;
}
