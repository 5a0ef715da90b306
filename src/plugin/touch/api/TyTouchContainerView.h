#pragma once

// The base of every view of the touch workspace that lives in a touch container of the touch window: it owns the
// container and the view shown in it, and fixes the order in which a view is built.

#include "platform/lumo/app/TouchContainer.h"

class IZqUnknown;

class TyTouchContainerView {
public:
    using CreationParams = lumoworkspace::sharedui::UI_TouchContainerInterface::CreationParams;
    using ContainerPtr = lumocore::IntrusivePtr<lumoworkspace::sharedui::UI_TouchContainerInterface>;
    using ViewPtr = lumocore::IntrusivePtr<lumoui::ui::UI_Node>;

    /// The container kind of a container with a gripper; every other kind is a plain container.
    static constexpr std::uint32_t kContainerWithGripper = 1;

    TyTouchContainerView() = default;
    /// Takes the container out of the touch window.
    virtual ~TyTouchContainerView();
    TyTouchContainerView(const TyTouchContainerView&) = delete;
    TyTouchContainerView& operator=(const TyTouchContainerView&) = delete;

    /// Builds the container and the content, puts the content in, and leaves the view hidden. A container without a
    /// content view throws the framework's null-pointer exception.
    virtual void Create(IZqUnknown* a = nullptr, IZqUnknown* b = nullptr, IZqUnknown* c = nullptr);
    /// Shows or hides the content view; nothing without one.
    virtual void Show(bool show);

    /// The scale of the nearest scaled view above the content; 1.0 without one.
    [[nodiscard]] float GetViewScale() const;
    /// Repaints the container at once while what it shows is visible.
    void RefreshContainer();

    [[nodiscard]] lumoworkspace::sharedui::UI_TouchContainerInterface* GetContainer() const { return fContainer.get(); }
    [[nodiscard]] lumoui::ui::UI_Node* GetContentView() const { return fContentView.get(); }
    [[nodiscard]] std::uint32_t GetContainerKind() const { return fContainerKind; }
    void SetContainerKind(std::uint32_t kind) { fContainerKind = kind; }

protected:
    virtual void GetCreationParams(CreationParams& params) = 0;
    virtual void CreateContent() = 0;
    virtual void PrepareCreate(IZqUnknown*, IZqUnknown*, IZqUnknown*) { }
    virtual void OnCreated() { }

    /// Appends the content view to the container's content view and lets the container lay itself out.
    void InstallContent();

    ContainerPtr fContainer;
    ViewPtr fContentView;
    std::uint32_t fContainerKind = 0;
};
