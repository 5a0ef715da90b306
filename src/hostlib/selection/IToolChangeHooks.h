#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/selection/ISelectionManager.h"

// What the default selection's tool-change suite asks of the host when the tool changes with nothing selected.

/// A utility: told of tool changes while nothing is selected.
class IToolChangeHookUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{36635};

    [[nodiscard]] virtual bool IsListening() const = 0;
    virtual void PointerToolChosen() = 0;
    virtual void OtherToolChosen() = 0;
};

/// A utility: the objects behind a view, a tool's target and the active selection.
class ISelectionAccessUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90371};

    /// The object that `view` shows; empty when there is none.
    [[nodiscard]] virtual InterfacePtr<IZqUnknown> QueryViewObject(const IZqUnknown* view) = 0;
    /// The interface `iid` of what `target` aims at; empty when there is none.
    [[nodiscard]] virtual InterfacePtr<IZqUnknown> QueryTargetInterface(const IZqUnknown* target, ZqIID iid) = 0;
    /// The selection of the view in front; empty while no view is in front.
    [[nodiscard]] virtual InterfacePtr<ISelectionManager> QueryActiveSelection() { return {}; }
    /// The selection's suite `iid`; empty when what is selected has none.
    [[nodiscard]] virtual InterfacePtr<IZqUnknown> QuerySelectionSuite(const ISelectionManager* /*selection*/,
                                                                       ZqIID /*iid*/)
    {
        return {};
    }
    /// A new import provider of the class, for imports in the context given; empty when there is none of that class.
    [[nodiscard]] virtual InterfacePtr<IZqUnknown> QueryImportProvider(ClassID /*providerClass*/,
                                                                       const IZqUnknown* /*context*/)
    {
        return {};
    }
    /// The object that the selection's page items are listed on (its `ICSBSelection`, which leads to its
    /// `ISelectedPageItems`); empty when it has none.
    [[nodiscard]] virtual InterfacePtr<IZqUnknown> QuerySelectionTarget(const ISelectionManager* /*selection*/)
    {
        return {};
    }
};

/// On a layout view: the document that it shows and its current object there.
class ILayoutViewData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{118796};

    [[nodiscard]] virtual UID GetCurrentObject() const = 0;
    [[nodiscard]] virtual IDataBase* GetDataBase() const = 0;
    /// The spread that the view shows; empty while it shows no document.
    [[nodiscard]] virtual UIDRef GetSpreadRef() const { return {}; }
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
