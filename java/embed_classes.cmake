# Compiles the Java side into FOLDER, then writes the class files as a C++ source that defines javaClassFiles() of
# host/java_class_files.h. Takes JAVAC, SOURCES, FOLDER and OUTPUT.
file(REMOVE_RECURSE "${FOLDER}")
execute_process(COMMAND "${JAVAC}" --release 17 -encoding UTF-8 -Xlint:all,-path -Werror -d "${FOLDER}" ${SOURCES}
                COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE files RELATIVE "${FOLDER}" "${FOLDER}/*.class")
list(SORT files)
set(arrays "")
set(entries "")
set(index 0)
foreach(file IN LISTS files)
    file(READ "${FOLDER}/${file}" bytes HEX)
    string(REGEX REPLACE "(..)" "0x\\1," bytes "${bytes}")
    string(REGEX REPLACE "\\.class$" "" name "${file}")
    string(APPEND arrays "constexpr unsigned char kClass${index}[] = {${bytes}};\n")
    string(APPEND entries "    {\"${name}\", kClass${index}},\n")
    math(EXPR index "${index} + 1")
endforeach()

file(WRITE "${OUTPUT}" "// Made by the build from the Java side's class files.
#include \"host/java_class_files.h\"

namespace host {
namespace {

${arrays}
constexpr JavaClassFile kFiles[] = {
${entries}};

}  // namespace

std::span<const JavaClassFile> javaClassFiles() { return kFiles; }

}  // namespace host
")
