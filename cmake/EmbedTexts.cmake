# Writes OUT, a C++ file that holds the US English strings files named in FILES (separated by "|"), as the program's
# built-in texts: BuiltInTexts() answers them as {name, text} pairs.
string(REPLACE "|" ";" files "${FILES}")
set(entries "")
foreach(file IN LISTS files)
    file(READ "${file}" text)
    cmake_path(GET file FILENAME name)
    string(APPEND entries "    {\"${name}\", R\"texts(${text})texts\"},\n")
endforeach()
file(WRITE "${OUT}.new" "// Made by cmake/EmbedTexts.cmake from the US English strings files of resources/.\n"
    "#include \"hostlib/base/BuiltInTexts.h\"\n\n"
    "std::span<const BuiltInText> BuiltInTexts()\n{\n"
    "    static constexpr BuiltInText kTexts[] = {\n${entries}    };\n    return kTexts;\n}\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
