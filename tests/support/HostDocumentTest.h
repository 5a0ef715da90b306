#pragma once
// The host's session with its module registered, and a new document that a test opens in a layout view of 400 x 300.
// Inline, so that only the test programs that already link the host take it.

#include "host/documents/DocumentList.h"
#include "host/documents/HostModule.h"
#include "host/layout/LayoutView.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/session/ExecutionContext.h"

#include <gtest/gtest.h>

class HostDocumentTest : public testing::Test {
protected:
    ~HostDocumentTest() override { CloseDocuments(); }

    /// A new document, shown in a layout view of 400 x 300.
    void OpenDocument()
    {
        document_ = list_->New();
        dataBase_ = DocumentList::DataBaseOf(*document_);
        view_ = lumoui::MakeRef<LayoutView>();
        view_->SetBounds({0, 0, 400, 300});
        view_->ShowDocument(document_);
    }
    /// The view lets its document go before every document closes.
    void CloseDocuments()
    {
        if (view_)
            view_->ShowDocument(nullptr);
        view_.reset();
        list_->CloseAll();
        document_ = nullptr;
        dataBase_ = nullptr;
    }

    ExecutionContext context_;
    bool registered_ = (context_.Model().RegisterModule(kHostPluginID, HostModuleRecords()), true);
    DocumentList* list_ = DocumentList::Get();
    IDocument* document_ = nullptr;
    IDataBase* dataBase_ = nullptr;
    lumoui::IntrusivePtr<LayoutView> view_;
};
