// The template pictures built into the program: every .bmp file of
// assets/pictures as bytes (written at build time by cmake/EmbedFiles.cmake).
#pragma once

#include <span>
#include <string_view>

namespace assets {

struct EmbeddedFile {
  const char* name;           // file name without ".bmp", e.g. "CloseButton"
  const unsigned char* data;  // the whole file
  unsigned long size;         // bytes at data
};

// Every embedded picture, sorted by file name.
std::span<const EmbeddedFile> EmbeddedPictures();
// The picture with file name `name` + ".bmp"; nullptr when there is none.
const EmbeddedFile* FindPicture(std::string_view name);

}  // namespace assets
