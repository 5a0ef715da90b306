#include "libs/property_model/machine/BuiltInFunctions.h"

#include "libs/property_model/machine/Localization.h"
#include "libs/property_model/machine/StaticTable.h"
#include "libs/property_model/machine/XmlEscape.h"

#include <cmath>

namespace corvane {
namespace {

void require(bool condition, const char* message)
{
    if (!condition)
        throw std::runtime_error(message);
}

bool is_one_string(const array_t& arguments)
{
    return arguments.size() == 1 && arguments[0].holds<string_t>();
}

any_regular_t typeof_function(const array_t& arguments)
{
    static const auto kTypeNames = make_static_table<type_info_t, name_t>({
        {type_of<double>, "number"_name},
        {type_of<bool>, "boolean"_name},
        {type_of<empty_t>, "empty"_name},
        {type_of<string_t>, "string"_name},
        {type_of<array_t>, "array"_name},
        {type_of<dictionary_t>, "dictionary"_name},
        {type_of<name_t>, "name"_name},
    });
    require(!arguments.empty(), "typeof: parameter error");
    const name_t* name = kTypeNames.find(arguments[0].type_info());
    return name ? *name : "unknown"_name;
}

bool is_smaller(const any_regular_t& left, const any_regular_t& right)
{
    const double limit = right.cast<double>();
    return left.cast<double>() < limit;
}

any_regular_t min_function(const array_t& arguments)
{
    require(!arguments.empty(), "min: parameter error");
    return *std::min_element(arguments.begin(), arguments.end(), is_smaller);
}

any_regular_t max_function(const array_t& arguments)
{
    require(!arguments.empty(), "max: parameter error");
    return *std::max_element(arguments.begin(), arguments.end(), is_smaller);
}

any_regular_t round_function(const array_t& arguments)
{
    require(!arguments.empty(), "round: parameter error");
    const double number = arguments[0].cast<double>();
    return std::trunc(number < 0 ? number - 0.5 : number + 0.5);
}

any_regular_t localize_function(const array_t& arguments)
{
    require(arguments.size() == 1, "localize: parameter error");
    const string_t& text = arguments[0].cast<string_t>();
    return localization_ready() ? string_t(localization_invoke(text.str())) : text;
}

any_regular_t xml_escape_function(const array_t& arguments)
{
    require(is_one_string(arguments), "xml_escape: parameter error");
    return xml_escape(arguments[0].cast<string_t>());
}

any_regular_t xml_unescape_function(const array_t& arguments)
{
    require(is_one_string(arguments), "xml_unescape: parameter error");
    return xml_unescape(arguments[0].cast<string_t>());
}

any_regular_t any_function(const array_t& arguments)
{
    require(arguments.size() == 2, "any: parameter error any function requires a value and an array");
    const any_regular_t& wanted = arguments[0];
    const array_t& elements = arguments[1].cast<array_t>();
    require(elements.empty() || elements[0].type_info() == wanted.type_info(),
            "any: array value must match type of first argument");
    return std::find(elements.begin(), elements.end(), wanted) != elements.end();
}

any_regular_t scale_function(const dictionary_t& arguments)
{
    const auto number_or = [&](name_t key, double fallback) {
        const any_regular_t* value = arguments.get_if(key);
        return value && value->holds<double>() ? value->cast<double>() : fallback;
    };
    return number_or("m"_name, 1) * number_or("x"_name, 0) + number_or("b"_name, 0);
}

} // namespace

array_function_t find_array_function(name_t name)
{
    static const auto kFunctions = make_static_table<name_t, array_function_t>({
        {"any"_name, any_function},
        {"localize"_name, localize_function},
        {"max"_name, max_function},
        {"min"_name, min_function},
        {"round"_name, round_function},
        {"typeof"_name, typeof_function},
        {"xml_escape"_name, xml_escape_function},
        {"xml_unescape"_name, xml_unescape_function},
    });
    const auto* function = kFunctions.find(name);
    return function ? *function : nullptr;
}

dictionary_function_t find_dictionary_function(name_t name)
{
    return name == "scale"_name ? scale_function : nullptr;
}

} // namespace corvane
