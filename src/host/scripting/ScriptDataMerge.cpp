/*
 * Lets scripts list a document's merge fields, merge its records, export the result and add
 * placeholders. The objects here check the script's arguments and leave the work to DataMerge;
 * they hold the document's script object and ask it for the database at each use. A failure comes
 * back through Failed(), which clears the host's global error code and gives the script a message.
 * Fields pass between the two sides by name, so a field object and its plain name are worth the
 * same.
 */
#include "host/scripting/ScriptDataMerge.h"

#include "host/datamerge/DataMerge.h"
#include "host/scripting/ScriptDocument.h"
#include "host/scripting/ScriptDocumentParts.h"
#include "host/scripting/ScriptFile.h"
#include "host/scripting/ScriptMembers.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/IDataBase.h"
#include "platform/jq/Array.h"
#include "platform/jq/LivePropertyManager.h"

#include <cmath>

namespace {

using JqCore::FourCC;
using JqCore::RefPtr;
using JqCore::Variant;
namespace JqError = JqCore::ErrorCode;

constexpr std::uint32_t kFields = FourCC("dmfs");
constexpr std::uint32_t kMergeRecords = FourCC("mrgr");
constexpr std::uint32_t kExportFile = FourCC("expf");
constexpr std::uint32_t kFieldName = FourCC("fdnm");
// The text and the image placeholders share this code; which arguments `add` expects depends on
// `images_`, not on the id.
constexpr std::uint32_t kAdd = FourCC("add ");

const JqCore::LivePropertyInfo kPropertiesTable[] = {
    {"dataMergeFields", kFields, script_members::kReadOnly, "Array"},
    {"mergeRecords", kMergeRecords, script_members::kMethod, "undefined"},
    {"exportFile", kExportFile, script_members::kMethod, "undefined,to:File"},
    {nullptr, 0, 0, nullptr},
};
const JqCore::LivePropertyManager kPropertiesMembers{kPropertiesTable};

const JqCore::LivePropertyInfo kFieldTable[] = {
    {"fieldName", kFieldName, script_members::kReadOnly, "string"},
    {nullptr, 0, 0, nullptr},
};
const JqCore::LivePropertyManager kFieldMembers{kFieldTable};

const JqCore::LivePropertyInfo kTextPlaceholdersTable[] = {
    {"add", kAdd, script_members::kMethod, "any,story:Story,index:number,field:any"},
    {nullptr, 0, 0, nullptr},
};
const JqCore::LivePropertyManager kTextPlaceholdersMembers{kTextPlaceholdersTable};

// There is no index here as there is for text, so the field is the second argument and not the
// third. call() picks its position to match.
const JqCore::LivePropertyInfo kImagePlaceholdersTable[] = {
    {"add", kAdd, script_members::kMethod, "any,frame:PageItem,field:any"},
    {nullptr, 0, 0, nullptr},
};
const JqCore::LivePropertyManager kImagePlaceholdersMembers{kImagePlaceholdersTable};

std::string Utf8(const JqCore::String& text)
{
    return script_members::FromScript(text).GetUTF8String();
}

/// The field that a script names, by its object or by its name; empty for anything else.
std::string FieldNameOf(const Variant& field)
{
    // A value that is no object gives a null pointer, and the cast of null is null, so plain
    // strings fall through to the test below.
    if (const auto* object =
            dynamic_cast<ScriptDataMergeField*>(field.isLiveObject() ? field.getLiveObject() : nullptr))
        return object->Name();
    return field.isString() ? Utf8(field.getString()) : std::string();
}

/// A failed command's error stays with the script, not with the host.
int Failed(JqCore::Error* error, const std::string& what)
{
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    return script_members::Refuse(error, JqCore::String(what));
}

} // namespace

// The reference keeps the document's script object alive as long as a script holds this one. The
// database may go all the same, so get() and call() test for it each time.
ScriptDataMergeProperties::ScriptDataMergeProperties(ScriptDocument& document)
    : LiveObject(u"DataMerge")
    , document_(&document)
{
    addComponent(&script_members::ConstructorMember());
    setPropertyManager(&kPropertiesMembers);
}

int ScriptDataMergeProperties::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    if (id != kFields)
        return LiveObject::get(id, out, error);
    IDataBase* dataBase = document_->DataBase();
    if (!dataBase)
        return setError(JqError::kInvalidObject, id, error);
    const auto data = DataMerge::DataOf(dataBase);
    // Data without a source path counts as no data source, so the script reads null and not an
    // empty array.
    if (!data || data->GetSourcePath().empty()) {
        out = Variant::null();
        return 0;
    }
    JqCore::Array fields;
    // Each read makes new field objects. One from an earlier read still works in `add`, because
    // FieldNameOf() takes just its name.
    for (const std::string& name : data->GetTable().fields)
        fields.add(Variant(RefPtr<ScriptDataMergeField>::make(name).get()));
    out = Variant(std::move(fields));
    return 0;
}

int ScriptDataMergeProperties::call(std::uint32_t id, const JqCore::Array& args, Variant& result, JqCore::Error* error)
{
    if (id != kMergeRecords && id != kExportFile)
        return LiveObject::call(id, args, result, error);
    IDataBase* dataBase = document_->DataBase();
    if (!dataBase)
        return setError(JqError::kInvalidObject, id, error);
    // Both methods answer nothing, so the result is cleared before either runs and stays so when
    // one fails.
    result.erase();
    std::string reason;
    // MergeToNewDocument() answers a bool and ExportPdf() an error code, hence the two different
    // tests; both put the text for the script's error into `reason`.
    if (id == kMergeRecords)
        return DataMerge::MergeToNewDocument(*dataBase, reason) ? 0 : Failed(error, reason);
    // A missing argument, a plain value and an object of another class all end as null, and so in
    // the one refusal that names `to`. A path given as a string is therefore refused.
    const auto* file =
        args.getLength() > 0 && args[0].isLiveObject() ? dynamic_cast<ScriptFile*>(args[0].getLiveObject()) : nullptr;
    if (!file)
        return script_members::Refuse(error, JqError::kBadArgument, "to");
    const std::filesystem::path target(Utf8(file->Spec().getPath()));
    return DataMerge::ExportPdf(*dataBase, target, reason) == kSuccess ? 0 : Failed(error, reason);
}

ScriptDataMergeField::ScriptDataMergeField(std::string name)
    : LiveObject(u"DataMergeField")
    , name_(std::move(name))
{
    addComponent(&script_members::ConstructorMember());
    setPropertyManager(&kFieldMembers);
}

int ScriptDataMergeField::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    if (id != kFieldName)
        return LiveObject::get(id, out, error);
    out = Variant(JqCore::String(name_));
    return 0;
}

ScriptDataMergePlaceholders::ScriptDataMergePlaceholders(ScriptDocument& document, bool images)
    : LiveObject(images ? u"DataMergeImagePlaceholders" : u"DataMergeTextPlaceholders")
    , document_(&document)
    , images_(images)
{
    addComponent(&script_members::ConstructorMember());
    // The table must match `images_`, since it tells scripts the arguments that call() then reads
    // by position.
    setPropertyManager(images ? &kImagePlaceholdersMembers : &kTextPlaceholdersMembers);
}

int ScriptDataMergePlaceholders::call(std::uint32_t id, const JqCore::Array& args, Variant& result,
                                      JqCore::Error* error)
{
    if (id != kAdd)
        return LiveObject::call(id, args, result, error);
    if (!document_->DataBase())
        return setError(JqError::kInvalidObject, id, error);
    result.erase();
    const Variant target = args.getLength() > 0 ? args[0] : Variant();
    auto* part = dynamic_cast<ScriptDocumentPart*>(target.isLiveObject() ? target.getLiveObject() : nullptr);
    // The part must belong to this very document: a frame taken from another open document is
    // refused, though it is a valid part there.
    if (!part || &part->Document() != document_.get() || !part->Ref())
        return script_members::Refuse(error, JqError::kBadArgument, images_ ? "frame" : "story");
    // For `add(story, 4, "City")` the field is argument 2, for `add(frame, "Logo")` argument 1. A
    // missing one becomes an undefined value, then an empty name, and is refused below.
    const std::string field = FieldNameOf(args.getLength() > (images_ ? 1 : 2) ? args[images_ ? 1 : 2] : Variant());
    if (field.empty())
        return script_members::Refuse(error, JqError::kBadArgument, "field");
    if (images_)
        return DataMerge::AddImagePlaceholder(part->Ref(), field) == kSuccess
                   ? 0
                   : Failed(error, "The image placeholder cannot be added to this frame");
    const Variant at = args.getLength() > 1 ? args[1] : Variant();
    // A missing index or one that is no number becomes NaN, so the one test below refuses it
    // together with NaN and infinities from the script.
    const double index = at.isNumber() ? at.getNumber() : std::nan("");
    if (!std::isfinite(index))
        return script_members::Refuse(error, JqError::kBadArgument, "index");
    // The clamp comes before the cast because a double outside the range of int32_t cannot be
    // converted. So -5 becomes -1, 1e12 becomes 2147483647, and 2.7 is cut to 2.
    const auto clamped = int32_t(std::clamp(index, -1.0, 2147483647.0));
    return DataMerge::AddTextPlaceholder(part->Ref(), clamped, field) == kSuccess
               ? 0
               : Failed(error, "The text placeholder cannot be added to this story");
}
