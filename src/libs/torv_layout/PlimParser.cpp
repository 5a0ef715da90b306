/*
 * Reads a layout description by recursive descent and builds a tree of declarations from it. Parse
 * handles the outer "layout { ... }", Node reads one node and calls itself for the children, and
 * Attribute hands each value to a reader that fits its type. All of them draw on one lexer and
 * look at its next token to decide what follows, so each must leave it just behind what it has
 * read. The first fault ends the parse through the lexer's Fail.
 */
#include "libs/torv_layout/PlimDeclaration.h"
#include "libs/torv_layout/TorvExpression.h"

#include <algorithm>
#include <array>
#include <functional>

namespace lumotorvplim {
namespace {

using corvane::any_regular_t;
using corvane::array_t;

// Several words may name one kind: "popup" and "dropdown" give the same node, and so do "text" and
// "static".
struct KindWord {
    std::string_view word;
    PlimNodeKind kind;
};

// The size must follow the list. Too small does not compile, and too large adds entries with an
// empty word and the kind kRow.
constexpr std::array<KindWord, 18> kKinds{{
    {"row", PlimNodeKind::kRow},
    {"column", PlimNodeKind::kColumn},
    {"group", PlimNodeKind::kGroup},
    {"panel", PlimNodeKind::kPanel},
    {"button", PlimNodeKind::kButton},
    {"iconbutton", PlimNodeKind::kIconButton},
    {"toggle", PlimNodeKind::kToggle},
    {"checkbox", PlimNodeKind::kCheckBox},
    {"popup", PlimNodeKind::kPopup},
    {"dropdown", PlimNodeKind::kPopup},
    {"edit", PlimNodeKind::kEdit},
    {"text", PlimNodeKind::kText},
    {"separator", PlimNodeKind::kSeparator},
    {"spacer", PlimNodeKind::kSpacer},
    {"placeholder", PlimNodeKind::kPlaceholder},
    {"static", PlimNodeKind::kText},
    {"touchpopup", PlimNodeKind::kTouchPopup},
    {"touchmenu", PlimNodeKind::kTouchMenu},
}};

// Node recurses once for each level, so this bounds the stack. The top node has depth 1: 64 levels
// pass and the 65th fails.
constexpr int kMaxDepth = 64;
// The message in Length spells this number out, so the two must change together.
constexpr float kMaxLength = 100000;

class PlimParser {
public:
    explicit PlimParser(TorvLexer& lexer)
        : lexer_(lexer)
    {
    }

    PlimDeclaration Parse()
    {
        if (!lexer_.IsWord("layout"))
            lexer_.Fail(lexer_.Peek(), "expected 'layout' but found " + DescribeToken(lexer_.Peek()));
        lexer_.Next();
        // The name is optional and is dropped. It takes a look one token ahead to know it: in
        // "layout main {" the brace after "main" shows that it is a name.
        if (lexer_.Peek().kind == TorvToken::Kind::kIdentifier && lexer_.IsMark("{", 1))
            lexer_.Next();
        lexer_.Expect("{");
        // Copied before Node moves on, so that the fault below points at the top node and not at
        // what follows it.
        const TorvToken top = lexer_.Peek();
        PlimDeclaration root = Node(1);
        if (!root.IsContainer())
            lexer_.Fail(top, "the layout's top node must be a row, column, group or panel");
        lexer_.Expect("}");
        // Anything after the closing brace is a fault, even a second layout.
        if (lexer_.Peek().kind != TorvToken::Kind::kEnd)
            lexer_.Fail(lexer_.Peek(), "expected the end of the description but found " + DescribeToken(lexer_.Peek()));
        return root;
    }

private:
    // Reads the kind, then attributes, then either ";" or children in braces. For "row spacing: 4
    // { button title: 'OK'; }" with double quotes, the row gets its spacing, the brace opens the
    // children, and a second call reads the button up to its ";". A container may end with ";" as
    // well and then has no children.
    PlimDeclaration Node(int depth)
    {
        const TorvToken start = lexer_.Peek();
        if (depth > kMaxDepth)
            lexer_.Fail(start, "the layout is nested too deeply");
        const std::string word = lexer_.ExpectIdentifier("a node such as 'row' or 'button'");
        const auto* kind = std::ranges::find(kKinds, word, &KindWord::word);
        if (kind == kKinds.end())
            lexer_.Fail(start, "unknown node '" + word + "'");

        PlimDeclaration node{.kind = kind->kind, .line = start.line, .column = start.column};
        // Nothing separates attributes, so any identifier here is taken for the next one. A
        // forgotten ";" therefore shows up in Attribute.
        while (lexer_.Peek().kind == TorvToken::Kind::kIdentifier)
            Attribute(node);
        if (lexer_.Accept(";"))
            return node;
        if (!node.IsContainer())
            lexer_.Fail(lexer_.Peek(), "expected ';' after the " + word + " but found " + DescribeToken(lexer_.Peek()));
        lexer_.Expect("{");
        while (!lexer_.Accept("}")) {
            // Without this test a missing brace would still fail in the next Node, but with a
            // complaint about a missing node.
            if (lexer_.Peek().kind == TorvToken::Kind::kEnd)
                lexer_.Fail(lexer_.Peek(), "expected '}' but found " + DescribeToken(lexer_.Peek()));
            node.children.push_back(Node(depth + 1));
        }
        return node;
    }

    // Any kind of node accepts every attribute known here. One that is given twice is read twice
    // and the later value stays: "width: 10 width: 20" gives 20.
    void Attribute(PlimDeclaration& node)
    {
        const TorvToken name = lexer_.Next();
        if (!lexer_.IsMark(":")) {
            // A node's word without a colon means that the node before it was not ended, as in
            // "separator button", so the message asks for the ";".
            if (std::ranges::find(kKinds, name.text, &KindWord::word) != kKinds.end())
                lexer_.Fail(name, "expected ';' but found '" + name.text + "'");
            lexer_.Fail(lexer_.Peek(),
                        "expected ':' after '" + name.text + "' but found " + DescribeToken(lexer_.Peek()));
        }
        lexer_.Next();
        using Reader = std::function<void(PlimDeclaration&)>;
        // Building the table reads nothing. The lexer moves only when the one matching reader is
        // called below, so the order of the entries does not matter.
        const std::pair<std::string_view, Reader> kAttributes[] = {
            {"id", [&](PlimDeclaration& n) { n.id = Text(); }},
            {"title", [&](PlimDeclaration& n) { n.title = Text(); }},
            {"tooltip", [&](PlimDeclaration& n) { n.tooltip = Text(); }},
            {"icon", [&](PlimDeclaration& n) { n.icon = Text(); }},
            {"action", [&](PlimDeclaration& n) { n.action = corvane::name_t(Word().c_str()); }},
            {"bind",
             [&](PlimDeclaration& n) { n.bind = corvane::name_t(lexer_.ExpectIdentifier("a cell name").c_str()); }},
            {"enabled", [&](PlimDeclaration& n) { n.enabled = ParseTorvPrimary(lexer_); }},
            {"visible", [&](PlimDeclaration& n) { n.visible = ParseTorvPrimary(lexer_); }},
            {"value", [&](PlimDeclaration& n) { n.value = Literal(); }},
            {"items", [&](PlimDeclaration& n) { n.items = Texts(); }},
            {"values", [&](PlimDeclaration& n) { n.values = Literals(); }},
            {"spacing", [&](PlimDeclaration& n) { n.spacing = Length(); }},
            {"margin", [&](PlimDeclaration& n) { n.margin = Length(); }},
            {"width", [&](PlimDeclaration& n) { n.width = Length(); }},
            {"height", [&](PlimDeclaration& n) { n.height = Length(); }},
            {"stretch", [&](PlimDeclaration& n) { n.stretch = Boolean(); }},
            {"align", [&](PlimDeclaration& n) { n.horizontal = Alignment("left", "right"); }},
            {"valign", [&](PlimDeclaration& n) { n.vertical = Alignment("top", "bottom"); }},
        };
        for (const auto& [word, read] : kAttributes) {
            if (word == name.text) {
                read(node);
                return;
            }
        }
        lexer_.Fail(name, "unknown attribute '" + name.text + "'");
    }

    std::string Text()
    {
        if (lexer_.Peek().kind != TorvToken::Kind::kString)
            lexer_.Fail(lexer_.Peek(), "expected a text in quotes but found " + DescribeToken(lexer_.Peek()));
        return lexer_.Next().text;
    }

    /// An action's name: a word or a text.
    std::string Word()
    {
        // "action: open" and the same word in quotes give the same name.
        if (lexer_.Peek().kind == TorvToken::Kind::kString)
            return Text();
        return lexer_.ExpectIdentifier("an action name");
    }

    float Length()
    {
        const TorvToken token = lexer_.Next();
        // The limit itself is allowed: 100000 passes and 100001 fails. The token is already taken,
        // but the copy keeps its place for the message.
        if (token.kind != TorvToken::Kind::kNumber || token.number > kMaxLength)
            lexer_.Fail(token, "expected a length up to 100000 but found " + DescribeToken(token));
        return static_cast<float>(token.number);
    }

    bool Boolean()
    {
        const TorvToken token = lexer_.Next();
        if (token.kind == TorvToken::Kind::kIdentifier && (token.text == "true" || token.text == "false"))
            return token.text == "true";
        // There is no return after this, here or in Alignment and Literal, so Fail must never come
        // back.
        lexer_.Fail(token, "expected true or false but found " + DescribeToken(token));
    }

    // The caller gives the words for its axis: "left" and "top" both become kStart, and "align:
    // top" is a fault. The default cannot be written; it is what a node has without the attribute.
    PlimAlign Alignment(std::string_view start, std::string_view end)
    {
        const TorvToken token = lexer_.Next();
        if (token.kind == TorvToken::Kind::kIdentifier) {
            if (token.text == start)
                return PlimAlign::kStart;
            if (token.text == "center")
                return PlimAlign::kCenter;
            if (token.text == end)
                return PlimAlign::kEnd;
            if (token.text == "fill")
                return PlimAlign::kFill;
        }
        lexer_.Fail(token, "expected " + std::string(start) + ", center, " + std::string(end) + " or fill but found "
                               + DescribeToken(token));
    }

    /// A number, a text, true or false.
    any_regular_t Literal()
    {
        // The token alone decides the type: 1 is a number, the same digit in quotes is a text, and
        // true without quotes is a boolean.
        const TorvToken token = lexer_.Next();
        if (token.kind == TorvToken::Kind::kNumber)
            return token.number;
        if (token.kind == TorvToken::Kind::kString)
            return corvane::string_t(token.text);
        if (token.kind == TorvToken::Kind::kIdentifier && (token.text == "true" || token.text == "false"))
            return token.text == "true";
        lexer_.Fail(token, "expected a number, a text, true or false but found " + DescribeToken(token));
    }

    // Reads "[a, b]" with the given reader, whose result sets the type of the elements. "[]" gives
    // an empty list. A comma must be followed by an element, so "[1,]" fails when the reader meets
    // the bracket.
    template <typename Read>
    auto List(Read read)
    {
        std::vector<decltype(read())> elements;
        lexer_.Expect("[");
        if (!lexer_.Accept("]")) {
            do
                elements.push_back(read());
            while (lexer_.Accept(","));
            lexer_.Expect("]");
        }
        return elements;
    }

    std::vector<std::string> Texts()
    {
        return List([&] { return Text(); });
    }
    std::vector<any_regular_t> Literals()
    {
        return List([&] { return Literal(); });
    }

    // Not owned: the lexer must live as long as the parser.
    TorvLexer& lexer_;
};

} // namespace

PlimDeclaration ParsePlimDescription(std::istream& stream, const std::string& sourceName)
{
    TorvLexer lexer(stream, std::make_shared<const std::string>(sourceName));
    // The parser is a temporary that is gone before the local lexer it refers to.
    return PlimParser(lexer).Parse();
}

} // namespace lumotorvplim
