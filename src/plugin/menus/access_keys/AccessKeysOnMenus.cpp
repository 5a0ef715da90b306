#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/MenuTitle.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "plugin/menus/access_keys/api/IAcceleratorUtils.h"

#include <unicode/uchar.h>

namespace {

/// The title with its "&" before the first occurrence of the key, any other ampersand doubled. An ampersand cannot
/// be marked ("&&" stands for one), so that a name left only its ampersand gets no key.
std::u16string WithAccessKey(const std::u16string& text, char32_t key)
{
    std::u16string title;
    bool marked = key == U'&';
    for (const char16_t c : text) {
        if (!marked && key != 0 && static_cast<char32_t>(u_toupper(c)) == key) {
            title += u'&';
            marked = true;
        }
        title += c;
        if (c == u'&')
            title += u'&';
    }
    return title;
}

/// Gives the items of each menu that is shown their access keys: a title that marks its own keeps it, and the others
/// get keys that no other item of that menu has, where there are enough letters.
class AccessKeysOnMenus final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        if (auto* application = ApplicationMenus::Current())
            application->menus.SetAccessKeys(&Assign);
    }

    void Shutdown() override
    {
        if (auto* application = ApplicationMenus::Current())
            application->menus.SetAccessKeys({});
    }

private:
    static void Assign(std::vector<ShownMenuItem>& items)
    {
        const Utils<IAcceleratorUtils> accelerators;
        if (!accelerators)
            return;
        accelerators->ResetAccessKeys(static_cast<uint32_t>(items.size()));
        for (const ShownMenuItem& item : items) {
            if (item.kind == ShownMenuItem::Kind::kSeparator)
                continue;
            const auto shown = menutitle::Show(item.title);
            const char32_t key = shown.accessKey == std::u16string::npos ? 0 : u_toupper(shown.text[shown.accessKey]);
            accelerators->AddAccessKeyName(ZqString::Literal(shown.text), key, key != 0);
        }
        accelerators->AssignAccessKeys();
        for (ShownMenuItem& item : items) {
            if (item.kind == ShownMenuItem::Kind::kSeparator)
                continue;
            const auto shown = menutitle::Show(item.title);
            if (shown.accessKey == std::u16string::npos)
                item.title = WithAccessKey(shown.text, accelerators->GetAccessKey(ZqString::Literal(shown.text)));
        }
    }
};

constexpr ImplementationOf<IStartupShutdownService> kAccessKeysOnMenusImpl{"AccessKeysOnMenus"};

} // namespace

REGISTER_IMPLEMENTATION(AccessKeysOnMenus, kAccessKeysOnMenusImpl);
const BossClass kAccessKeysOnMenusBoss{IdFromName<ClassID>("AccessKeysOnMenusBoss"),
                                       {kAccessKeysOnMenusImpl, Provides<kLazyStartupShutdownService>()}};
