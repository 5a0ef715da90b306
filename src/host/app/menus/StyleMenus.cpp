/*
 * Registers two actions, puts both on the Type menu and takes them away again on destruction. Each
 * action looks up its target workspace afresh when performed and again when its enabled state is
 * updated, so it follows whichever document is in front at that moment. The look comes from the
 * text selection, while the workspace's own list supplies the style to redefine.
 */
#include "host/app/menus/StyleMenus.h"

#include "host/documents/StyleLists.h"
#include "hostlib/document/ITextStyleUtils.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"

namespace {

constexpr char kTypeMenu[] = "Main:&Type";
constexpr char kArea[] = "Type";
constexpr double kNewStylePosition = 900;
constexpr double kRedefineStylePosition = 910;

/// The workspace of the document in front, or the session's.
UIDRef TargetWorkspace()
{
    const Utils<FrontDocumentUtils> front;
    // A missing utility leaves document null, so it falls through to the session's workspace just
    // as having no document does.
    if (const IZqUnknown* document = front ? front->GetFrontDocument() : nullptr)
        return StyleLists::WorkspaceOfDocument(::GetDataBase(document));
    return GetUIDRef(FromWorkspace<IPreferenceWorkspace>().get());
}

TextStyle SelectedLook()
{
    const Utils<ITextStyleUtils> text;
    const auto look = text ? text->GetSelectedTextStyle() : std::nullopt;
    return look.value_or(TextStyle{});
}

UID NewestParagraphStyle(const UIDRef& workspace)
{
    const InterfacePtr<IStyleLists> lists(workspace);
    const auto styles = lists ? lists->GetStyles(StyleEntry::Kind::kParagraph) : std::vector<UID>{};
    // Newest means last in the list, which relies on GetStyles giving the styles in order of
    // creation. An empty list, or a workspace without IStyleLists, gives kInvalidUID, and that
    // value is what disables the Redefine item.
    return styles.empty() ? kInvalidUID : styles.back();
}

} // namespace

StyleMenus::StyleMenus(ApplicationMenus& application)
    : MenuGroup(application)
{
    application_.actions.AddAction({
        .id = kNewParagraphStyleAction,
        .name = u"New &Paragraph Style",
        .perform =
            [] {
                const UIDRef workspace = TargetWorkspace();
                const StyleEntry entry{StyleEntry::Kind::kParagraph,
                                       StyleLists::NextStyleName(workspace, StyleEntry::Kind::kParagraph),
                                       SelectedLook()};
                (void)StyleLists::NewStyle(workspace, entry);
            },
        .update = [](ActionState& state) { state.enabled = static_cast<bool>(TargetWorkspace()); },
        .area = kArea,
    });
    application_.actions.AddAction({
        .id = kRedefineParagraphStyleAction,
        .name = u"&Redefine Paragraph Style",
        .perform =
            [] {
                // Fetched once, so that the style looked up and the style redefined belong to the
                // same workspace.
                const UIDRef workspace = TargetWorkspace();
                StyleLists::RedefineStyle(workspace, NewestParagraphStyle(workspace), SelectedLook());
            },
        .update = [](ActionState& state) { state.enabled = NewestParagraphStyle(TargetWorkspace()) != kInvalidUID; },
        .area = kArea,
    });
    application_.menus.AddMenuItem(kNewParagraphStyleAction, kTypeMenu, kNewStylePosition);
    application_.menus.AddMenuItem(kRedefineParagraphStyleAction, kTypeMenu, kRedefineStylePosition);
}

StyleMenus::~StyleMenus()
{
    // An action added in the constructor needs its id in this list too.
    RemoveActions({kNewParagraphStyleAction, kRedefineParagraphStyleAction});
}
