#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/object_model/InterfacePtr.h"

// What the default selection's tool-change suite asks of the host when the tool changes with nothing selected.

/// A utility: told of tool changes while nothing is selected.
class IToolChangeHookUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{36635};

    [[nodiscard]] virtual bool IsListening() const = 0;
    virtual void PointerToolChosen() = 0;
    virtual void OtherToolChosen() = 0;
};

/// A utility: the objects behind a view and a tool's target.
class ISelectionAccessUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90371};

    /// The object that `view` shows; empty when there is none.
    [[nodiscard]] virtual InterfacePtr<IZqUnknown> QueryViewObject(const IZqUnknown* view) = 0;
    /// The interface `iid` of what `target` aims at; empty when there is none.
    [[nodiscard]] virtual InterfacePtr<IZqUnknown> QueryTargetInterface(const IZqUnknown* target, ZqIID iid) = 0;
};

/// On a layout view: the document that it shows and its current object there.
class ILayoutViewData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{118796};

    [[nodiscard]] virtual UID GetCurrentObject() const = 0;
    [[nodiscard]] virtual IDataBase* GetDataBase() const = 0;
};

/// On the object that a view shows: receives the view's current object when the tool changes.
class IItemMarkingSuite : public IZqUnknown {
public:
    static constexpr ZqIID kIID{118869};

    virtual void MarkItems(const UIDList& items, int32_t how, int32_t options) = 0;
};

/// The mode of a tool's target.
class IToolTargetMode : public IZqUnknown {
public:
    static constexpr ZqIID kIID{486};
    /// What a change of tool sets.
    static constexpr int32_t kToolChanged = 2;

    [[nodiscard]] virtual int32_t GetMode() const = 0;
    virtual void SetMode(int32_t mode) = 0;
};
