#pragma once

#include "hostlib/database/UIDList.h"

#include <cstdint>
#include <optional>
#include <vector>

// The context code that tells the floating context bar what kind of selection the layout view holds: 0 to 44, one
// for each kind. What each code shows is the bar's affair; here is only how a selection maps to one.

/// What the classification asks about one selected page item.
struct ContextItemFacts {
    /// Stacking order is the question, and the item can go both further forward and further back.
    bool stackingItem = false;
    bool canMoveForwardAndBack = false;
    bool guide = false;

    /// A frame that holds a graphic: classification A.
    bool graphicFrame = false;
    /// Its first child is a placed graphic.
    bool holdsPlacedGraphic = false;
    /// It has content of its own; without, it goes by its first child.
    bool hasOwnContent = true;
    /// It shows an image that the generative service made.
    bool generatedImage = false;

    /// A frame that holds text: classification B.
    bool textFrame = false;
    bool threaded = false;
    bool canBeGenerated = false;

    bool localeDependent = false;
    /// The locale item's first child counts as the alternate kind.
    bool alternateLocaleKind = false;

    /// A container that goes by its first child.
    bool firstChildContainer = false;
    bool hasChildren = false;
    /// Its first child is a plain frame.
    bool firstChildIsFrame = false;

    /// An item of a kind of its own, and which (0 to 9).
    std::optional<int32_t> kind;
    /// Kind 8 only: the item's sub-kind applies and the view's option is off.
    bool kindEightAlternate = false;
    /// Kind 9 only: one of its entries has the marked property.
    bool kindNineMarked = false;

    /// It stands inside a parent that the parent rule applies to.
    bool inParent = false;
    /// The parent exists and is itself of a kind.
    std::optional<int32_t> parentKind;

    /// A plain frame with nothing special about it.
    bool plainFrame = false;
};

/// What the classification asks about a text selection.
struct ContextTextFacts {
    bool hasTextInterface = false;
    bool hasModel = false;
    int32_t start = 0;
    int32_t end = 0;
    /// The suite's own flag: the selection is an object in the text, not a run of characters.
    bool objectSelection = false;
    /// The object at the start is a table or an anchored graphic (classes 591 and 46694).
    bool inTableCell = false;
    bool anchoredObject = false;
    bool fontIsMissing = false;
    /// Absent: no formatting suite answered.
    std::optional<bool> formattingIsDefault;
    bool hyperlink = false;
    bool singleSpecialCharacter = false;
    bool singleFootnote = false;
    /// Absent: the suite of found changes is not enabled.
    std::optional<bool> hasFoundChanges;
};

/// What the classification asks about the selection of the current view.
struct ContextSelectionFacts {
    enum class Tool { kOther, kGenerative, kContentEdit };

    bool hasSelectionManager = true;
    bool hasView = true;
    /// The view has the second object of the context (a placed-content session).
    bool hasSecondObject = false;
    Tool tool = Tool::kOther;
    /// The text selections of the two text kinds, when one holds text.
    std::optional<ContextTextFacts> storyText;
    std::optional<ContextTextFacts> noteText;
    /// The selected page items and what is asked about each.
    UIDList items;
    std::vector<ContextItemFacts> itemFacts;
    /// A range of table cells.
    struct TableRange {
        /// Its bounds enclose at least one cell.
        bool spansCells = false;
        bool headingCells = false;
    };
    std::optional<TableRange> tableRange;
    bool otherSelection = false;
};

/// The code of the selection. Text of the story kind wins over page items selected at the same time.
[[nodiscard]] int32_t ClassifyContext(const ContextSelectionFacts& selection);
[[nodiscard]] int32_t ClassifyContextItem(const ContextItemFacts& item, ContextSelectionFacts::Tool tool);
[[nodiscard]] int32_t ClassifyContextText(const ContextTextFacts& text);
/// The code of an item of a kind of its own.
[[nodiscard]] int32_t ClassifyContextKind(int32_t kind, bool kindEightAlternate, bool kindNineMarked);

/// What the document says of one of its page items: a frame by what it holds, a group by its first child.
[[nodiscard]] ContextItemFacts ItemFactsFromDocument(const UIDRef& item);
