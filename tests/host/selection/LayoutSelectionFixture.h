#pragma once

#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/selection/ILayoutSelection.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/ICSBProvider.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/services/IServiceRegistry.h"

#include <gtest/gtest.h>

#include <vector>

/// A new document of the host's with a layout selection of it, as a layout view has. What the selection tells its
/// abstract selection reaches `Messages`, an observer of the test's made from the boss `messagesBoss`.
template <class Messages>
class LayoutSelectionFixture : public testing::Test {
protected:
    explicit LayoutSelectionFixture(ClassID messagesBoss)
        : messages_(CreateObject<Messages>(messagesBoss))
    {
        document_ = list_->New();
        dataBase_ = DocumentList::DataBaseOf(*document_);
        csb_ = CreateCSB(kLayoutSelectionBoss, kLayoutCSBBoss);
        selection_ = InterfacePtr<ILayoutSelection>(csb_.get());
        if (csb_)
            InterfacePtr<ISubject>(csb_.get())->AttachObserver(messages_, kInternalSelectionProtocol);
    }
    ~LayoutSelectionFixture() override
    {
        if (csb_) {
            InterfacePtr<ISubject>(csb_.get())->DetachObserver(messages_, kInternalSelectionProtocol);
            csb_->Shutdown();
        }
        list_->CloseAll();
    }

    /// The concrete selections that the providers make for an abstract selection of the class.
    std::vector<InterfacePtr<ICSBSelection>> CreateCSBs(ClassID asbClass)
    {
        std::vector<InterfacePtr<ICSBSelection>> made;
        for (const auto& provider : QueryServices<ICSBProvider>(kCSBProviderService)) {
            if (auto csb = provider->CreateCSB(dataBase_, UIDRef::gNull, asbClass))
                made.push_back(std::move(csb));
        }
        return made;
    }
    InterfacePtr<ICSBSelection> CreateCSB(ClassID asbClass, ClassID csbClass)
    {
        for (auto& csb : CreateCSBs(asbClass)) {
            if (GetClass(csb) == csbClass)
                return csb;
        }
        return nullptr;
    }

    /// A frame on the front layer: a text frame if it is given text, else an empty one.
    UIDRef Frame(const ZqRect& bounds, const ZqString& text = {})
    {
        return FrameCommands::CreateFrame(DocumentModel::TargetLayer(*dataBase_), bounds,
                                          text.IsEmpty() ? IFrameContent::Kind::kEmpty : IFrameContent::Kind::kText,
                                          text);
    }
    [[nodiscard]] UIDRef Target() const { return {dataBase_, GetUID(document_)}; }

    ExecutionContext context_;
    bool registered_ = (context_.Model().RegisterModule(kHostPluginID, HostModuleRecords()), true);
    DocumentList* list_ = DocumentList::Get();
    IDocument* document_ = nullptr;
    IDataBase* dataBase_ = nullptr;
    InterfacePtr<Messages> messages_;
    InterfacePtr<ICSBSelection> csb_;
    InterfacePtr<ILayoutSelection> selection_;
};
