# Builds files into the program as byte arrays.
#
# Included from a CMakeLists.txt, this file defines
#
#   embed_pictures(<out_var> <output_cpp> <dir> [HEADER <include>])
#
# which, at build time, writes <output_cpp>: a C++ source that holds every
# .bmp file of <dir> as a byte array and defines, in namespace assets,
# EmbeddedPictures() and FindPicture() as declared in the header that
# <include> names (default "assets/embedded_pictures.h"). The file is written
# again whenever a .bmp changes; adding or removing a .bmp makes CMake look
# at the folder again. <out_var> receives the path of <output_cpp>, to list
# among a target's sources. A relative <output_cpp> lies in the current
# binary folder, a relative <dir> in the current source folder.
#
# Run with `cmake -P` (as the build does), the same file writes the source:
#   cmake -DEMBED_OUTPUT=<file.cpp> -DEMBED_HEADER=<include>
#         -DEMBED_FILES=<file1>|<file2>|... -P EmbedFiles.cmake
# The file list is separated by "|" because a ";" would split the argument
# on the build command line.

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED EMBED_OUTPUT)
  # ---------------------------------------------------------------- writer
  string(REPLACE "|" ";" _files "${EMBED_FILES}")
  list(SORT _files)

  set(_arrays "")
  set(_entries "")
  set(_index 0)
  foreach(_file IN LISTS _files)
    if(_file STREQUAL "")
      continue()
    endif()
    get_filename_component(_name "${_file}" NAME_WLE)
    # The name goes into a string literal: escape backslashes and quotes.
    string(REPLACE "\\" "\\\\" _name "${_name}")
    string(REPLACE "\"" "\\\"" _name "${_name}")

    file(READ "${_file}" _hex HEX)
    string(LENGTH "${_hex}" _hex_length)
    math(EXPR _size "${_hex_length} / 2")
    if(_size EQUAL 0)
      # An array cannot be empty; keep one zero byte and report size 0.
      set(_bytes "  0x00,\n")
    else()
      # 16 bytes (32 hex digits) to a line, each byte as 0xNN.
      string(REPEAT "[0-9a-f]" 32 _line_pattern)
      string(REGEX REPLACE "(${_line_pattern})" "\\1\n" _bytes "${_hex}")
      string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," _bytes "${_bytes}")
      # Indent every line; end the last line.
      string(REGEX REPLACE "\n$" "" _bytes "${_bytes}")
      string(REPLACE "\n" "\n  " _bytes "${_bytes}")
      set(_bytes "  ${_bytes}\n")
    endif()

    string(APPEND _arrays "// ${_name}\nconst unsigned char kFile${_index}[] = {\n${_bytes}};\n\n")
    string(APPEND _entries "  {\"${_name}\", kFile${_index}, ${_size}ul},\n")
    math(EXPR _index "${_index} + 1")
  endforeach()

  if(_index EQUAL 0)
    set(_table "std::span<const EmbeddedFile> EmbeddedPictures() { return {}; }

const EmbeddedFile* FindPicture(std::string_view) { return nullptr; }
")
  else()
    set(_table "const EmbeddedFile kFiles[] = {
${_entries}};

}  // namespace

std::span<const EmbeddedFile> EmbeddedPictures() { return kFiles; }

const EmbeddedFile* FindPicture(std::string_view name) {
  for (const EmbeddedFile& file : kFiles) {
    if (name == file.name) return &file;
  }
  return nullptr;
}
")
  endif()

  if(_index EQUAL 0)
    set(_open "")
  else()
    set(_open "namespace {\n\n")
  endif()

  file(WRITE "${EMBED_OUTPUT}" "// Written by cmake/EmbedFiles.cmake at build time from the pictures' files; edits are lost.
#include \"${EMBED_HEADER}\"

#include <span>
#include <string_view>

namespace assets {

${_open}${_arrays}${_table}
}  // namespace assets
")
  return()
endif()

# -------------------------------------------------------------- the function

include_guard(GLOBAL)

set(_EMBED_FILES_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(embed_pictures OUT_VAR OUTPUT_CPP DIR)
  cmake_parse_arguments(PARSE_ARGV 3 ARG "" "HEADER" "")
  if(NOT ARG_HEADER)
    set(ARG_HEADER "assets/embedded_pictures.h")
  endif()
  get_filename_component(_output "${OUTPUT_CPP}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  get_filename_component(_dir "${DIR}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")

  # CONFIGURE_DEPENDS: a .bmp added or removed makes the build configure again.
  file(GLOB _files CONFIGURE_DEPENDS "${_dir}/*.bmp")
  list(SORT _files)
  string(REPLACE ";" "|" _file_arg "${_files}")
  list(LENGTH _files _count)

  add_custom_command(
    OUTPUT "${_output}"
    COMMAND "${CMAKE_COMMAND}"
            "-DEMBED_OUTPUT=${_output}"
            "-DEMBED_HEADER=${ARG_HEADER}"
            "-DEMBED_FILES=${_file_arg}"
            -P "${_EMBED_FILES_SCRIPT}"
    DEPENDS ${_files} "${_EMBED_FILES_SCRIPT}"
    COMMENT "Embedding ${_count} pictures of ${_dir}"
    VERBATIM)
  set(${OUT_VAR} "${_output}" PARENT_SCOPE)
endfunction()
