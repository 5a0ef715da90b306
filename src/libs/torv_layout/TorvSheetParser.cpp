/*
 * Reads a sheet's description and adds its cells and relations to a sheet as it goes, statement by
 * statement. A section heading sets `section_`, which governs the cells after it until the next
 * heading. A cell is first read in full, then checked against its section and against the names
 * already used, and only then handed to the sheet. Expressions come from `ParseTorvExpression`,
 * which shares the lexer's cursor and stops at the mark that ends them. The first error ends the
 * parse with an exception, and the half-built sheet is dropped.
 */
#include "libs/torv_layout/TorvExpression.h"
#include "libs/torv_layout/TorvLib.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <vector>

namespace lumotorvplim {
namespace {

using corvane::array_t;
using corvane::line_position_t;
using corvane::name_t;
using corvane::sheet_t;

enum class Section { kNone, kInput, kInterface, kOutput, kLogic, kConstant, kInvariant };

struct SectionWord {
    std::string_view word;
    Section section;
};

constexpr std::array<SectionWord, 6> kSections{{
    {"input", Section::kInput},
    {"interface", Section::kInterface},
    {"output", Section::kOutput},
    {"logic", Section::kLogic},
    {"constant", Section::kConstant},
    {"invariant", Section::kInvariant},
}};

/// A cell's declaration as written: `[unlink] name [: initializer] [<== expression];`.
struct CellStatement {
    // The tokens are kept for their positions: the optional ones hold the first token of their
    // expression, and being set is what tells that the part was written at all.
    TorvToken nameToken;
    bool unlinked = false;
    std::optional<TorvToken> initializerToken;
    array_t initializer;
    std::optional<TorvToken> expressionToken;
    array_t expression;
};

class SheetParser {
public:
    SheetParser(TorvLexer& lexer, sheet_t& sheet)
        : lexer_(lexer)
        , sheet_(sheet)
    {
    }

    void Parse()
    {
        if (!lexer_.IsWord("sheet"))
            lexer_.Fail(lexer_.Peek(), "expected 'sheet' but found " + DescribeToken(lexer_.Peek()));
        lexer_.Next();
        // The sheet's name is optional, and it is read and dropped.
        if (lexer_.Peek().kind == TorvToken::Kind::kIdentifier)
            lexer_.Next();
        lexer_.Expect("{");
        while (!lexer_.Accept("}")) {
            // `Statement` would fail at the end of the text too, but it would ask for a section or
            // a cell name instead of the missing brace.
            if (lexer_.Peek().kind == TorvToken::Kind::kEnd)
                lexer_.Fail(lexer_.Peek(), "expected '}' but found " + DescribeToken(lexer_.Peek()));
            Statement();
        }
        if (lexer_.Peek().kind != TorvToken::Kind::kEnd)
            lexer_.Fail(lexer_.Peek(), "expected the end of the description but found " + DescribeToken(lexer_.Peek()));
    }

private:
    void Statement()
    {
        // Tested before the section, so a relate clause may stand anywhere in the sheet, even
        // before the first heading, and leaves the current section as it was.
        if (lexer_.IsWord("relate")) {
            Relate();
            return;
        }
        if (const Section* section = SectionHeading()) {
            section_ = *section;
            return;
        }
        if (section_ == Section::kNone)
            lexer_.Fail(lexer_.Peek(), "expected a section such as 'input:' but found " + DescribeToken(lexer_.Peek()));
        Cell(ReadCell());
    }

    // Takes the word and the colon together or nothing. A section word without its colon falls
    // through to `CellName`, which refuses it as reserved.
    const Section* SectionHeading()
    {
        for (const SectionWord& entry : kSections) {
            if (lexer_.IsWord(entry.word) && lexer_.IsMark(":", 1)) {
                lexer_.Next();
                lexer_.Next();
                return &entry.section;
            }
        }
        return nullptr;
    }

    static bool IsReserved(const std::string& word)
    {
        return word == "relate" || word == "sheet" || word == "unlink" || word == "when"
               || std::ranges::any_of(kSections, [&](const SectionWord& entry) { return entry.word == word; });
    }

    TorvToken CellName()
    {
        // Copied before the name is taken, because `ExpectIdentifier` returns only the text and
        // the callers need the position.
        TorvToken token = lexer_.Peek();
        const std::string name = lexer_.ExpectIdentifier("a cell name");
        if (IsReserved(name))
            lexer_.Fail(token, "'" + name + "' is a reserved word and cannot name a cell");
        return token;
    }

    CellStatement ReadCell()
    {
        CellStatement cell;
        // In other sections `unlink` is not consumed here and fails in `CellName` as a reserved
        // word.
        if (section_ == Section::kInterface && lexer_.IsWord("unlink")) {
            lexer_.Next();
            cell.unlinked = true;
        }
        cell.nameToken = CellName();
        if (lexer_.IsMark(":")) {
            lexer_.Next();
            cell.initializerToken = lexer_.Peek();
            cell.initializer = ParseTorvExpression(lexer_);
        }
        // In `width: 10 <== a * 2;` the initializer ends after 10, because the lexer delivers
        // `<==` as one mark that is no operator of expressions.
        if (lexer_.IsMark("<==")) {
            lexer_.Next();
            cell.expressionToken = lexer_.Peek();
            cell.expression = ParseTorvExpression(lexer_);
        }
        lexer_.Expect(";");
        return cell;
    }

    /// What each section allows of a declaration.
    void Check(const CellStatement& cell) const
    {
        const bool hasInitializer = cell.initializerToken.has_value();
        const bool hasExpression = cell.expressionToken.has_value();
        const std::string& name = cell.nameToken.text;
        // An input may go without a value, and an interface cell may have an initializer, an
        // expression, both or neither. The remaining sections demand exactly one of the two parts.
        switch (section_) {
        case Section::kInput:
            if (hasExpression)
                lexer_.Fail(*cell.expressionToken, "the input '" + name + "' takes an initial value, not '<=='");
            break;
        case Section::kConstant:
            if (!hasInitializer || hasExpression)
                lexer_.Fail(cell.nameToken, "the constant '" + name + "' needs a value after ':' and no '<=='");
            break;
        case Section::kOutput:
        case Section::kLogic:
        case Section::kInvariant:
            if (hasInitializer || !hasExpression)
                lexer_.Fail(cell.nameToken, "the cell '" + name + "' needs an expression after '<==' and no ':'");
            break;
        case Section::kInterface:
        case Section::kNone:
            break;
        }
    }

    void Cell(const CellStatement& cell)
    {
        Check(cell);
        // One set serves all sections, so an output cannot reuse the name of an input. The error
        // points at the later declaration.
        if (!names_.insert(cell.nameToken.text).second)
            lexer_.Fail(cell.nameToken, "a cell named '" + cell.nameToken.text + "' already exists");
        const name_t name(cell.nameToken.text.c_str());
        const line_position_t position = lexer_.PositionOf(cell.nameToken);
        // A part that was not written takes the position of the cell's name, so the sheet is given
        // a real place even for an empty array.
        const auto at = [&](const std::optional<TorvToken>& token) {
            return token ? lexer_.PositionOf(*token) : position;
        };
        // The token passed here is used only for errors that carry no position of their own.
        Build(cell.initializerToken.value_or(cell.nameToken), [&] {
            switch (section_) {
            case Section::kInput:
                sheet_.add_input(name, at(cell.initializerToken), cell.initializer);
                break;
            case Section::kInterface:
                sheet_.add_interface(name, !cell.unlinked, at(cell.initializerToken), cell.initializer,
                                     at(cell.expressionToken), cell.expression);
                break;
            case Section::kOutput:
                sheet_.add_output(name, at(cell.expressionToken), cell.expression);
                break;
            case Section::kLogic:
                sheet_.add_logic(name, at(cell.expressionToken), cell.expression);
                break;
            case Section::kConstant:
                sheet_.add_constant(name, at(cell.initializerToken), cell.initializer);
                break;
            case Section::kInvariant:
                sheet_.add_invariant(name, at(cell.expressionToken), cell.expression);
                break;
            case Section::kNone:
                break;
            }
        });
    }

    /// `relate [when (condition)] { a <== ...; b, c <== ...; }`: one clause, each term one way to satisfy it.
    void Relate()
    {
        // Kept until the end, since faults of the clause as a whole are reported at the word
        // `relate`.
        const TorvToken start = lexer_.Next();
        // Stays empty when there is no `when`.
        array_t condition;
        if (lexer_.IsWord("when")) {
            lexer_.Next();
            lexer_.Expect("(");
            condition = ParseTorvExpression(lexer_);
            lexer_.Expect(")");
        }
        lexer_.Expect("{");
        std::vector<sheet_t::relation_t> terms;
        while (!lexer_.Accept("}")) {
            // `b, c <== [x, y];` is a single term with two names; its position is that of the
            // first name.
            sheet_t::relation_t term;
            const TorvToken first = CellName();
            term.position = lexer_.PositionOf(first);
            term.names.push_back(name_t(first.text.c_str()));
            while (lexer_.Accept(","))
                term.names.push_back(name_t(CellName().text.c_str()));
            lexer_.Expect("<==");
            term.expression = ParseTorvExpression(lexer_);
            lexer_.Expect(";");
            terms.push_back(std::move(term));
        }
        // `relate { a <== b; b <== a; }` is the smallest clause accepted. The count is known only
        // after the closing brace.
        if (terms.size() < 2)
            lexer_.Fail(start, "a relate clause needs at least two terms");
        Build(start, [&] {
            sheet_.add_relation(lexer_.PositionOf(start), condition, terms.data(), terms.data() + terms.size());
        });
    }

    /// The sheet's own errors, as a duplicate cell or an initializer that reads an output, get this description's
    /// position in their message.
    template <typename Action>
    void Build(const TorvToken& at, Action action)
    {
        // Only calls to the sheet belong in `action`. An error from the lexer's `Fail` already
        // begins with its position, and raised in here it would get a second one.
        try {
            action();
        } catch (const corvane::stream_error_t& error) {
            // The first position the sheet names is preferred to `at`, as it can be more exact,
            // for example the start of an expression rather than the cell's name.
            const std::vector<line_position_t>& positions = error.positions();
            const line_position_t& where = positions.empty() ? lexer_.PositionOf(at) : positions.front();
            lexer_.Fail(TorvToken{.line = where.line, .column = where.column}, error.what());
        } catch (const std::bad_alloc&) {
            // Running out of memory is no fault of the description, so it passes unchanged; this
            // handler must stand before the one for `std::exception`, its base.
            throw;
        } catch (const std::exception& error) {
            lexer_.Fail(at, error.what());
        }
    }

    TorvLexer& lexer_;
    sheet_t& sheet_;
    Section section_ = Section::kNone;
    std::set<std::string> names_;
};

} // namespace

std::shared_ptr<sheet_t> ParseTorvSheetScript(std::istream& stream, const std::string& sourceName)
{
    // Scans the whole text, so a lexical fault throws before a sheet is made.
    TorvLexer lexer(stream, std::make_shared<const std::string>(sourceName));
    auto sheet = std::make_shared<sheet_t>();
    // Installed before parsing, so that the lookup is in place for whatever the sheet evaluates
    // while cells are added. It refers to the sheet by address, which the shared pointer keeps
    // fixed when it is returned.
    InstallTorvSheetVarLookup(*sheet);
    SheetParser(lexer, *sheet).Parse();
    return sheet;
}

} // namespace lumotorvplim
