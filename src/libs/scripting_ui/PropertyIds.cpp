#include "libs/scripting_ui/PropertyIds.h"

#include <utility>

namespace Velt {

namespace {

constexpr std::pair<std::uint32_t, const char*> kNames[] = {
    {kVeProperty_WinAlert, "kVeProperty_WinAlert"},
    {kVeProperty_WinCompatibility, "kVeProperty_WinCompatibility"},
    {kVeProperty_WinConfirm, "kVeProperty_WinConfirm"},
    {kVeProperty_WinCoreVersion, "kVeProperty_WinCoreVersion"},
    {kVeProperty_WinFind, "kVeProperty_WinFind"},
    {kVeProperty_WinUIFrameworkName, "kVeProperty_WinUIFrameworkName"},
    {kVeProperty_WinGetLocTxt, "kVeProperty_WinGetLocTxt"},
    {kVeProperty_WinPrompt, "kVeProperty_WinPrompt"},
    {kVeProperty_WinVersion, "kVeProperty_WinVersion"},
    {kVeProperty_Active, "kVeProperty_Active"},
    {kVeProperty_Add, "kVeProperty_Add"},
    {kVeProperty_Alignment, "kVeProperty_Alignment"},
    {kVeProperty_AlignChildren, "kVeProperty_AlignChildren"},
    {kVeProperty_Bounds, "kVeProperty_Bounds"},
    {kVeProperty_CancelElement, "kVeProperty_CancelElement"},
    {kVeProperty_Center, "kVeProperty_Center"},
    {kVeProperty_Characters, "kVeProperty_Characters"},
    {kVeProperty_Checked, "kVeProperty_Checked"},
    {kVeProperty_Children, "kVeProperty_Children"},
    {kVeProperty_Close, "kVeProperty_Close"},
    {kVeProperty_Columns, "kVeProperty_Columns"},
    {kVeProperty_CreationProps, "kVeProperty_CreationProps"},
    {kVeProperty_DefaultElement, "kVeProperty_DefaultElement"},
    {kVeProperty_Enabled, "kVeProperty_Enabled"},
    {kVeProperty_Expanded, "kVeProperty_Expanded"},
    {kVeProperty_FrameBounds, "kVeProperty_FrameBounds"},
    {kVeProperty_FrameLocation, "kVeProperty_FrameLocation"},
    {kVeProperty_FrameSize, "kVeProperty_FrameSize"},
    {kVeProperty_Find, "kVeProperty_Find"},
    {kVeProperty_Graphics, "kVeProperty_Graphics"},
    {kVeProperty_HelpTip, "kVeProperty_HelpTip"},
    {kVeProperty_Hide, "kVeProperty_Hide"},
    {kVeProperty_Icon, "kVeProperty_Icon"},
    {kVeProperty_Image, "kVeProperty_Image"},
    {kVeProperty_Id, "kVeProperty_Id"},
    {kVeProperty_Index, "kVeProperty_Index"},
    {kVeProperty_Indent, "kVeProperty_Indent"},
    {kVeProperty_InvokePlayerFunction, "kVeProperty_InvokePlayerFunction"},
    {kVeProperty_Items, "kVeProperty_Items"},
    {kVeProperty_ItemSize, "kVeProperty_ItemSize"},
    {kVeProperty_JumpDelta, "kVeProperty_JumpDelta"},
    {kVeProperty_Justify, "kVeProperty_Justify"},
    {kVeProperty_Layout, "kVeProperty_Layout"},
    {kVeProperty_loadMovie, "kVeProperty_loadMovie"},
    {kVeProperty_Location, "kVeProperty_Location"},
    {kVeProperty_Margins, "kVeProperty_Margins"},
    {kVeProperty_Maximized, "kVeProperty_Maximized"},
    {kVeProperty_MaximumSize, "kVeProperty_MaximumSize"},
    {kVeProperty_MaxValue, "kVeProperty_MaxValue"},
    {kVeProperty_Minimized, "kVeProperty_Minimized"},
    {kVeProperty_MinimumSize, "kVeProperty_MinimumSize"},
    {kVeProperty_MinValue, "kVeProperty_MinValue"},
    {kVeProperty_Notify, "kVeProperty_Notify"},
    {kVeProperty_Orientation, "kVeProperty_Orientation"},
    {kVeProperty_Parent, "kVeProperty_Parent"},
    {kVeProperty_playMovie, "kVeProperty_playMovie"},
    {kVeProperty_PreferredSize, "kVeProperty_PreferredSize"},
    {kVeProperty_Remove, "kVeProperty_Remove"},
    {kVeProperty_RemoveAll, "kVeProperty_RemoveAll"},
    {kVeProperty_RevealItem, "kVeProperty_RevealItem"},
    {kVeProperty_Resize, "kVeProperty_Resize"},
    {kVeProperty_Selected, "kVeProperty_Selected"},
    {kVeProperty_Selection, "kVeProperty_Selection"},
    {kVeProperty_SeparatorAfter, "kVeProperty_SeparatorAfter"},
    {kVeProperty_SeparatorBefore, "kVeProperty_SeparatorBefore"},
    {kVeProperty_ShortcutKey, "kVeProperty_ShortcutKey"},
    {kVeProperty_Show, "kVeProperty_Show"},
    {kVeProperty_Size, "kVeProperty_Size"},
    {kVeProperty_Spacing, "kVeProperty_Spacing"},
    {kVeProperty_StepDelta, "kVeProperty_StepDelta"},
    {kVeProperty_SubItems, "kVeProperty_SubItems"},
    {kVeProperty_stopMovie, "kVeProperty_stopMovie"},
    {kVeProperty_Text, "kVeProperty_Text"},
    {kVeProperty_TextSelection, "kVeProperty_TextSelection"},
    {kVeProperty_Title, "kVeProperty_Title"},
    {kVeProperty_TitleLayout, "kVeProperty_TitleLayout"},
    {kVeProperty_ToSource, "kVeProperty_ToSource"},
    {kVeProperty_ToString, "kVeProperty_ToString"},
    {kVeProperty_Type, "kVeProperty_Type"},
    {kVeProperty_Value, "kVeProperty_Value"},
    {kVeProperty_ValueOf, "kVeProperty_ValueOf"},
    {kVeProperty_Visible, "kVeProperty_Visible"},
    {kVeProperty_Window, "kVeProperty_Window"},
    {kVeProperty_WindowBounds, "kVeProperty_WindowBounds"},
    {kVeProperty_AddNamedChild, "kVeProperty_AddNamedChild"},
    {kVeProperty_Name, "kVeProperty_Name"},
    {kVeProperty_RemoveNamedChild, "kVeProperty_RemoveNamedChild"},
};

} // namespace

JqCore::String propertyIdName(std::uint32_t id)
{
    for (const auto& [known, name] : kNames)
        if (known == id)
            return JqCore::String(name);
    return {};
}

} // namespace Velt
