#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/dataexchange/CDragDropTarget.h"

#include <string_view>

/// The drop target of the application frame: files dragged in from the desktop are opened, one by one, with the
/// host's open-file command; "pdf" and "vq" files are gathered and handed together to the PDF-import command. A
/// file that cannot be opened is named in an alert, and the files after it are not opened. Dropped on a floating
/// document window, a document opens among the tabs there.
class TarnHostedAppFrameDDTarget final : public CDragDropTarget {
public:
    using CDragDropTarget::CDragDropTarget;

    /// How the number of files converted together is reported: "1", "2-3", "3-5", ... "200+".
    [[nodiscard]] static std::string_view CountBucket(std::size_t count);

    /// The target of the view under the mouse, which a drag reaches before the frame.
    [[nodiscard]] InterfacePtr<IDragDropTarget> QueryInternalDropTarget(const ZqPoint& windowPoint, ZqPoint& local,
                                                                        DataObjectIterator& items,
                                                                        IDragDropSource* source,
                                                                        IDragDropController* controller) override;

protected:
    [[nodiscard]] DragDrop::TargetResponse CouldAcceptTypes(DataObjectIterator& items, IDragDropSource* source,
                                                            IDragDropController* controller) override;
    ErrorCode ProcessDragDropCommand(IDragDropController* controller, DropCommand command) override;

private:
    /// Puts what each dropped link leads to in its place and has the host check each file; the error of the first link
    /// that leads nowhere or the first file that the host refuses.
    static ErrorCode CheckFiles(std::vector<TyFile>& files);
    /// Opens the files in order, gathering those to import; the error of the file that could not be opened, which
    /// ends the opening.
    ErrorCode OpenFiles(const std::vector<TyFile>& files, std::vector<TyFile>& imports);
    /// Opens one file or gathers it to import; false when the files after it are not to be opened.
    bool OpenFile(const TyFile& file, std::vector<TyFile>& imports, ErrorCode& recorded);
    ErrorCode ImportFiles(const std::vector<TyFile>& imports);

    /// The palette library's tab group and document under the drop, when it fell on one of its windows.
    struct Place {
        void* group = nullptr;
        void* document = nullptr;
    };
    Place place_;
};
