#pragma once

#include "hostlib/clouddocs/CloudDocumentOpenRequest.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <functional>
#include <string>

class IDataBase;

/// On the session: the host's cloud-document component, which opens documents kept in the cloud.
class ICloudDocumentSession : public IZqUnknown {
public:
    static constexpr ZqIID kIID{147714};

    virtual void OpenCloudDocument(const CloudDocumentOpenRequest& request) = 0;
    /// Whether the cloud's save picker is up already, beneath the save dialog that asks: the dialog's cloud button
    /// then goes back to it rather than opening a second.
    [[nodiscard]] virtual bool IsSavePickerShown() const { return false; }
    /// Takes the path of the version being restored: it is opened once its download has ended.
    virtual void TakeRestorePath(const std::string& path) { (void)path; }
    /// Links a document's database to the asset that the cloud now keeps it as; `done` tells whether it could.
    virtual void LinkDatabaseToAsset(IDataBase* dataBase, const std::string& reference, std::function<void(bool)> done)
    {
        (void)dataBase, (void)reference;
        if (done)
            done(false);
    }
};
