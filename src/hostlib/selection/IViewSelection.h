#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/selection/ISelectionManager.h"

class IDataBase;

/// On a view: makes the view's abstract selection and hands out its selection manager. The view initializes it when
/// it shows a document and shuts it down before it lets the document go.
class IViewSelection : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IViewSelection");

    virtual void Initialize(IDataBase* store) = 0;
    virtual void Shutdown() = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    /// Empty before `Initialize`.
    [[nodiscard]] virtual InterfacePtr<ISelectionManager> QuerySelectionManager() const = 0;
    /// The class of the abstract selection that this kind of view has.
    [[nodiscard]] virtual ClassID GetSelectionBossClass() const = 0;
};

/// On the workspace: the abstract selection of the application, made when it is first needed.
class IWorkspaceSelection : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IWorkspaceSelection");

    [[nodiscard]] virtual InterfacePtr<ISelectionManager> QuerySelectionManager() = 0;
    virtual void Initialize() = 0;
    /// Stops the selection manager but keeps it.
    virtual void Shutdown() = 0;
};
