/*
 * Runs postfix expressions on the virtual machine and compares the value left on the stack, or the
 * exception thrown, with what is expected. Operands come first and the operator name last, and a
 * nested array is an expression that its operator runs only when needed. Most tests go through
 * result_of, which works on its own copy of a machine, and the tables of cases are fed to it by
 * expect_results and expect_errors. The last tests call the XML escaping functions directly.
 */
#include "Printing.h"
#include "libs/property_model/machine/Localization.h"
#include "libs/property_model/machine/VirtualMachine.h"
#include "libs/property_model/machine/XmlEscape.h"

namespace corvane {
namespace {

// Takes the machine by value, so evaluation leaves nothing behind in the caller's machine. The
// size check makes sure that the operators consumed all their operands and left a single result.
any_regular_t result_of(const array_t& expression, virtual_machine_t machine = {})
{
    machine.evaluate(expression);
    EXPECT_EQ(machine.size(), 1u);
    return machine.back();
}

// A call is the arguments, the function name and then .function. An array passes arguments by
// position and a dictionary passes them by name, and the two kinds are looked up separately.
array_t call(name_t function, any_regular_t arguments)
{
    return {std::move(arguments), function, ".function"_name};
}

void expect_results(std::initializer_list<std::pair<array_t, any_regular_t>> cases)
{
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(result_of(expression), expected) << testing::PrintToString(expression);
}

// The text must match in full, while the type may also be one derived from Exception, so a group
// can be listed under a common base class.
template <typename Exception>
void expect_errors(std::initializer_list<std::pair<array_t, const char*>> cases)
{
    for (const auto& entry : cases)
        EXPECT_THAT([&] { result_of(entry.first); }, Fails<Exception>(entry.second))
            << testing::PrintToString(entry.first);
}

// Evaluating this throws, because no operator has the name. Used as an operand it proves that a
// branch was skipped.
const array_t kMustNotRun{".no_such_operator"_name};

// Modulus cuts both operands to integers, so 7.9 and -2 become 7 and -2 with remainder 1, and the
// sign follows the left operand. The lowest 32-bit integer modulo -1 gives 0, although the
// matching C++ integer operation overflows. Bitwise operators work on 32 unsigned bits: a shift by
// 33 acts as a shift by 1, and -1 shifted right by 28 leaves 15.
TEST(Machine, AppliesEveryOperator)
{
    // The right operand of .bitwise_or is an expression: 5 + 5 = 10, and 12 or 10 is 14. Values of
    // different types are unequal rather than an error, as with 1 and true. An index is cut to an
    // integer, so 1.9 picks element 1. The count for .dictionary is in pairs, and a repeated key
    // keeps its last value.
    expect_results({
        {{2, 3, ".add"_name}, 5},
        {{7, 2, ".subtract"_name}, 5},
        {{7, 2, ".multiply"_name}, 14},
        {{7, 2, ".divide"_name}, 3.5},
        {{7.9, -2, ".modulus"_name}, 1},
        {{-7, 2, ".modulus"_name}, -1},
        {{-2147483648.0, -1, ".modulus"_name}, 0},
        {{1, 2, ".less"_name}, true},
        {{2, 2, ".less"_name}, false},
        {{3, 2, ".greater"_name}, true},
        {{2, 2, ".greater"_name}, false},
        {{2, 2, ".less_equal"_name}, true},
        {{3, 2, ".less_equal"_name}, false},
        {{2, 2, ".greater_equal"_name}, true},
        {{1, 2, ".greater_equal"_name}, false},
        {{"a", "a", ".equal"_name}, true},
        {{1, true, ".not_equal"_name}, true},
        {{true, ".not"_name}, false},
        {{4, ".unary_negate"_name}, -4},
        {{12, 10, ".bitwise_and"_name}, 8},
        {{12, array_t{5, 5, ".add"_name}, ".bitwise_or"_name}, 14},
        {{12, 10, ".bitwise_xor"_name}, 6},
        {{1, 33, ".bitwise_lshift"_name}, 2},
        {{-1, 28, ".bitwise_rshift"_name}, 15},
        {{0, ".bitwise_negate"_name}, 4294967295.0},
        {{false, kMustNotRun, ".and"_name}, false},
        {{true, array_t{false}, ".and"_name}, false},
        {{true, kMustNotRun, ".or"_name}, true},
        {{false, array_t{true}, ".or"_name}, true},
        {{true, array_t{1}, kMustNotRun, ".ifelse"_name}, 1},
        {{false, kMustNotRun, array_t{2}, ".ifelse"_name}, 2},
        {{array_t{"a", "b"}, 1.9, ".index"_name}, "b"},
        {{dictionary_t{{"a"_name, 4}}, "a"_name, ".index"_name}, 4},
        {{1, 2, 3, 3, ".array"_name}, array_t{1, 2, 3}},
        {{0, ".array"_name}, array_t()},
        {{"a"_name, 1, "b"_name, 2, "a"_name, 3, 3, ".dictionary"_name}, dictionary_t{{"a"_name, 3}, {"b"_name, 2}}},
    });
}

TEST(Machine, KnowsEveryBuiltInFunction)
{
    // A NaN after the first argument of min is passed over, and a lone argument is returned
    // without being compared, so it may be a string. Halves round away from zero, 2.5 to 3 and
    // -1.5 to -2. For scale, 3 * 2 + 1 = 7. With an m that is no number and no b, x comes back
    // unchanged.
    expect_results({
        {call("typeof"_name, array_t{3}), "number"_name},
        {call("typeof"_name, array_t{true}), "boolean"_name},
        {call("typeof"_name, array_t{empty_t{}}), "empty"_name},
        {call("typeof"_name, array_t{"a"}), "string"_name},
        {call("typeof"_name, array_t{array_t(), 1}), "array"_name},
        {call("typeof"_name, array_t{dictionary_t()}), "dictionary"_name},
        {call("typeof"_name, array_t{"a"_name}), "name"_name},
        {call("min"_name, array_t{2, 1, std::nan(""), 3}), 1},
        {call("min"_name, array_t{"alone"}), "alone"},
        {call("max"_name, array_t{1, 3, 2}), 3},
        {call("round"_name, array_t{2.5}), 3},
        {call("round"_name, array_t{-1.5}), -2},
        {call("round"_name, array_t{0.49}), 0},
        {call("localize"_name, array_t{"text"}), "text"},
        {call("xml_escape"_name, array_t{"a<b"}), "a&lt;b"},
        {call("xml_unescape"_name, array_t{"a&lt;b"}), "a<b"},
        {call("any"_name, array_t{2, array_t{1, "x", 2}}), true},
        {call("any"_name, array_t{4, array_t{1, 2}}), false},
        {call("any"_name, array_t{4, array_t()}), false},
        {call("scale"_name, dictionary_t{{"m"_name, 3}, {"x"_name, 2}, {"b"_name, 1}}), 7},
        {call("scale"_name, dictionary_t{{"m"_name, "ignored"}, {"x"_name, 2}}), 2},
    });

    localization_register([](const std::string& text) { return "le " + text; });
    EXPECT_EQ(result_of(call("localize"_name, array_t{"texte"})), "le texte");
    // The registered function is shared by all machines, so it is taken out again, or later calls
    // of localize would still add the prefix.
    localization_register({});
}

// Zero and negative zero compare equal, so only the sign bit tells them apart. Rounding -0.4 keeps
// the minus sign, yet rounding -0.0 itself gives a positive zero.
TEST(Machine, KeepsTheSignOfZero)
{
    EXPECT_TRUE(std::signbit(result_of({0, ".unary_negate"_name}).cast<double>()));
    EXPECT_TRUE(std::signbit(result_of(call("round"_name, array_t{-0.4})).cast<double>()));
    EXPECT_FALSE(std::signbit(result_of(call("round"_name, array_t{-0.0})).cast<double>()));
    EXPECT_EQ(result_of(call("round"_name, array_t{-2.5})), -3);
}

TEST(Machine, SaysWhatIsWrongWithAnExpression)
{
    // The name scale is known only for arguments in a dictionary, so an array of arguments does
    // not find it. A count has to fit what is on the stack: two pairs need four values, and the
    // last case has three.
    expect_errors<std::logic_error>({
        {kMustNotRun, "static_table key not found"},
        {{"x"_name, ".variable"_name}, "No variable lookup installed."},
        {call("scale"_name, array_t()), "Function 'scale' not defined."},
        {{dictionary_t(), "k"_name, ".index"_name}, "dictionary_t: key 'k' not found"},
        {{1, true, ".bitwise_or"_name}, "unknown type"},
        {{1, ".add"_name}, "too few values on the stack"},
        {{1, 2, ".array"_name}, "count does not match the values on the stack"},
        {{1, -1, ".array"_name}, "count does not match the values on the stack"},
        {{"a"_name, 1, 2, 2, ".dictionary"_name}, "count does not match the values on the stack"},
    });
    // The divisor 0.5 is cut to 0 before the division, which makes it a division by zero.
    expect_errors<std::runtime_error>({
        {{array_t{1, 2, 3}, 3, ".index"_name}, "index: array index out of range"},
        {{array_t{1, 2, 3}, -1, ".index"_name}, "index: array index out of range"},
        {{1, 0.5, ".modulus"_name}, "modulus: division by zero"},
        {call("typeof"_name, array_t()), "typeof: parameter error"},
        {call("min"_name, array_t()), "min: parameter error"},
        {call("max"_name, array_t()), "max: parameter error"},
        {call("round"_name, array_t()), "round: parameter error"},
        {call("localize"_name, array_t{"a", "b"}), "localize: parameter error"},
        {call("xml_unescape"_name, array_t{"a"_name}), "xml_unescape: parameter error"},
        {call("xml_escape"_name, array_t{1}), "xml_escape: parameter error"},
        {call("xml_unescape"_name, array_t{"&AMP;"}), "entity name not found"},
        {call("any"_name, array_t{1}), "any: parameter error any function requires a value and an array"},
        {call("any"_name, array_t{"a", array_t{1}}), "any: array value must match type of first argument"},
    });
    // In the first case both operands are wrong, and the message names the right one, which is
    // therefore converted first. Arguments that are not an array are taken for a dictionary, whose
    // type name is the closed_hash_map in the message. A wrong result from the right side of .and
    // carries just the standard text.
    expect_errors<std::bad_cast>({
        {{true, "a", ".add"_name}, "bad_cast: string_t:version_1:corvane -> double"},
        {call("min"_name, array_t{1, true}), "bad_cast: bool -> double"},
        {call("localize"_name, array_t{1}), "bad_cast: double -> string_t:version_1:corvane"},
        {{1, array_t{true}, ".or"_name}, "bad_cast: double -> bool"},
        {{1, "round"_name, ".function"_name},
         "bad_cast: double -> "
         "closed_hash_map:version_1:corvane<name_t:version_1:corvane,any_regular_t:version_1:corvane>"},
        {{true, array_t{1}, ".and"_name}, std::bad_cast().what()},
    });
}

TEST(Machine, RefusesNestingThatWouldExhaustTheCallStack)
{
    // Each added pair wraps the value so far in another array, so the evaluation itself stays flat
    // while the value grows 100,000 levels deep.
    array_t wrapping{0};
    // Here the recursion is in the evaluation. The final .ifelse takes the top three items and
    // runs the array holding another .ifelse, which takes the next three beneath, and so on down.
    array_t recursing;
    const array_t wrap{1, ".array"_name};
    const array_t recurse{true, array_t{".ifelse"_name}, array_t()};
    for (int level = 0; level < 100'000; ++level) {
        wrapping.insert(wrapping.end(), wrap.begin(), wrap.end());
        recursing.insert(recursing.end(), recurse.begin(), recurse.end());
    }
    recursing.push_back(".ifelse"_name);

    EXPECT_THAT([&] { result_of(wrapping); }, Fails<std::runtime_error>("value nested too deeply"));
    EXPECT_THAT([&] { result_of(recursing); }, Fails<std::runtime_error>("expression nested too deeply"));
}

// Each result_of call works on a copy of the machine, so these results also show that copying
// carries over every lookup and override.
TEST(Machine, CopiesKeepLookupsAndOverrides)
{
    virtual_machine_t machine;
    machine.set_variable_lookup([](name_t name) { return any_regular_t(name.c_str()); });
    machine.set_array_function_lookup([](name_t, const array_t& arguments) { return arguments.back(); });
    machine.set_dictionary_function_lookup(
        [](name_t name, const dictionary_t& arguments) { return arguments.get(name); });
    machine.set_named_index_lookup([](const any_regular_t& value, name_t name) { return array_t{value, name}; });
    machine.set_numeric_index_lookup(
        [](const any_regular_t&, std::size_t index) { return static_cast<double>(index); });
    machine.override_operator(".add"_name, [](const auto& left, const auto& right) { return array_t{left, right}; });

    EXPECT_EQ(result_of({"x"_name, ".variable"_name}, machine), "x");
    EXPECT_EQ(result_of(call("last"_name, array_t{1, 2}), machine), 2);
    // The installed lookup would return the last argument, 2. The answer 1 shows that built-in
    // functions take precedence.
    EXPECT_EQ(result_of(call("min"_name, array_t{1, 2}), machine), 1);
    EXPECT_EQ(result_of(call("f"_name, dictionary_t{{"f"_name, 9}}), machine), 9);
    EXPECT_EQ(result_of({5, "k"_name, ".index"_name}, machine), (array_t{5, "k"_name}));
    EXPECT_EQ(result_of({5, std::nan(""), ".index"_name}, machine), 0x1p63);
    EXPECT_EQ(result_of({1, 2, ".add"_name}, machine), (array_t{1, 2}));
    // A fresh machine still adds, so an override belongs to its own machine and not to a shared
    // table.
    EXPECT_EQ(result_of({1, 2, ".add"_name}), 3);
}

// The nested evaluation pushes eight values while the lookup still holds a reference to its
// argument. Had that argument stayed in the stack's storage, growth could leave the reference
// dangling.
TEST(Machine, ALookupMayGrowTheStackUnderItsOwnArguments)
{
    virtual_machine_t machine;
    machine.set_named_index_lookup([&](const any_regular_t& value, name_t) {
        machine.evaluate({1, 2, 3, 4, 5, 6, 7, 8, 8, ".array"_name});
        // Removes the nested result, so that the outer evaluation finds the stack as it left it.
        machine.pop_back();
        return value;
    });
    machine.evaluate({"kept", "k"_name, ".index"_name});
    EXPECT_EQ(machine.back(), "kept");
}

// An ampersand is escaped even where it already starts an entity. Each byte is taken alone as one
// character, so E9 becomes &eacute; and a byte without a name becomes a hex number.
TEST(XmlEscape, EscapesByteByByte)
{
    EXPECT_EQ(xml_escape("a &amp; \"'\t\n\r\x01\x80\xE9").view(),
              "a &amp;amp; &quot;&apos;&tab;&lf;&cr;&#x01;&#x80;&eacute;");
}

// Zero and numbers above the Unicode limit of 10FFFF give no output. Digits are read up to the
// first invalid one, so x4G yields 4. An ampersand with no semicolon after it stays as it is,
// whereas an unknown name that has one is an error, as the machine's xml_unescape shows.
TEST(XmlEscape, UnescapesToUtf8)
{
    const std::pair<const char*, const char*> cases[] = {
        {"&#65;&#x41;&#X41;&#0;&#x4G;", "AA\x04"},
        {"&#xc9;&euro;&#x1F600;&#x200000;", "É€😀"},
        {"&Aacute;&zwnj;&diams;", "Á\u200C♦"},
        {"R&D plan", "R&D plan"},
        {"&lt;tail&", "<tail&"},
    };
    for (const auto& [escaped, text] : cases)
        EXPECT_EQ(xml_unescape(escaped).view(), text);
}

} // namespace
} // namespace corvane
