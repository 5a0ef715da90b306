#include "libs/rhm/core/TextCase.h"

#include <cctype>

namespace CorvaneRHM {

std::string toLowerCopy(const std::string& text)
{
    std::string folded(text);
    for (char& c : folded)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

std::string toUpperCopy(const std::string& text)
{
    std::string folded(text);
    for (char& c : folded)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return folded;
}

} // namespace CorvaneRHM
