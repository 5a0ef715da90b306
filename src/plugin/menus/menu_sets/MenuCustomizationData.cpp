/*
 * Keeps a menu set: its name, its preset and modified flags, and four lists of hidden and coloured
 * submenus and menu items, submenus known by path and items by action ID. One template serves both
 * the workspace's set and the dialog's copy. Single edits mark the set as modified, while the
 * calls that set or clear whole lists leave the flag alone and announce nothing, so their callers
 * finish with SetCurrentMenuSetInfo or SetModified. Sets go to disk as XML and come back through a
 * separate reader object, whose lists are taken over once the parse has succeeded; ReadWrite
 * stores the same state in a binary stream.
 */
#include "plugin/menus/menu_sets/MenuCustomizationData.h"

#include "plugin/menus/menu_sets/api/IMenuCustomizationDialogData.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/services/ISettingsFileTracker.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/streams/StreamUtil.h"
#include "hostlib/xml/SAXServices.h"
#include "hostlib/xml/XMLWriter.h"
#include "plugin/menus/menu_sets/api/MenuSetSAXHandler.h"
#include "plugin/menus/menu_sets/api/UICustomizationUtils.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr ImplementationOf<IMenuCustomizationData> kMenuCustomizationDataImpl{53790};
/// A set that a file is read into before it replaces the one asked to load it.
constexpr auto kMenuSetReaderBoss = IdFromName<ClassID>("MenuSetReaderBoss");

// The key is translated first and the marker ^1 replaced in the resulting text, because the marker
// is part of the translation.
ZqString DefaultMenuSetName()
{
    ZqString name = ZqString::Key("AppnameDefaultMenuSet").Translated();
    // The product's name is no key: it reads the same in every language.
    name.ReplaceAll(ZqString::Literal("^1"), ZqString::Literal(WLocaleSetting::GetLocale().GetProductFileSystemName()));
    return name;
}

// Removes the first match and reports whether there was one. One is enough for entries made by the
// single edits, which keep one entry to a path or action; the calls that take whole lists copy
// what they are given and do not look for duplicates.
template <class Entry, class Matches>
bool EraseFirst(std::vector<Entry>& entries, Matches matches)
{
    const auto found = std::ranges::find_if(entries, matches);
    if (found == entries.end())
        return false;
    entries.erase(found);
    return true;
}

// Writes an element without children whose content is in its value attribute.
void WriteLeaf(XMLWriter& writer, std::string_view name, std::string_view value)
{
    writer.BeginElement(name);
    writer.Attribute("value", value);
    writer.EndElement();
}

// The number identifies the action and is written in hexadecimal: action 91229 becomes 0x1645d.
// Sixteen characters are ample for the prefix, eight digits and the closing null.
void WriteActionID(XMLWriter& writer, ActionID action)
{
    writer.BeginElement("action-id");
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%x", unsigned(action));
    writer.Attribute("value", std::string_view(hex));
    // The name only helps a person reading the file.
    if (const auto* application = ApplicationMenus::Current(); application && application->actions.IsRegistered(action))
        writer.Attribute("name", application->actions.GetArea(action) + ":"
                                     + ZqString::Literal(application->actions.GetName(action)).GetUTF8String());
    writer.EndElement();
}

// Written as a signed number, so a value with the top bit set comes out negative: 0xffffffff is
// written as -1.
void WriteColor(XMLWriter& writer, std::uint32_t color)
{
    WriteLeaf(writer, "color-index", std::to_string(std::int32_t(color)));
}

} // namespace

REGISTER_IMPLEMENTATION(MenuCustomizationData, kMenuCustomizationDataImpl);
// Puts a set on the session workspace; it is the one the rest of the application works with.
const AddIn kMenuSetOnWorkspace{kSessionWorkspaceBoss, {kMenuCustomizationDataImpl}};
// Holds nothing but a set, and is created anew for each reading in ReadMenuSetFromStream.
const BossClass kMenuSetReader{kMenuSetReaderBoss, {kMenuCustomizationDataImpl}};

// A new set is the default set: both names are equal and the lists are empty. defaultName_ is
// copied from name_, so name_ has to be declared before it in the class, as members are
// initialised in the order of declaration.
template <class Interface>
BasicMenuCustomizationData<Interface>::BasicMenuCustomizationData(IZqUnknown* boss)
    : CZqUnknown<Interface>(boss)
    , name_(DefaultMenuSetName())
    , defaultName_(name_)
{
}

// Tells observers that the name, the preset flag or the modified flag may have changed. The
// message carries no details; they have to read the set.
template <class Interface>
void BasicMenuCustomizationData<Interface>::Announce() const
{
    BroadcastChange(this, kMenuSetChangedMessage, kMenuSetProtocol);
}

// Gives the set its name and flags, after reading its file if asked to. False means the file could
// not be loaded, and then the name and flags passed in are not taken over.
template <class Interface>
bool BasicMenuCustomizationData<Interface>::SetCurrentMenuSetInfo(const ZqString& name, bool modified, bool preset,
                                                                  bool loadFromFile)
{
    this->PreDirty();
    // A key would show as itself once the language changes; the caller has to give the text.
    ASSERT_MSG(!name.IsTranslatable() || name.IsEmpty(),
               "Menu set name passed to MenuCustomizationData::SetCurrentMenuSetInfo should be translated");
    // Loading comes first because it can fail, and because it sets a name and flags of its own
    // that the lines below must replace.
    if (loadFromFile && !LoadFromFile(name, preset))
        return false;
    // The name asked for wins over one found in the file, so a set goes by the name under which it
    // was looked up.
    name_ = name;
    preset_ = preset;
    SetModified(modified);
    // SetModified is silent when the flag stays the same, so a new name alone would go unnoticed
    // without this call. When the flag does change, observers hear twice, the second time with
    // everything in place.
    Announce();
    return true;
}

// Announces only a real change of the flag. Of several edits in a row the first is announced and
// the rest are not, so an observer cannot count on a message for every hidden or coloured entry.
template <class Interface>
void BasicMenuCustomizationData<Interface>::SetModified(bool modified)
{
    if (modified_ == modified)
        return;
    this->PreDirty();
    modified_ = modified;
    Announce();
}

// Hiding a path that is already hidden does nothing: the list keeps one entry for it and the set
// does not become modified.
template <class Interface>
void BasicMenuCustomizationData<Interface>::HideSubMenu(const ZqString& path)
{
    if (IsSubMenuHidden(path))
        return;
    this->PreDirty();
    hiddenSubMenus_.push_back(path);
    SetModified(true);
}

// Counterpart of HideSubMenu; a path that is not hidden leaves the set unmodified.
template <class Interface>
void BasicMenuCustomizationData<Interface>::ShowSubMenu(const ZqString& path)
{
    if (!IsSubMenuHidden(path))
        return;
    this->PreDirty();
    EraseFirst(hiddenSubMenus_, [&](const ZqString& hidden) { return hidden == path; });
    SetModified(true);
}

// Looks for the path's own entry. A submenu below a hidden menu is not reported as hidden unless
// it is listed itself.
template <class Interface>
bool BasicMenuCustomizationData<Interface>::IsSubMenuHidden(const ZqString& path) const
{
    return std::ranges::find(hiddenSubMenus_, path) != hiddenSubMenus_.end();
}

// Replaces the whole list without touching the modified flag and without a message, as TakeListsOf
// needs while it loads a set. Given the set's own list, it leaves it as it is.
template <class Interface>
void BasicMenuCustomizationData<Interface>::SetHiddenSubMenus(const std::vector<ZqString>& paths)
{
    this->PreDirty();
    if (&paths != &hiddenSubMenus_)
        hiddenSubMenus_ = paths;
}

template <class Interface>
void BasicMenuCustomizationData<Interface>::ClearHiddenSubMenus()
{
    this->PreDirty();
    hiddenSubMenus_.clear();
}

// Works as HideSubMenu does, with the action ID as the key: one action is hidden at every place
// where it stands in the menus.
template <class Interface>
void BasicMenuCustomizationData<Interface>::HideMenuItem(ActionID action)
{
    if (IsMenuItemHidden(action))
        return;
    this->PreDirty();
    hiddenItems_.push_back(action);
    SetModified(true);
}

template <class Interface>
void BasicMenuCustomizationData<Interface>::ShowMenuItem(ActionID action)
{
    if (!IsMenuItemHidden(action))
        return;
    this->PreDirty();
    EraseFirst(hiddenItems_, [&](ActionID hidden) { return hidden == action; });
    SetModified(true);
}

template <class Interface>
bool BasicMenuCustomizationData<Interface>::IsMenuItemHidden(ActionID action) const
{
    return std::ranges::find(hiddenItems_, action) != hiddenItems_.end();
}

template <class Interface>
void BasicMenuCustomizationData<Interface>::SetHiddenMenuItems(const std::vector<ActionID>& actions)
{
    this->PreDirty();
    if (&actions != &hiddenItems_)
        hiddenItems_ = actions;
}

template <class Interface>
void BasicMenuCustomizationData<Interface>::ClearHiddenMenuItems()
{
    this->PreDirty();
    hiddenItems_.clear();
}

// The old entry is erased before the new one is added, so a path has one colour and a recoloured
// path moves to the end: from A=2, B=3, setting A to 5 gives B=3, A=5. kNoMenuColor just erases.
// The set counts as modified even if the colour was the same before.
template <class Interface>
void BasicMenuCustomizationData<Interface>::SetSubMenuColor(const ZqString& path, std::uint32_t color)
{
    this->PreDirty();
    EraseFirst(colouredSubMenus_, [&](const ColouredSubMenu& entry) { return entry.path == path; });
    if (color != kNoMenuColor) {
        ASSERT_MSG(color <= kLastMenuColor, "MenuCustomizationData::SetSubMenuColor got bogus color index");
        colouredSubMenus_.push_back({path, color});
    }
    SetModified(true);
}

// A path without an entry has kNoMenuColor; that value is not stored by SetSubMenuColor, so no
// entry and no colour mean the same.
template <class Interface>
std::uint32_t BasicMenuCustomizationData<Interface>::GetSubMenuColor(const ZqString& path) const
{
    const auto found = std::ranges::find(colouredSubMenus_, path, &ColouredSubMenu::path);
    return found == colouredSubMenus_.end() ? kNoMenuColor : found->color;
}

template <class Interface>
void BasicMenuCustomizationData<Interface>::SetSubMenuColors(const std::vector<ColouredSubMenu>& colors)
{
    this->PreDirty();
    if (&colors != &colouredSubMenus_)
        colouredSubMenus_ = colors;
}

template <class Interface>
void BasicMenuCustomizationData<Interface>::ClearSubMenuColors()
{
    this->PreDirty();
    colouredSubMenus_.clear();
}

// Follows the same steps as SetSubMenuColor, with the action ID as the key.
template <class Interface>
void BasicMenuCustomizationData<Interface>::SetMenuActionColor(ActionID action, std::uint32_t color)
{
    this->PreDirty();
    EraseFirst(colouredItems_, [&](const ColouredMenuItem& entry) { return entry.action == action; });
    if (color != kNoMenuColor) {
        ASSERT_MSG(color <= kLastMenuColor, "MenuCustomizationData::SetMenuActionColor got bogus color index");
        colouredItems_.push_back({action, color});
    }
    SetModified(true);
}

template <class Interface>
std::uint32_t BasicMenuCustomizationData<Interface>::GetMenuActionColor(ActionID action) const
{
    const auto found = std::ranges::find(colouredItems_, action, &ColouredMenuItem::action);
    return found == colouredItems_.end() ? kNoMenuColor : found->color;
}

template <class Interface>
void BasicMenuCustomizationData<Interface>::SetMenuActionColors(const std::vector<ColouredMenuItem>& colors)
{
    this->PreDirty();
    if (&colors != &colouredItems_)
        colouredItems_ = colors;
}

template <class Interface>
void BasicMenuCustomizationData<Interface>::ClearMenuActionColors()
{
    this->PreDirty();
    colouredItems_.clear();
}

// Tells whether the set differs from the default menus, which is not the same as being modified: a
// set just loaded from a file can have customizations and no changes.
template <class Interface>
bool BasicMenuCustomizationData<Interface>::HasCustomizations() const
{
    return !hiddenSubMenus_.empty() || !hiddenItems_.empty() || !colouredSubMenus_.empty() || !colouredItems_.empty();
}

// Leaves the name and both flags as they are and sends no message. The dialog therefore calls
// SetCurrentMenuSetInfo straight afterwards when it returns to the default set.
template <class Interface>
void BasicMenuCustomizationData<Interface>::ClearAllCustomizations()
{
    ClearHiddenMenuItems();
    ClearHiddenSubMenus();
    ClearSubMenuColors();
    ClearMenuActionColors();
}

// Writes the set as one menu-set element. Its attributes must be written before the first list
// opens a child element, and each BeginElement needs its EndElement at the same depth. The result
// is true in every case; a failed write shows up later, in WriteTo.
template <class Interface>
bool BasicMenuCustomizationData<Interface>::WriteXMLMenuFile(XMLWriter& writer) const
{
    writer.BeginElement("menu-set");
    writer.Attribute("platform", "win");
    writer.Attribute("file-version", "1");
    writer.Attribute("application-version", "21.4");
    writer.Attribute("build-number", "44");
    writer.Attribute("name", name_.GetUTF8String());
    writer.Attribute("is-preset", preset_ ? "true" : "false");

    // Each of the four lists is left out when empty, so a set without customizations consists of
    // the attributes alone.
    if (!hiddenSubMenus_.empty()) {
        writer.BeginElement("hidden-submenu-list");
        for (const ZqString& path : hiddenSubMenus_) {
            writer.BeginElement("hidden-submenu");
            WriteLeaf(writer, "path", path.GetUTF8String());
            writer.EndElement();
        }
        writer.EndElement();
    }
    if (!hiddenItems_.empty()) {
        writer.BeginElement("hidden-menuitem-list");
        for (const ActionID action : hiddenItems_) {
            writer.BeginElement("hidden-menuitem");
            WriteActionID(writer, action);
            writer.EndElement();
        }
        writer.EndElement();
    }
    if (!colouredSubMenus_.empty()) {
        writer.BeginElement("colored-submenu-list");
        for (const auto& [path, color] : colouredSubMenus_) {
            writer.BeginElement("colored-submenu");
            WriteLeaf(writer, "path", path.GetUTF8String());
            WriteColor(writer, color);
            writer.EndElement();
        }
        writer.EndElement();
    }
    if (!colouredItems_.empty()) {
        writer.BeginElement("colored-menuitem-list");
        for (const auto& [action, color] : colouredItems_) {
            writer.BeginElement("colored-menuitem");
            WriteActionID(writer, action);
            WriteColor(writer, color);
            writer.EndElement();
        }
        writer.EndElement();
    }
    writer.EndElement();
    return true;
}

// Writes the set as a user's file, whatever its preset flag says. The name given chooses the file,
// while the name inside the file is name_; on loading by name, SetCurrentMenuSetInfo puts the
// requested name over it.
template <class Interface>
bool BasicMenuCustomizationData<Interface>::SaveCurrentMenuSetToFile(const ZqString& name) const
{
    // The default set has no file, so its name is refused. To keep changes made to it, the dialog
    // saves them under another name.
    if (name.GetUTF8String().empty() || name.IsEqual(defaultName_, false))
        return false;
    const TyFile file = UICustomizationUtils::GetMenuSetFile(name, false);
    if (file.IsEmpty())
        return false;
    // The folder may not exist before the first save, and the file is written into it.
    FileUtils::CreateFolderIfNeeded(UICustomizationUtils::GetMenuSetFolder(false));

    XMLWriter writer;
    writer.Declaration("1.0");
    WriteXMLMenuFile(writer);
    // Written beside and renamed, so that a failed write keeps the old file and is reported as a failure.
    if (writer.WriteTo(file) != kSuccess) {
        ASSERT_FAIL("MenuCustomizationData::SaveCurrentMenuSetToFile failed to create write stream for file '"
                    + file.GetPath().string() + "'");
        return false;
    }
    // The account's copy of the user's settings follows the set.
    if (const Utils<ISettingsFileTracker> tracker; tracker)
        tracker->FileWritten(file);
    return true;
}

// Reads a whole set from the rest of the stream. Until the parse has succeeded this set is not
// touched, so every early return leaves its name, flags and lists as they were.
template <class Interface>
ErrorCode BasicMenuCustomizationData<Interface>::ReadMenuSetFromStream(IZqStream& stream)
{
    if (!stream.IsReading()) {
        ASSERT_FAIL("s->IsReading()");
        return kFailure;
    }
    // The handler fills this object instead of the set itself; a file that breaks off halfway
    // would otherwise leave some lists new and some old.
    const auto read = CreateObject<IMenuCustomizationData>(kMenuSetReaderBoss);
    if (!read) {
        ASSERT_FAIL("MenuCustomizationData::ReadMenuSetFromStream has no set to read into");
        return kFailure;
    }
    // The parser is given the text in one piece. Whether the stream is still good is asked after
    // this read, so that a failed read is not parsed.
    const std::string bytes(stream.ReadBytes(stream.GetRemaining()));
    MenuSetSAXHandler handler(*read);
    SAXContentHandler* const handlers[] = {&handler};
    if (!stream.IsGood() || SAXServices::Parse(bytes, "menu set", handlers) != kSuccess)
        return handler.IsWrongVersion() ? kSuccess : kMenuSetParseError;

    // Only a whole set replaces this one; the name stays unless the file gave one, and its observers hear of a new one.
    TakeListsOf(*read);
    // The lists are in place before either branch announces anything, so an observer that reads
    // the set then finds the new contents. The last argument is false because the file has already
    // been read; true would start another load.
    if (handler.TookName())
        (void)SetCurrentMenuSetInfo(read->GetCurrentMenuSetName(), false, read->IsPreset(), false);
    else
        SetModified(false);
    return kSuccess;
}

// Copies the fields directly, so no PreDirty call and no message come from here, and modified_ and
// defaultName_ stay as they are. A caller that needs any of these has to see to them itself.
template <class Interface>
void BasicMenuCustomizationData<Interface>::CopyNameAndListsOf(const IMenuCustomizationData& other)
{
    name_ = other.GetCurrentMenuSetName();
    preset_ = other.IsPreset();
    hiddenSubMenus_ = other.GetHiddenSubMenus();
    hiddenItems_ = other.GetHiddenMenuItems();
    colouredSubMenus_ = other.GetSubMenuColors();
    colouredItems_ = other.GetMenuActionColors();
}

// Unlike CopyNameAndListsOf it goes through the setters, which call PreDirty, and it leaves the
// name and the preset flag for the caller to decide.
template <class Interface>
void BasicMenuCustomizationData<Interface>::TakeListsOf(const IMenuCustomizationData& other)
{
    SetHiddenSubMenus(other.GetHiddenSubMenus());
    SetHiddenMenuItems(other.GetHiddenMenuItems());
    SetSubMenuColors(other.GetSubMenuColors());
    SetMenuActionColors(other.GetMenuActionColors());
}

// Finds the file by name and kind and reads it. Every step must succeed, the global error code
// included; an empty file path opens no stream and counts as a failure.
template <class Interface>
bool BasicMenuCustomizationData<Interface>::LoadFromFile(const ZqString& name, bool preset)
{
    const TyFile file = UICustomizationUtils::GetMenuSetFile(name, preset);
    auto stream = file.IsEmpty() ? nullptr : StreamUtil::CreateFileStreamRead(file);
    const bool loaded = stream && stream->IsGood() && ReadMenuSetFromStream(*stream) == kSuccess
                        && ErrorUtils::ZqGetGlobalErrorCode() == kSuccess;
    // The caller learns of the failure from the result. An error code left standing would make the
    // next call here reject a file that was read well.
    if (!loaded)
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    return loaded;
}

// One routine both stores and restores the set, so the two directions cannot drift apart. The
// order of the transfers is the stored format: a changed order or a new field makes sets stored
// earlier unreadable as they stand. The default name is not stored.
template <class Interface>
void BasicMenuCustomizationData<Interface>::ReadWrite(IZqStream& stream)
{
    stream.Xfer(name_, preset_, modified_);
    // All four counts come before the first entry. A set with two hidden submenus and three hidden
    // items stores 2, 3, 0, 0, then the two paths, then the three actions.
    const size_t hiddenSubMenus = stream.XferCount(hiddenSubMenus_.size());
    const size_t hiddenItems = stream.XferCount(hiddenItems_.size());
    const size_t colouredSubMenus = stream.XferCount(colouredSubMenus_.size());
    const size_t colouredItems = stream.XferCount(colouredItems_.size());
    // On reading, the lists are first given as many blank entries as were counted, because the
    // loops below run over existing entries and fill them in place. On writing they must stay as
    // they are.
    if (stream.IsReading()) {
        hiddenSubMenus_.assign(hiddenSubMenus, {});
        hiddenItems_.assign(hiddenItems, {});
        colouredSubMenus_.assign(colouredSubMenus, {});
        colouredItems_.assign(colouredItems, {});
    }
    for (ZqString& path : hiddenSubMenus_)
        stream.Xfer(path);
    for (ActionID& action : hiddenItems_)
        stream.Xfer(action);
    for (auto& [path, color] : colouredSubMenus_)
        stream.Xfer(path, color);
    for (auto& [action, color] : colouredItems_)
        stream.Xfer(action, color);
}

// After every definition, so that each is instantiated.
template class BasicMenuCustomizationData<IMenuCustomizationData>;
// Gives the dialog's copy the same code under its own interface. The member definitions are in
// this source file, so a further interface needs a line of its own here.
template class BasicMenuCustomizationData<IMenuCustomizationDialogData>;
