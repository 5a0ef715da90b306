/*
 * Answers what a frame is from its content at each call, and checks the stored fill against the
 * database before giving it out.
 */
#include "host/documents/FrameGraphicAttributes.h"

#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/ISwatchColour.h"
#include "hostlib/object_model/InterfacePtr.h"

ClassID FrameGraphicAttributes::GetAttributeClass() const
{
    const InterfacePtr<IFrameContent> content(this);
    // Without an IFrameContent the frame counts as a content frame.
    return content && content->GetKind() == IFrameContent::Kind::kEmpty ? kPlaceholderFrameClass : kContentFrameClass;
}

UID FrameGraphicAttributes::GetFillSwatch() const
{
    // A fill that names no swatch, as a damaged file may, is no fill.
    IDataBase* dataBase = GetDataBase(this);
    if (fill_ == kInvalidUID || !dataBase || !dataBase->IsValidUID(fill_))
        return kInvalidUID;
    // A valid UID may belong to another kind of object, so it must also answer ISwatchColour.
    return InterfacePtr<ISwatchColour>(UIDRef(dataBase, fill_)) ? fill_ : kInvalidUID;
}

void FrameGraphicAttributes::SetFillSwatch(UID swatch)
{
    PreDirty();
    fill_ = swatch;
}
