#pragma once

#include "platform/jq/LiveObject.h"
#include "platform/jq/LivePropertyManager.h"
#include "platform/jq/Rect.h"
#include "platform/jq/String.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Velt {

class ElementBase;

/// A named area of the screen whose top-level elements stand under one root element. The global object makes
/// "default" when it starts and keeps every workspace by name. This class has no root: an application that
/// supports workspaces derives from it and makes one in createRoot; here add and remove refuse (-36) and
/// findElement finds nothing (-33), while the name and the geometry answer.
class UIWorkspace : public JqCore::LiveObject {
public:
    static const JqCore::LivePropertyInfo kTable[];

    /// One element of findElements: the element, its name, and 1.
    struct FoundElement {
        JqCore::RefPtr<ElementBase> element;
        JqCore::String name;
        int flag = 1;
    };

    explicit UIWorkspace(const JqCore::String& name);
    ~UIWorkspace() override;

    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error = nullptr) override;
    int call(std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error = nullptr) override;
    using JqCore::LiveObject::call;
    using JqCore::LiveObject::get;
    bool notify(const JqCore::DataMessage& message) override;

    /// Empty text once released.
    [[nodiscard]] virtual JqCore::String getName() const;
    virtual void getBounds(JqCore::Rect& rect) const;
    virtual void getLocation(std::int32_t& x, std::int32_t& y) const;
    virtual void getSize(std::int32_t& width, std::int32_t& height) const;
    /// The root, made by createRoot on first use; null without one.
    virtual ElementBase* getRoot();
    /// The element that the root's add makes of (type, undefined, title, ...). Throws -36 without a root.
    virtual JqCore::RefPtr<ElementBase> addElement(const JqCore::Array& args);
    virtual void removeElement(const JqCore::Variant& element);
    /// The root's children of that type (every child for empty text). Throws -33 without a root.
    virtual std::vector<FoundElement> findElements(const JqCore::String& type);
    virtual void getOffset(std::int32_t a, std::int32_t b, std::int32_t& x, std::int32_t& y) const;
    /// The root's element of that name, or null. Throws -33 without a root.
    virtual JqCore::RefPtr<ElementBase> findElement(const JqCore::String& name);
    virtual ElementBase* findElementByNativeObject(void* native);
    [[nodiscard]] virtual JqCore::String getElementType(const JqCore::Variant& element);
    [[nodiscard]] virtual JqCore::String getElementText(const JqCore::Variant& element);
    /// The element's script method setConfiguration; its failure is raised with the element's error.
    virtual void setConfiguration(ElementBase& element, const JqCore::Variant& configuration);
    /// Lets the root go and forgets the name; the workspace no longer listens to the global object.
    virtual void releaseWorkspace();
    /// Null here: the application's own workspaces make their root.
    virtual JqCore::RefPtr<ElementBase> createRoot();
    /// Whether the value is an element below the root. Throws -33 without a root.
    virtual bool isChild(const JqCore::Variant& element);

private:
    struct Record {
        JqCore::String name;
        JqCore::RefPtr<ElementBase> root;
    };

    /// The root's method `id` with `args`; its failure is raised with the root's error.
    void callRoot(ElementBase& root, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result);
    [[nodiscard]] ElementBase& requireRoot(int code);

    std::unique_ptr<Record> record_;
    /// The global object while the workspace listens to it.
    JqCore::Broadcaster* listenedTo_ = nullptr;
};

} // namespace Velt
