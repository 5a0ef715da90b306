#include "libs/property_model/machine/VirtualMachine.h"

#include "libs/property_model/machine/BuiltInFunctions.h"
#include "libs/property_model/machine/ScopedValue.h"
#include "libs/property_model/machine/StaticTable.h"

#include <cmath>
#include <limits>
#include <map>

namespace corvane {
namespace {

// Both kinds of nesting recurse, and a flat expression can ask for any amount of either.
constexpr int kMaxValueNesting = 256;
constexpr int kMaxEvaluationNesting = 4096;

/// Truncates toward zero. What does not fit, NaN included, gives the lowest value.
template <std::signed_integral Integer>
Integer truncate(double number)
{
    constexpr Integer kLowest = std::numeric_limits<Integer>::min();
    return std::abs(number) < -static_cast<double>(kLowest) ? static_cast<Integer>(number) : kLowest;
}

std::uint32_t low_bits(double number)
{
    return static_cast<std::uint32_t>(truncate<std::int64_t>(number));
}

/// A negative number wraps around.
std::size_t to_index(double number)
{
    return static_cast<std::size_t>(number >= 0 && number < 0x1p64 ? static_cast<std::uint64_t>(number)
                                                                   : truncate<std::int64_t>(number));
}

struct modulus {
    double operator()(double left, double right) const
    {
        const std::int64_t divisor = truncate<std::int32_t>(right); // Wide, so that dividing by -1 cannot overflow.
        if (divisor == 0)
            throw std::runtime_error("modulus: division by zero");
        return static_cast<double>(truncate<std::int32_t>(left) % divisor);
    }
};

struct shift_left {
    std::uint32_t operator()(std::uint32_t bits, std::uint32_t count) const { return bits << count % 32; }
};

struct shift_right {
    std::uint32_t operator()(std::uint32_t bits, std::uint32_t count) const { return bits >> count % 32; }
};

void check_nesting(const any_regular_t& value, int level = 1)
{
    if (level > kMaxValueNesting)
        throw std::runtime_error("value nested too deeply");
    if (value.holds<array_t>()) {
        for (const any_regular_t& element : value.cast<array_t>())
            check_nesting(element, level + 1);
    } else if (value.holds<dictionary_t>()) {
        for (const auto& entry : value.cast<dictionary_t>())
            check_nesting(entry.second, level + 1);
    }
}

bool is_operator(const any_regular_t& element)
{
    return element.holds<name_t>() && *element.cast<name_t>().c_str() == '.';
}

/// `arguments` is a copy, because the lookup may use the stack that it came from.
template <typename Arguments>
any_regular_t call(name_t name, const Arguments arguments, auto built_in, const auto& lookup)
{
    if (built_in)
        return built_in(arguments);
    if (lookup)
        return lookup(name, arguments);
    throw std::logic_error(std::string("Function '") + name.c_str() + "' not defined.");
}

} // namespace

class virtual_machine_t::implementation_t {
public:
    void evaluate(const array_t& expression)
    {
        for (const any_regular_t& element : expression) {
            if (is_operator(element))
                apply(element.cast<name_t>());
            else
                stack.push_back(element);
        }
    }

    /// The top, or the value so many places below it.
    any_regular_t& peek(std::size_t depth = 0)
    {
        if (depth >= stack.size())
            throw std::logic_error("too few values on the stack");
        return stack[stack.size() - 1 - depth];
    }

    template <value_kind T>
    T pop()
    {
        T payload = std::move(peek().cast<T>());
        stack.pop_back();
        return payload;
    }

    /// Puts `result` in the place of the top `count` values.
    void replace(std::size_t count, any_regular_t result)
    {
        peek(count - 1) = std::move(result);
        stack.resize(stack.size() - count + 1);
    }

    variable_lookup_t variable_lookup;
    array_function_lookup_t array_function_lookup;
    dictionary_function_lookup_t dictionary_function_lookup;
    named_index_lookup_t named_index_lookup;
    numeric_index_lookup_t numeric_index_lookup;
    std::map<name_t, binary_override_t> operator_overrides;
    array_t stack;

private:
    using self_t = implementation_t;
    using operator_t = void (implementation_t::*)();

    void apply(name_t name)
    {
        if (const auto found = operator_overrides.find(name); found != operator_overrides.end())
            replace(2, found->second(any_regular_t(peek(1)), any_regular_t(peek())));
        else
            (this->*find_operator(name))();
    }

    static operator_t find_operator(name_t name);

    void evaluate_nested(const array_t& expression)
    {
        const scoped_value nested(nesting_, nesting_ + 1);
        if (nesting_ > kMaxEvaluationNesting)
            throw std::runtime_error("expression nested too deeply");
        evaluate(expression);
    }

    template <typename Operation>
    void numeric()
    {
        const double right = peek().cast<double>();
        replace(2, Operation{}(peek(1).cast<double>(), right));
    }

    template <bool kWanted>
    void equality()
    {
        replace(2, (peek(1) == peek()) == kWanted);
    }

    void logical_not() { replace(1, !peek().cast<bool>()); }
    void unary_negate() { replace(1, -peek().cast<double>()); }
    void bitwise_negate() { replace(1, static_cast<double>(~low_bits(peek().cast<double>()))); }

    template <typename Operation>
    void bitwise()
    {
        if (peek().holds<array_t>())
            evaluate_nested(pop<array_t>());
        else if (!peek().holds<double>())
            throw std::logic_error("unknown type");

        const std::uint32_t right = low_bits(pop<double>());
        replace(1, static_cast<double>(Operation{}(low_bits(peek().cast<double>()), right)));
    }

    /// A left operand of `kDecisive` is the result, and the right one is not evaluated.
    template <bool kDecisive>
    void short_circuit()
    {
        const array_t right = pop<array_t>();
        if (peek().cast<bool>() == kDecisive)
            return;
        stack.pop_back();
        evaluate_nested(right);
        if (!peek().holds<bool>())
            throw std::bad_cast();
    }

    void if_else()
    {
        const array_t otherwise = pop<array_t>();
        const array_t then = pop<array_t>();
        evaluate_nested(pop<bool>() ? then : otherwise);
    }

    void index()
    {
        replace(2, peek().holds<name_t>() ? member(peek().cast<name_t>()) : element(to_index(peek().cast<double>())));
    }

    any_regular_t member(name_t key)
    {
        if (named_index_lookup)
            return named_index_lookup(any_regular_t(peek(1)), key);
        return peek(1).cast<dictionary_t>().get(key);
    }

    any_regular_t element(std::size_t position)
    {
        if (numeric_index_lookup)
            return numeric_index_lookup(any_regular_t(peek(1)), position);
        const array_t& elements = peek(1).cast<array_t>();
        if (position >= elements.size())
            throw std::runtime_error("index: array index out of range");
        return elements[position];
    }

    void function()
    {
        const name_t name = pop<name_t>();
        if (peek().holds<array_t>())
            replace(1, call(name, peek().cast<array_t>(), find_array_function(name), array_function_lookup));
        else
            replace(
                1, call(name, peek().cast<dictionary_t>(), find_dictionary_function(name), dictionary_function_lookup));
    }

    /// Pops a count of items of `width` values each, and gives the first of those values.
    any_regular_t* pop_count(std::size_t width)
    {
        const std::int64_t count = truncate<std::int64_t>(pop<double>());
        if (count < 0 || std::cmp_greater(count, stack.size() / width))
            throw std::logic_error("count does not match the values on the stack");
        return stack.end() - static_cast<std::size_t>(count) * width;
    }

    void push_built(any_regular_t* first_consumed, any_regular_t container)
    {
        stack.erase(first_consumed, stack.end());
        check_nesting(container);
        stack.push_back(std::move(container));
    }

    void build_array()
    {
        any_regular_t* const first = pop_count(1);
        push_built(first, array_t(std::move_iterator(first), std::move_iterator(stack.end())));
    }

    void build_dictionary()
    {
        any_regular_t* const first = pop_count(2);
        dictionary_t dictionary;
        for (any_regular_t* pair = first; pair != stack.end(); pair += 2) {
            const name_t key = pair[0].cast<name_t>();
            dictionary.insert(key, std::move(pair[1]));
        }
        push_built(first, std::move(dictionary));
    }

    void variable()
    {
        const name_t name = pop<name_t>();
        if (!variable_lookup)
            throw std::logic_error("No variable lookup installed.");
        stack.push_back(variable_lookup(name));
    }

    int nesting_ = 0;
};

auto virtual_machine_t::implementation_t::find_operator(name_t name) -> operator_t
{
    static const auto kOperators = make_static_table<name_t, operator_t>({
        {".add"_name, &self_t::numeric<std::plus<>>},
        {".and"_name, &self_t::short_circuit<false>},
        {".array"_name, &self_t::build_array},
        {".bitwise_and"_name, &self_t::bitwise<std::bit_and<>>},
        {".bitwise_lshift"_name, &self_t::bitwise<shift_left>},
        {".bitwise_negate"_name, &self_t::bitwise_negate},
        {".bitwise_or"_name, &self_t::bitwise<std::bit_or<>>},
        {".bitwise_rshift"_name, &self_t::bitwise<shift_right>},
        {".bitwise_xor"_name, &self_t::bitwise<std::bit_xor<>>},
        {".dictionary"_name, &self_t::build_dictionary},
        {".divide"_name, &self_t::numeric<std::divides<>>},
        {".equal"_name, &self_t::equality<true>},
        {".function"_name, &self_t::function},
        {".greater"_name, &self_t::numeric<std::greater<>>},
        {".greater_equal"_name, &self_t::numeric<std::greater_equal<>>},
        {".ifelse"_name, &self_t::if_else},
        {".index"_name, &self_t::index},
        {".less"_name, &self_t::numeric<std::less<>>},
        {".less_equal"_name, &self_t::numeric<std::less_equal<>>},
        {".modulus"_name, &self_t::numeric<modulus>},
        {".multiply"_name, &self_t::numeric<std::multiplies<>>},
        {".not"_name, &self_t::logical_not},
        {".not_equal"_name, &self_t::equality<false>},
        {".or"_name, &self_t::short_circuit<true>},
        {".subtract"_name, &self_t::numeric<std::minus<>>},
        {".unary_negate"_name, &self_t::unary_negate},
        {".variable"_name, &self_t::variable},
    });
    if (const operator_t* operation = kOperators.find(name))
        return *operation;
    throw std::logic_error("static_table key not found");
}

virtual_machine_t::virtual_machine_t()
    : implementation_(std::make_unique<implementation_t>())
{
}

virtual_machine_t::virtual_machine_t(const virtual_machine_t& other)
    : implementation_(std::make_unique<implementation_t>(*other.implementation_))
{
}

virtual_machine_t& virtual_machine_t::operator=(const virtual_machine_t& other)
{
    *implementation_ = *other.implementation_;
    return *this;
}

virtual_machine_t::~virtual_machine_t() = default;

void virtual_machine_t::evaluate(const array_t& expression)
{
    implementation_->evaluate(expression);
}

std::size_t virtual_machine_t::size() const
{
    return implementation_->stack.size();
}

any_regular_t& virtual_machine_t::back()
{
    return implementation_->peek();
}

const any_regular_t& virtual_machine_t::back() const
{
    return implementation_->peek();
}

void virtual_machine_t::pop_back()
{
    any_regular_t* const top = &back();
    implementation_->stack.erase(top, top + 1);
}

void virtual_machine_t::override_operator(name_t name, const binary_override_t& operation)
{
    implementation_->operator_overrides[name] = operation;
}

void virtual_machine_t::set_variable_lookup(const variable_lookup_t& lookup)
{
    implementation_->variable_lookup = lookup;
}

void virtual_machine_t::set_array_function_lookup(const array_function_lookup_t& lookup)
{
    implementation_->array_function_lookup = lookup;
}

void virtual_machine_t::set_dictionary_function_lookup(const dictionary_function_lookup_t& lookup)
{
    implementation_->dictionary_function_lookup = lookup;
}

void virtual_machine_t::set_named_index_lookup(const named_index_lookup_t& lookup)
{
    implementation_->named_index_lookup = lookup;
}

void virtual_machine_t::set_numeric_index_lookup(const numeric_index_lookup_t& lookup)
{
    implementation_->numeric_index_lookup = lookup;
}

} // namespace corvane
