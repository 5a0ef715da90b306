/*
 * Keeps a single launch record and a single message text in function-local statics, created on
 * first use and shared by every function here through two accessors. A new launch overwrites the
 * old one, and forgetting clears both.
 */
#include "plugin/generative/edit_image_brio/EditImageBrioLaunch.h"

#include "hostlib/database/DBUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IPageItemKindTests.h"
#include "hostlib/object_model/Utils.h"

namespace EditImageBrioLaunch {
namespace {

std::optional<Record>& Stored()
{
    static std::optional<Record> record;
    return record;
}

std::string& Pending()
{
    static std::string payload;
    return payload;
}

} // namespace

void SetPendingMessage(std::string payload)
{
    Pending() = std::move(payload);
}

std::string PendingMessage()
{
    // Text set before a record exists is held back: it reads as empty until Remember has run.
    return Stored() ? Pending() : std::string();
}

void Remember(Record record)
{
    Stored() = std::move(record);
}

std::optional<Record> Current()
{
    return Stored();
}

void Forget()
{
    Stored().reset();
    Pending().clear();
}

UIDRef CurrentImage()
{
    const auto& record = Stored();
    if (!record || !record->image)
        return kInvalidUIDRef;
    // The database must be known to be open before it is asked about the UID.
    IDataBase* dataBase = record->image.GetDataBase();
    // A document that closed meanwhile took the image with it.
    if (!DBUtils::IsOpen(dataBase) || !dataBase->IsValidUID(record->image.GetUID()))
        return kInvalidUIDRef;
    const Utils<IPageItemKindTests> kinds;
    if (!kinds || kinds->IsExcluded(record->image))
        return kInvalidUIDRef;
    return record->image;
}

} // namespace EditImageBrioLaunch
