#pragma once

#include "host/panels/FrontDocumentObserver.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/InterfacePtr.h"

class IDocument;

/// The Data Merge panel: the data source of the document in front, its fields, and the records preview with the
/// record that it shows. Its buttons choose a data source, step through the records, and make a merged document or
/// PDF file of them all. It follows the front document's changes, so that an undone preview shows as undone.
class DataMergePanelObserver final : public FrontDocumentObserver {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IDataMergePanelObserver");

    using FrontDocumentObserver::FrontDocumentObserver;
    ~DataMergePanelObserver() override;
    DataMergePanelObserver(const DataMergePanelObserver&) = delete;
    DataMergePanelObserver& operator=(const DataMergePanelObserver&) = delete;

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;

    /// "people.csv · 3 records", or that there is none.
    [[nodiscard]] static ZqString DescribeSource(IDocument* document);
    /// "Record 2 of 3" while the preview is on.
    [[nodiscard]] static ZqString DescribeRecord(IDocument* document);

private:
    void WatchButtons(bool watch);
    void Clicked(WidgetID button);
    /// The check box's click: the preview at the first record, or off.
    void SwitchPreview(bool on);
    void Show(const void* closing = nullptr) const;
};
