#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/MenuTitle.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "platform/lumo/core/Unicode.h"
#include "plugin/menus/access_keys/api/IAcceleratorUtils.h"

#include <unicode/uchar.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

/// Where the key is marked: at a word's start that has it, else at its first occurrence.
std::size_t MarkOf(const std::u16string& text, char32_t key)
{
    std::size_t first = std::u16string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (static_cast<char32_t>(u_toupper(text[i])) != key)
            continue;
        if (i == 0 || text[i - 1] == u' ')
            return i;
        if (first == std::u16string::npos)
            first = i;
    }
    return first;
}

/// The title with its "&" before the key's mark, any other ampersand doubled. An ampersand cannot be marked ("&&"
/// stands for one), so that a name left only its ampersand gets no key.
std::u16string WithAccessKey(const std::u16string& text, char32_t key)
{
    const std::size_t mark = key == 0 || key == U'&' ? std::u16string::npos : MarkOf(text, key);
    std::u16string title;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == mark)
            title += u'&';
        title += text[i];
        if (text[i] == u'&')
            title += u'&';
    }
    return title;
}

/// Gives the items of each menu that is shown their access keys: a title that marks its own keeps it unless an item
/// above marks the same, and the others get keys that no other item of that menu has, where there are enough letters.
class AccessKeysOnMenus final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        if (auto* application = ApplicationMenus::Current())
            application->menus.SetAccessKeys([this](std::vector<ShownMenuItem>& items) { AssignRemembered(items); });
    }

    void Shutdown() override
    {
        if (auto* application = ApplicationMenus::Current())
            application->menus.SetAccessKeys({});
        assigned_.clear();
    }

private:
    /// Menus are shown far more often than their titles change, and the keys of a long menu (the Window menu with
    /// many documents open) take many passes: the titles that a menu's titles were given are kept, in the language
    /// that they were given in.
    void AssignRemembered(std::vector<ShownMenuItem>& items)
    {
        std::u16string key = lumocore::ToUTF16(WLocaleSetting::GetLocale().GetUserInterfaceLocaleName());
        for (const ShownMenuItem& item : items) {
            key += u'\n';
            key += static_cast<char16_t>(u'0' + static_cast<int>(item.kind));
            key += item.title;
        }
        if (const auto found = assigned_.find(key); found != assigned_.end()) {
            auto title = found->second.begin();
            for (ShownMenuItem& item : items)
                if (item.kind != ShownMenuItem::Kind::kSeparator)
                    item.title = *title++;
            return;
        }
        Assign(items);
        // Bounded: the menus' titles change with the documents open, and those of long ago are not shown again.
        if (assigned_.size() >= kMostRemembered)
            assigned_.clear();
        std::vector<std::u16string>& titles = assigned_[std::move(key)];
        for (const ShownMenuItem& item : items)
            if (item.kind != ShownMenuItem::Kind::kSeparator)
                titles.push_back(item.title);
    }

    static void Assign(std::vector<ShownMenuItem>& items)
    {
        const Utils<IAcceleratorUtils> accelerators;
        if (!accelerators)
            return;
        accelerators->ResetAccessKeys(static_cast<uint32_t>(items.size()));
        // A key that an earlier item marks already would choose that item alone: the later title gets another.
        std::u32string marked;
        std::vector<bool> keepsOwn;
        for (const ShownMenuItem& item : items) {
            if (item.kind == ShownMenuItem::Kind::kSeparator)
                continue;
            const auto shown = menutitle::Show(item.title);
            char32_t key = shown.accessKey == std::u16string::npos ? 0 : u_toupper(shown.text[shown.accessKey]);
            if (marked.find(key) != std::u32string::npos)
                key = 0;
            else if (key != 0)
                marked += key;
            keepsOwn.push_back(key != 0);
            accelerators->AddAccessKeyName(ZqString::Literal(shown.text), key, key != 0);
        }
        accelerators->AssignAccessKeys();
        auto keeps = keepsOwn.begin();
        for (ShownMenuItem& item : items) {
            if (item.kind == ShownMenuItem::Kind::kSeparator)
                continue;
            const auto shown = menutitle::Show(item.title);
            if (!*keeps++)
                item.title = WithAccessKey(shown.text, accelerators->GetAccessKey(ZqString::Literal(shown.text)));
        }
    }

    static constexpr std::size_t kMostRemembered = 256;
    std::unordered_map<std::u16string, std::vector<std::u16string>> assigned_;
};

constexpr ImplementationOf<IStartupShutdownService> kAccessKeysOnMenusImpl{"AccessKeysOnMenus"};

} // namespace

REGISTER_IMPLEMENTATION(AccessKeysOnMenus, kAccessKeysOnMenusImpl);
const BossClass kAccessKeysOnMenusBoss{IdFromName<ClassID>("AccessKeysOnMenusBoss"),
                                       {kAccessKeysOnMenusImpl, Provides<kLazyStartupShutdownService>()}};
