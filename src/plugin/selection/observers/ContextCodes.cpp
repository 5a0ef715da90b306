#include "plugin/selection/observers/ContextCodes.h"

#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/object_model/Utils.h"
#include "plugin/generative/api/IZekGenAIUtils.h"

namespace {

constexpr int32_t kNoContext = 0;
constexpr int32_t kNoView = 1;
constexpr int32_t kPlainSelection = 2;
constexpr int32_t kSeveralObjects = 39;

int32_t ClassifyFirstChild(const ContextItemFacts& item)
{
    return item.hasChildren && item.firstChildIsFrame ? 5 : 6;
}

/// A frame that holds a graphic.
int32_t ClassifyGraphicFrame(const ContextItemFacts& item)
{
    if (item.holdsPlacedGraphic)
        return 3;
    if (!item.hasOwnContent)
        return ClassifyFirstChild(item);
    return item.generatedImage ? 7 : 4;
}

/// A frame that holds text.
int32_t ClassifyTextFrame(const ContextItemFacts& item)
{
    if (item.threaded)
        return 9;
    return item.canBeGenerated ? 10 : 8;
}

/// 26 for plain text, 30 when its formatting is not the default.
int32_t PlainText(const ContextTextFacts& text)
{
    return !text.formattingIsDefault || *text.formattingIsDefault ? 26 : 30;
}

} // namespace

int32_t ClassifyContextKind(int32_t kind, bool kindEightAlternate, bool kindNineMarked)
{
    switch (kind) {
    case 0:
        return 18;
    case 1:
        return 17;
    case 2:
    case 3:
        return 12;
    case 4:
    case 5:
        return 13;
    case 6:
        return 14;
    case 7:
        return 15;
    case 8:
        return kindEightAlternate ? 19 : 20;
    case 9:
        return kindNineMarked ? 16 : 11;
    default:
        return 11;
    }
}

int32_t ClassifyContextItem(const ContextItemFacts& item, ContextSelectionFacts::Tool tool)
{
    using Tool = ContextSelectionFacts::Tool;
    if (item.stackingItem)
        return item.canMoveForwardAndBack ? 41 : 40;
    if (tool == Tool::kGenerative)
        return 18;
    if (item.guide)
        return 21;
    if (item.graphicFrame)
        return ClassifyGraphicFrame(item);
    if (item.textFrame)
        return ClassifyTextFrame(item);
    if (tool == Tool::kContentEdit)
        return 18;
    if (item.localeDependent)
        return item.alternateLocaleKind ? 25 : 24;
    if (item.firstChildContainer)
        return ClassifyFirstChild(item);
    if (item.kind)
        return ClassifyContextKind(*item.kind, item.kindEightAlternate, item.kindNineMarked);
    if (item.inParent)
        return item.parentKind ? ClassifyContextKind(*item.parentKind, false, false) : 23;
    return item.plainFrame ? 22 : kPlainSelection;
}

int32_t ClassifyContextText(const ContextTextFacts& text)
{
    if (!text.hasTextInterface)
        return kNoContext;
    if (!text.hasModel)
        return 27;
    if (text.objectSelection) {
        if (text.fontIsMissing || text.inTableCell)
            return 28;
        if (text.anchoredObject)
            return 29;
        return !text.formattingIsDefault || *text.formattingIsDefault ? 27 : 30;
    }
    const int64_t length = int64_t{text.end} - text.start;
    if (length < 1)
        return kNoContext;
    if (text.hyperlink)
        return 31;
    if (length == 1) {
        if (text.singleSpecialCharacter)
            return 32;
        return text.singleFootnote ? 33 : PlainText(text);
    }
    if (!text.hasFoundChanges) {
        if (text.fontIsMissing || text.inTableCell)
            return 35;
        return text.anchoredObject ? 29 : 26;
    }
    return *text.hasFoundChanges ? 34 : PlainText(text);
}

int32_t ClassifyContext(const ContextSelectionFacts& selection)
{
    if (!selection.hasSelectionManager)
        return kNoContext;
    if (selection.storyText)
        return ClassifyContextText(*selection.storyText);
    if (!selection.hasView)
        return kNoView;
    if (!selection.items.IsEmpty()) {
        if (selection.items.Length() != 1)
            return kSeveralObjects;
        const ContextItemFacts plain;
        return ClassifyContextItem(selection.itemFacts.empty() ? plain : selection.itemFacts.front(), selection.tool);
    }
    if (selection.noteText)
        return ClassifyContextText(*selection.noteText);
    if (selection.tableRange) {
        if (!selection.tableRange->spansCells)
            return kNoContext;
        return selection.tableRange->headingCells ? 37 : 38;
    }
    if (selection.otherSelection)
        return 44;
    return selection.hasSecondObject ? kPlainSelection : kNoContext;
}

ContextItemFacts ItemFactsFromDocument(const UIDRef& item)
{
    ContextItemFacts facts;
    if (const InterfacePtr<IFrameContent> content{item}) {
        switch (content->GetKind()) {
        case IFrameContent::Kind::kPicture:
            if (const Utils<IZekGenAIUtils> generative; generative)
                facts.generatedImage = generative->IsGenAIPageItem(item);
            [[fallthrough]];
        case IFrameContent::Kind::kEmpty:
            // A frame's picture is its own content, not a placed child; an empty frame is ready to take one.
            facts.graphicFrame = true;
            break;
        case IFrameContent::Kind::kText:
            // A frame of text answers the text-frame test, whose code is the one that the context bar offers a text
            // frame's formatting for.
            facts.localeDependent = true;
            break;
        }
        return facts;
    }
    const InterfacePtr<IPageItemHierarchy> hierarchy{item};
    if (!hierarchy || hierarchy->GetChildCount() == 0)
        return facts;
    facts.firstChildContainer = true;
    facts.hasChildren = true;
    const UIDRef firstChild(item.GetDataBase(), hierarchy->GetChildUID(0));
    // The first child is asked the same plain-frame question as an item selected on its own: a frame here always
    // holds a picture, text or nothing yet, and so is a graphic or a text frame, never a plain one. A group of frames
    // is therefore a selection of a kind of its own, which the context bar offers the properties of.
    facts.firstChildIsFrame = ItemFactsFromDocument(firstChild).plainFrame;
    return facts;
}
