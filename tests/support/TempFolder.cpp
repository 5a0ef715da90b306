/*
 * Creates a uniquely named folder under the system's temporary directory and resolves each name
 * given to Write and Read against it.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "frontis-XXXXXX";
    // mkdtemp replaces the six X characters in place, so afterwards pattern holds the real folder
    // name.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code, remove_all reports a failed delete there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& name, std::string_view bytes) const
{
    auto file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string TempFolder::Read(const std::filesystem::path& name) const
{
    std::ifstream file(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
