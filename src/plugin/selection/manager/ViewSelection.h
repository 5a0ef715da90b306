#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/IViewSelection.h"

/// The holder of a view's abstract selection. Each kind of view differs only in the class of the abstract selection
/// that it makes; the view must shut it down before it goes.
class ViewSelection : public CZqUnknown<IViewSelection> {
public:
    using CZqUnknown::CZqUnknown;
    ~ViewSelection() override;

    void Initialize(IDataBase* store) override;
    void Shutdown() override;
    [[nodiscard]] bool IsInitialized() const override { return initialized_; }
    [[nodiscard]] InterfacePtr<ISelectionManager> QuerySelectionManager() const override;

private:
    InterfacePtr<ISelectionManager> manager_;
    bool initialized_ = false;
};

/// The holder of a view whose abstract selection is always of one class.
template <ClassID kSelectionBoss>
class ViewSelectionOf final : public ViewSelection {
public:
    using ViewSelection::ViewSelection;

    [[nodiscard]] ClassID GetSelectionBossClass() const override { return kSelectionBoss; }
};
