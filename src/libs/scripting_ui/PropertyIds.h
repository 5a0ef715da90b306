#pragma once

#include "platform/jq/LiveFlags.h"
#include "platform/jq/String.h"

#include <cstdint>

/// The property ids of the interface library: four-character codes, packed big-endian.
namespace Velt {

inline constexpr std::uint32_t kVeProperty_WinAlert = JqCore::FourCC("alrt");
inline constexpr std::uint32_t kVeProperty_WinCompatibility = JqCore::FourCC("cmpt");
inline constexpr std::uint32_t kVeProperty_WinConfirm = JqCore::FourCC("cnfm");
inline constexpr std::uint32_t kVeProperty_WinCoreVersion = JqCore::FourCC("cver");
inline constexpr std::uint32_t kVeProperty_WinFind = JqCore::FourCC("find");
inline constexpr std::uint32_t kVeProperty_WinUIFrameworkName = JqCore::FourCC("frmw");
inline constexpr std::uint32_t kVeProperty_WinGetLocTxt = JqCore::FourCC("wglt");
inline constexpr std::uint32_t kVeProperty_WinPrompt = JqCore::FourCC("prmt");
inline constexpr std::uint32_t kVeProperty_WinVersion = JqCore::FourCC("vers");
inline constexpr std::uint32_t kVeProperty_Active = JqCore::FourCC("actv");
inline constexpr std::uint32_t kVeProperty_Add = JqCore::FourCC("add ");
inline constexpr std::uint32_t kVeProperty_Alignment = JqCore::FourCC("alin");
inline constexpr std::uint32_t kVeProperty_AlignChildren = JqCore::FourCC("alch");
inline constexpr std::uint32_t kVeProperty_Bounds = JqCore::FourCC("bnds");
inline constexpr std::uint32_t kVeProperty_CancelElement = JqCore::FourCC("cncl");
inline constexpr std::uint32_t kVeProperty_Center = JqCore::FourCC("cntr");
inline constexpr std::uint32_t kVeProperty_Characters = JqCore::FourCC("chrs");
inline constexpr std::uint32_t kVeProperty_Checked = JqCore::FourCC("chkd");
inline constexpr std::uint32_t kVeProperty_Children = JqCore::FourCC("chld");
inline constexpr std::uint32_t kVeProperty_Close = JqCore::FourCC("clos");
inline constexpr std::uint32_t kVeProperty_Columns = JqCore::FourCC("cols");
inline constexpr std::uint32_t kVeProperty_CreationProps = JqCore::FourCC("cprp");
inline constexpr std::uint32_t kVeProperty_DefaultElement = JqCore::FourCC("dflt");
inline constexpr std::uint32_t kVeProperty_Enabled = JqCore::FourCC("enbl");
inline constexpr std::uint32_t kVeProperty_Expanded = JqCore::FourCC("expd");
inline constexpr std::uint32_t kVeProperty_FrameBounds = JqCore::FourCC("fbnd");
inline constexpr std::uint32_t kVeProperty_FrameLocation = JqCore::FourCC("floc");
inline constexpr std::uint32_t kVeProperty_FrameSize = JqCore::FourCC("fsiz");
inline constexpr std::uint32_t kVeProperty_Find = JqCore::FourCC("find");
inline constexpr std::uint32_t kVeProperty_Graphics = JqCore::FourCC("gfx ");
inline constexpr std::uint32_t kVeProperty_HelpTip = JqCore::FourCC("htip");
inline constexpr std::uint32_t kVeProperty_Hide = JqCore::FourCC("hide");
inline constexpr std::uint32_t kVeProperty_Icon = JqCore::FourCC("imag");
inline constexpr std::uint32_t kVeProperty_Image = JqCore::FourCC("imag");
inline constexpr std::uint32_t kVeProperty_Id = JqCore::FourCC("id  ");
inline constexpr std::uint32_t kVeProperty_Index = JqCore::FourCC("indx");
inline constexpr std::uint32_t kVeProperty_Indent = JqCore::FourCC("idnt");
inline constexpr std::uint32_t kVeProperty_InvokePlayerFunction = JqCore::FourCC("ivpf");
inline constexpr std::uint32_t kVeProperty_Items = JqCore::FourCC("itms");
inline constexpr std::uint32_t kVeProperty_ItemSize = JqCore::FourCC("itsz");
inline constexpr std::uint32_t kVeProperty_JumpDelta = JqCore::FourCC("jmpd");
inline constexpr std::uint32_t kVeProperty_Justify = JqCore::FourCC("jsfy");
inline constexpr std::uint32_t kVeProperty_Layout = JqCore::FourCC("laot");
inline constexpr std::uint32_t kVeProperty_loadMovie = JqCore::FourCC("ldmv");
inline constexpr std::uint32_t kVeProperty_Location = JqCore::FourCC("locn");
inline constexpr std::uint32_t kVeProperty_Margins = JqCore::FourCC("mrgn");
inline constexpr std::uint32_t kVeProperty_Maximized = JqCore::FourCC("mxmz");
inline constexpr std::uint32_t kVeProperty_MaximumSize = JqCore::FourCC("mxsz");
inline constexpr std::uint32_t kVeProperty_MaxValue = JqCore::FourCC("mxvl");
inline constexpr std::uint32_t kVeProperty_Minimized = JqCore::FourCC("mnmz");
inline constexpr std::uint32_t kVeProperty_MinimumSize = JqCore::FourCC("mnsz");
inline constexpr std::uint32_t kVeProperty_MinValue = JqCore::FourCC("mnvl");
inline constexpr std::uint32_t kVeProperty_Notify = JqCore::FourCC("ntfy");
inline constexpr std::uint32_t kVeProperty_Orientation = JqCore::FourCC("ornt");
inline constexpr std::uint32_t kVeProperty_Parent = JqCore::FourCC("prnt");
inline constexpr std::uint32_t kVeProperty_playMovie = JqCore::FourCC("play");
inline constexpr std::uint32_t kVeProperty_PreferredSize = JqCore::FourCC("psiz");
inline constexpr std::uint32_t kVeProperty_Remove = JqCore::FourCC("remv");
inline constexpr std::uint32_t kVeProperty_RemoveAll = JqCore::FourCC("rmal");
inline constexpr std::uint32_t kVeProperty_RevealItem = JqCore::FourCC("rvli");
inline constexpr std::uint32_t kVeProperty_Resize = JqCore::FourCC("resz");
inline constexpr std::uint32_t kVeProperty_Selected = JqCore::FourCC("sltd");
inline constexpr std::uint32_t kVeProperty_Selection = JqCore::FourCC("slct");
inline constexpr std::uint32_t kVeProperty_SeparatorAfter = JqCore::FourCC("sepa");
inline constexpr std::uint32_t kVeProperty_SeparatorBefore = JqCore::FourCC("sepb");
inline constexpr std::uint32_t kVeProperty_ShortcutKey = JqCore::FourCC("shky");
inline constexpr std::uint32_t kVeProperty_Show = JqCore::FourCC("show");
inline constexpr std::uint32_t kVeProperty_Size = JqCore::FourCC("size");
inline constexpr std::uint32_t kVeProperty_Spacing = JqCore::FourCC("spcg");
inline constexpr std::uint32_t kVeProperty_StepDelta = JqCore::FourCC("stpd");
inline constexpr std::uint32_t kVeProperty_SubItems = JqCore::FourCC("subi");
inline constexpr std::uint32_t kVeProperty_stopMovie = JqCore::FourCC("spmv");
inline constexpr std::uint32_t kVeProperty_Text = JqCore::FourCC("text");
inline constexpr std::uint32_t kVeProperty_TextSelection = JqCore::FourCC("tslc");
inline constexpr std::uint32_t kVeProperty_Title = JqCore::FourCC("titl");
inline constexpr std::uint32_t kVeProperty_TitleLayout = JqCore::FourCC("ttll");
inline constexpr std::uint32_t kVeProperty_ToSource = JqCore::FourCC("2src");
inline constexpr std::uint32_t kVeProperty_ToString = JqCore::FourCC("2str");
inline constexpr std::uint32_t kVeProperty_Type = JqCore::FourCC("type");
inline constexpr std::uint32_t kVeProperty_Value = JqCore::FourCC("valu");
inline constexpr std::uint32_t kVeProperty_ValueOf = JqCore::FourCC("vlof");
inline constexpr std::uint32_t kVeProperty_Visible = JqCore::FourCC("vsbl");
inline constexpr std::uint32_t kVeProperty_Window = JqCore::FourCC("wind");
inline constexpr std::uint32_t kVeProperty_WindowBounds = JqCore::FourCC("wndb");
inline constexpr std::uint32_t kVeProperty_AddNamedChild = JqCore::FourCC("adnm");
inline constexpr std::uint32_t kVeProperty_Name = JqCore::FourCC("name");
inline constexpr std::uint32_t kVeProperty_RemoveNamedChild = JqCore::FourCC("rmnm");

/// The symbolic name of a property id, "kVeProperty_Text" say, or empty text for an id of no property.
[[nodiscard]] JqCore::String propertyIdName(std::uint32_t id);

} // namespace Velt
