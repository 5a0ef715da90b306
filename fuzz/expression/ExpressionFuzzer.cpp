// Any expression either evaluates or throws.

#include "libs/property_model/machine/VirtualMachine.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>

using namespace corvane;

namespace {

// ReadExpression starts at depth 0 and stops recursing at depth 8, so at most nine calls are ever
// on the stack, however many kArray elements the input asks for.
constexpr int kMaxLiteralDepth = 8;

constexpr const char* kNames[] = {
    ".add",
    ".and",
    ".array",
    ".bitwise_and",
    ".bitwise_lshift",
    ".bitwise_negate",
    ".bitwise_or",
    ".bitwise_rshift",
    ".bitwise_xor",
    ".dictionary",
    ".divide",
    ".equal",
    ".function",
    ".greater",
    ".greater_equal",
    ".ifelse",
    ".index",
    ".less",
    ".less_equal",
    ".modulus",
    ".multiply",
    ".not",
    ".not_equal",
    ".or",
    ".subtract",
    ".unary_negate",
    ".variable",
    ".unknown",
    "any",
    "localize",
    "max",
    "min",
    "round",
    "scale",
    "typeof",
    "xml_escape",
    "xml_unescape",
    "m",
    "x",
    "",
};

// Nested calls draw on the same provider, so an inner array takes its bytes before the outer one
// goes on. An inner kEnd closes only its own array. Running out of bytes closes all open arrays at
// once, so a truncated input still yields a well-formed expression.
array_t ReadExpression(FuzzedDataProvider& input, int depth)
{
    // ConsumeEnum picks from 0 to kMaxValue, so kMaxValue must name the last enumerator; an
    // element added after kArray without moving it would never be drawn.
    enum class Element { kEnd, kName, kSmallNumber, kNumber, kBool, kString, kEmpty, kArray, kMaxValue = kArray };

    array_t expression;
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeEnum<Element>()) {
        case Element::kEnd:
            return expression;
        case Element::kName:
            expression.push_back(name_t(input.PickValueInArray(kNames)));
            break;
        case Element::kSmallNumber:
            expression.push_back(input.ConsumeIntegralInRange(-2, 5));
            break;
        case Element::kNumber:
            // Taking the raw bit pattern lets NaN, infinities, negative zero and subnormals come
            // up, which a range of numbers would not give.
            expression.push_back(std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>()));
            break;
        case Element::kBool:
            expression.push_back(input.ConsumeBool());
            break;
        case Element::kString:
            expression.push_back(string_t(input.ConsumeRandomLengthString(24)));
            break;
        case Element::kEmpty:
            expression.push_back({});
            break;
        case Element::kArray:
            expression.push_back(depth < kMaxLiteralDepth ? ReadExpression(input, depth + 1) : array_t());
            break;
        }
    }
    return expression;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    virtual_machine_t machine;
    machine.set_variable_lookup([](name_t name) { return any_regular_t(name); });

    // Later expressions meet whatever the earlier ones left on the stack.
    while (input.remaining_bytes() > 0) {
        // The try sits inside the loop so that a throwing expression ends only itself. Reading one
        // takes at least one byte, which is what ends the loop.
        try {
            machine.evaluate(ReadExpression(input, 0));
        } catch (const std::exception&) {
        }
    }
    return 0;
}
