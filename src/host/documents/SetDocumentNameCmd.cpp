// Renames a document, as a restored one is named apart from the file it was restored from. Its windows show the new
// name through the document's observer, which hears the document announce it.
#include "hostlib/commands/Command.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/observers/ISubject.h"

namespace {

class SetDocumentNameCmd final : public Command {
public:
    explicit SetDocumentNameCmd(IZqUnknown* boss)
        : Command(boss)
    {
        // The name says where the document will be saved; it is no change of its content, to undo.
        SetTarget(kApplicationTarget);
        SetUndoability(kAutoUndo);
    }

private:
    [[nodiscard]] InterfacePtr<IDocument> Document() const
    {
        const UIDList& items = GetItemList();
        return items.Length() != 0 ? InterfacePtr<IDocument>(items.GetRef(0)) : InterfacePtr<IDocument>{};
    }

    void Do() override
    {
        const InterfacePtr<IStringValue> name{this};
        const auto document = Document();
        if (!document || !name || name->Get().IsEmpty())
            return;
        document->SetName(name->Get());
        renamed_ = true;
    }
    void DoNotify() override
    {
        if (const auto document = Document(); document && renamed_)
            BroadcastChange(document.get(), kSetDocumentNameCmdBoss, IDocument::kIID, this);
    }

    bool renamed_ = false;
};

const BossClass kSetDocumentNameCmd{kSetDocumentNameCmdBoss, {Implementation<SetDocumentNameCmd>(), kStringValueImpl}};

} // namespace
