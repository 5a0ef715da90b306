/*
 * Holds the helpers that script objects share: the `constructor` member, the refusals, and the
 * conversion of strings between host and scripts. An object adds the component from
 * `ConstructorMember`, which answers `constructor` with a small object that carries the class
 * name.
 */
#include "host/scripting/ScriptMembers.h"

#include "hostlib/base/ZqString.h"
#include "platform/jq/LiveComponent.h"
#include "platform/jq/LiveObject.h"
#include "platform/jq/LivePropertyManager.h"

namespace script_members {
namespace {

constexpr std::uint32_t kConstructor = JqCore::FourCC("cnst");
constexpr std::uint32_t kName = JqCore::FourCC("name");

const JqCore::LivePropertyInfo kConstructorTable[] = {
    {"constructor", kConstructor, kReadOnly, "any"},
    {nullptr, 0, 0, nullptr},
};
const JqCore::LivePropertyManager kConstructorMembers{kConstructorTable};

const JqCore::LivePropertyInfo kClassTable[] = {
    {"name", kName, kReadOnly, "string"},
    {nullptr, 0, 0, nullptr},
};
const JqCore::LivePropertyManager kClassMembers{kClassTable};

/// What `constructor` answers: the class, by its name.
class ClassOfObject final : public JqCore::LiveObject {
public:
    explicit ClassOfObject(JqCore::String name)
        : LiveObject(u"Function")
        , name_(std::move(name))
    {
        setPropertyManager(&kClassMembers);
    }
    int get(std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override
    {
        if (id != kName)
            return LiveObject::get(id, out, error);
        out = JqCore::Variant(name_);
        return 0;
    }
    using LiveObject::get;
    [[nodiscard]] JqCore::String toString() const override { return name_; }

private:
    JqCore::String name_;
};

// It keeps nothing about the object it serves, which comes in with each call; this is what lets
// one component be shared.
class ConstructorComponent final : public JqCore::LiveComponent {
public:
    ConstructorComponent()
        : LiveComponent(&kConstructorMembers)
    {
    }
    int get(JqCore::LiveObject& object, std::uint32_t id, JqCore::Variant& out, JqCore::Error* error) override
    {
        if (id != kConstructor)
            return LiveComponent::get(object, id, out, error);
        // Each read makes a new object, so two reads of `constructor` do not give the same one;
        // the name is what they have in common.
        out = JqCore::Variant(JqCore::RefPtr<ClassOfObject>::make(object.getClassName()).get());
        return 0;
    }
};

} // namespace

JqCore::LiveComponent& ConstructorMember()
{
    // Made on the first call and held by the static pointer, so the reference stays valid after
    // the call returns.
    static const auto component = JqCore::RefPtr<ConstructorComponent>::make();
    return *component;
}

int Refuse(JqCore::Error* error, const JqCore::String& message)
{
    // A caller that passes no error object still gets the code.
    if (error)
        error->push(JqCore::ErrorCode::kGeneral, message);
    return JqCore::ErrorCode::kGeneral;
}

// The message is the bare member name, and the code comes back unchanged, so a member can refuse
// and return in one statement.
int Refuse(JqCore::Error* error, int code, const char* member)
{
    if (error)
        error->push(code, JqCore::String(member));
    return code;
}

JqCore::String ToScript(const ZqString& text)
{
    return JqCore::String(std::u16string(text.GetWideString()));
}

ZqString FromScript(const JqCore::String& text)
{
    return ZqString::Literal(std::u16string_view(text.view()));
}

} // namespace script_members
