/*
 * Answers what scripts read from and write to `app`, and keeps the script objects of the open
 * documents. DocumentFor() pairs a weak reference to a database with its script object, so
 * repeated reads of one document give the same object while its database lives. ActiveDocument()
 * picks the front document and goes through DocumentFor() too. The selection is not held here:
 * get() and put() hand it on to the active document's object.
 */
#include "host/scripting/ScriptApplication.h"

#include "host/documents/DocumentList.h"
#include "host/scripting/ScriptCollection.h"
#include "host/scripting/ScriptDocument.h"
#include "host/scripting/ScriptMembers.h"
#include "host/scripting/ScriptSelection.h"
#include "hostlib/database/IDataBase.h"
#include "platform/jq/Array.h"
#include "platform/jq/LivePropertyManager.h"

namespace {

using JqCore::FourCC;
using JqCore::RefPtr;
using JqCore::Variant;
namespace JqError = JqCore::ErrorCode;

constexpr std::uint32_t kName = FourCC("name");
constexpr std::uint32_t kActiveDocument = FourCC("actd");
constexpr std::uint32_t kDocuments = FourCC("docs");
// ScriptDocument knows its own selection by this same code, so get() and put() forward the id
// unchanged; the two must stay equal.
constexpr std::uint32_t kSelection = FourCC("slct");

const JqCore::LivePropertyInfo kTable[] = {
    {"name", kName, script_members::kReadOnly, "string"},
    {"activeDocument", kActiveDocument, script_members::kReadOnly, "Document"},
    {"documents", kDocuments, script_members::kReadOnly, "Documents"},
    {"selection", kSelection, script_members::kReadWrite, "Array"},
    {nullptr, 0, 0, nullptr},
};
const JqCore::LivePropertyManager kMembers{kTable};

} // namespace

ScriptApplication::ScriptApplication()
    : LiveObject(u"Application")
{
    addComponent(&script_members::ConstructorMember());
    setPropertyManager(&kMembers);
}

ScriptApplication::~ScriptApplication() = default;

RefPtr<ScriptDocument> ScriptApplication::DocumentFor(const std::shared_ptr<IDataBase>& dataBase)
{
    // The list holds the script objects strongly and the databases weakly, so the entry of a
    // closed document would stay for good if it were not dropped here.
    std::erase_if(documents_, [](const auto& entry) { return entry.first.expired(); });
    for (const auto& [known, object] : documents_)
        if (known.lock() == dataBase)
            return object;
    auto made = RefPtr<ScriptDocument>::make(dataBase);
    documents_.emplace_back(dataBase, made);
    return made;
}

RefPtr<ScriptDocument> ScriptApplication::ActiveDocument()
{
    DocumentList* list = DocumentList::Get();
    IDocument* front = script_selection::FrontDocument();
    // Without a view in front, the document opened last is the front one.
    if (!front && list && list->GetDocCount() > 0)
        front = list->GetNthDoc(list->GetDocCount() - 1);
    // Watch() gives a weak reference; if the database is gone by now, the lock is null and so is
    // the answer.
    const auto dataBase = list && front ? list->Watch(*front).lock() : nullptr;
    return dataBase ? DocumentFor(dataBase) : nullptr;
}

int ScriptApplication::get(std::uint32_t id, Variant& out, JqCore::Error* error)
{
    switch (id) {
    case kName:
        out = Variant(u"Tessary");
        return 0;
    case kActiveDocument: {
        auto document = ActiveDocument();
        out = document ? Variant(document.get()) : Variant::null();
        return 0;
    }
    case kDocuments: {
        auto list = RefPtr<ScriptCollection>::make(u"Documents");
        // Without a document list the script still gets a collection, an empty one, and not null.
        if (DocumentList* documents = DocumentList::Get())
            for (int32_t i = 0; i < documents->GetDocCount(); ++i)
                if (const auto dataBase = documents->Watch(*documents->GetNthDoc(i)).lock())
                    list->addItem(DocumentFor(dataBase).get());
        out = Variant(list.get());
        return 0;
    }
    case kSelection: {
        auto document = ActiveDocument();
        // With no document open, reading the selection gives an empty array, while put() refuses
        // to set it.
        if (!document) {
            out = Variant(JqCore::Array{});
            return 0;
        }
        return document->get(id, out, error);
    }
    default:
        return LiveObject::get(id, out, error);
    }
}

int ScriptApplication::put(std::uint32_t id, const Variant& value, JqCore::Error* error)
{
    if (id != kSelection)
        return LiveObject::put(id, value, error);
    auto document = ActiveDocument();
    if (!document)
        return script_members::Refuse(error, JqCore::String(u"No document is open"));
    return document->put(id, value, error);
}
