/*
 * Turns a type description into readable text and gives descriptions an order, both by recursion
 * through their parameters. bad_cast builds its message from the text at construction, so what()
 * has nothing left to do.
 */
#include "libs/property_model/values/TypeInfo.h"

#include "libs/property_model/values/Name.h"

#include <boost/core/demangle.hpp>

#include <algorithm>
#include <span>
#include <typeindex>

namespace corvane {
inline namespace version_1 {
namespace {

std::span<const type_info_t* const> parameters_of(const type_info_t& type)
{
    // With all six slots in use there is no null; find then returns the end and the span covers
    // all six.
    return {type.parameters.begin(), std::find(type.parameters.begin(), type.parameters.end(), nullptr)};
}

} // namespace

std::string type_info_t::text() const
{
    if (native)
        return boost::core::demangle(native->name());

    std::string list;
    // The first parameter brings '<' and later ones ',', so pair with a and b gives pair<a,b>.
    for (const type_info_t* parameter : parameters_of(*this))
        list += (list.empty() ? '<' : ',') + parameter->text();
    return list.empty() ? name : name + list + '>';
}

std::strong_ordering type_info_t::operator<=>(const type_info_t& other) const
{
    if (native && other.native)
        return std::type_index(*native) <=> std::type_index(*other.native);
    if (native || other.native)
        return (native != nullptr) <=> (other.native != nullptr);
    if (const auto order = compare_text(name, other.name); std::is_neq(order))
        return order;

    const auto mine = parameters_of(*this);
    const auto theirs = parameters_of(other);
    // Parameters are compared by content, not by address; a list that is a prefix of the other
    // comes first.
    return std::lexicographical_compare_three_way(mine.begin(), mine.end(), theirs.begin(), theirs.end(),
                                                  [](const auto* left, const auto* right) { return *left <=> *right; });
}

} // namespace version_1

bad_cast::bad_cast(const type_info_t& held, const type_info_t& requested)
    : message_("bad_cast: " + held.text() + " -> " + requested.text())
{
}

} // namespace corvane
