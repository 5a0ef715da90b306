#include "plugin/shell/localization/Ty_Lm_Localizer.h"

#include "hostlib/base/DamagedResources.h"
#include "hostlib/localization/ITranslationSwitch.h"
#include "hostlib/localization/StringDBThreadLookup.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "platform/lumo/core/MainThread.h"
#include "plugin/shell/localization/api/FrontisLocalizer.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <stdexcept>

namespace {

/// Set by the host when its own tables are to answer before the dictionary.
constexpr TessarySessionDataStoreKeyType kPreferHostTranslationKey{55};
constexpr std::uintmax_t kLargestDictionary = 16 * 1024 * 1024;

/// The dictionary has no lock of its own; this one serves every localizer.
std::mutex& DictionaryLock()
{
    static std::mutex lock;
    return lock;
}

struct DictionaryOnlyRule {
    std::string_view prefix;
    bool dictionaryOnly;
};

// The first prefix that matches decides.
constexpr DictionaryOnlyRule kDictionaryOnlyRules[] = {
    {"$$$/lumowhatsnewui/WhatsNewButtons", false},
    {"$$$/lumowhatsnewui/WhatsNewView/WhatsNewInBeta=What^}s", false},
    {"$$$/lumowhatsnew", true},
    {"$$$/private/lumowhatsnew", true},
    {"This enables the tallyr-sdk for sending analytics", true},
};

/// A key in parentheses: "($$$/Dialog/Title=Hello)".
bool IsWrapped(std::string_view key)
{
    return key.starts_with("($$$/") && key.ends_with(')');
}

std::u16string FromUTF8(std::string_view text)
{
    return ZqString::Literal(text).GetWideString();
}

/// The text after the first "=", less the closing parenthesis of a wrapped key; else the whole key.
std::u16string DefaultText(std::string_view key, bool wrapped)
{
    const size_t equals = key.find('=');
    if (equals == std::string_view::npos)
        return FromUTF8(key);
    std::string_view text = key.substr(equals + 1);
    if (wrapped && !text.empty())
        text.remove_suffix(1);
    return FromUTF8(text);
}

bool HasExecutionContext()
{
    return GetExecutionContextSession() != nullptr;
}

} // namespace

std::unique_ptr<lumocore::config::Localizer> CreateFrontisLocalizer()
{
    return std::make_unique<Ty_Lm_Localizer>();
}

Ty_Lm_Localizer::Ty_Lm_Localizer()
{
    CreateDictionary(dictionary_);
}

Ty_Lm_Localizer::~Ty_Lm_Localizer()
{
    const std::lock_guard lock(DictionaryLock());
    DeleteDictionary(dictionary_);
}

bool Ty_Lm_Localizer::IsDictionaryOnlyKey(std::string_view key)
{
    for (const auto& rule : kDictionaryOnlyRules)
        if (key.starts_with(rule.prefix))
            return rule.dictionaryOnly;
    return false;
}

std::optional<std::u16string> Ty_Lm_Localizer::LookupWithoutContext(std::string_view key)
{
    ZqString text = "Error";
    text.SetKey(ZqString::Key(key));
    if (auto found = StringDBThreadLookup::Retrieve(text))
        return found->GetWideString();
    return std::nullopt;
}

std::u16string Ty_Lm_Localizer::Localize(std::string_view key) const
{
    // Noted before anything else, so that the default text loses the parenthesis on every path.
    const bool wrapped = IsWrapped(key);
    if (!HasExecutionContext())
        return LookupWithoutContext(key).value_or(DefaultText(key, wrapped));

    const bool dictionaryOnly = IsDictionaryOnlyKey(key);
    const bool preferHost = GetSessionShortValue(kPreferHostTranslationKey, 0) != 0;
    if (dictionaryOnly || !preferHost) {
        const std::string dictionaryKey(wrapped ? key.substr(1, key.size() - 2) : key);
        if (auto text = FromDictionary(dictionaryKey, dictionaryOnly))
            return std::move(*text);
    }
    return FromHost(key, wrapped);
}

std::optional<std::u16string> Ty_Lm_Localizer::FromDictionary(const std::string& key, bool dictionaryOnly) const
{
    const std::lock_guard lock(DictionaryLock());
    if (!IsDictionaryValid(dictionary_) || (!dictionaryOnly && !DictionaryHasKey(dictionary_, key.c_str())))
        return std::nullopt;
    LocalizedStringHandle value;
    LookupLocalizedString(dictionary_, value, key.c_str(), nullptr);
    std::u16string text(GetLocalizedStringUTF16Size(value), u'\0');
    CopyLocalizedStringToUTF16(value, text.data(), static_cast<uint32_t>(text.size()), true);
    DeleteLocalizedStringHandle(value);
    text.pop_back();
    return text;
}

std::u16string Ty_Lm_Localizer::FromHost(std::string_view key, bool wrapped)
{
    // Only the main thread may use the host's translation; the others have a lookup of their own.
    if (!lumocore::threads::CurrentThreadIsMainThread())
        return LookupWithoutContext(key).value_or(DefaultText(key, wrapped));
    ZqString text;
    text.SetKey(ZqString::Key(key));
    bool translated = false;
    {
        const ScopedTranslationSwitchOff switchOff;
        translated = text.Translate();
    }
    return translated ? text.GetWideString() : DefaultText(key, wrapped);
}

void Ty_Lm_Localizer::LoadDictionary(std::u16string_view path)
{
    const std::filesystem::path where(path);
    std::ifstream file(where, std::ios::binary);
    if (!file.is_open())
        return; // A missing file is skipped without a word.
    // No dictionary comes near this size; reading one that does would hold the start for long. Its keys go to the
    // host, as those of a damaged one do, and their default texts serve.
    std::error_code error;
    if (const auto size = std::filesystem::file_size(where, error); !error && size > kLargestDictionary) {
        DamagedResources::Note(TyFile(where));
        return;
    }
    const std::lock_guard lock(DictionaryLock());
    if (GetDictionaryEntryCount(dictionary_) > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
        throw std::overflow_error("dictionary entry count");
    const bool wasValid = IsDictionaryValid(dictionary_);
    LoadDictionaryFromStream(dictionary_, &file);
    if (wasValid && !IsDictionaryValid(dictionary_))
        DamagedResources::Note(TyFile(where));
}
