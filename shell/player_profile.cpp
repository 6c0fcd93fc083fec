#include "shell/player_profile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace shell {
namespace {

// The next code point of `text` from `*at`, moving past it; nullopt for a
// malformed, overlong or surrogate sequence.
std::optional<char32_t> NextCodePoint(std::string_view text, size_t* at) {
  const auto lead = static_cast<unsigned char>(text[*at]);
  size_t length = 0;
  char32_t cp = 0;
  if (lead < 0x80) length = 1, cp = lead;
  else if ((lead & 0xE0) == 0xC0) length = 2, cp = lead & 0x1F;
  else if ((lead & 0xF0) == 0xE0) length = 3, cp = lead & 0x0F;
  else if ((lead & 0xF8) == 0xF0) length = 4, cp = lead & 0x07;
  else return std::nullopt;
  if (*at + length > text.size()) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    const auto c = static_cast<unsigned char>(text[*at + i]);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (c & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  *at += length;
  return cp;
}

bool Allowed(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF);
}

// A character as a message shows it: printable ASCII in quotes, anything else as U+XXXX.
std::string Shown(char32_t c) {
  if (c > 0x20 && c < 0x7F) return std::string("\"") + static_cast<char>(c) + "\"";
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

// The name as a message shows it: only once it is known to be printable.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

constexpr const char* kRule = "a profile name is 1 to 32 letters, digits, Chinese characters, \"-\", \"_\" or \".\"";

// `base`/profiles/NAME: the name is one whole folder name by its rule; a
// name that were not would leave its folder, and is refused here as well.
std::string ProfileFolder(const std::string& base, const ProfileName& name) {
  const std::filesystem::path folder = std::filesystem::path(base) / "profiles" / name.Text();
  if (folder.filename() != name.Text() || folder.parent_path().filename() != "profiles") std::abort();
  return folder.string();
}

}  // namespace

std::optional<ProfileName> ProfileName::Parse(std::string_view text, std::string* problem) {
  auto fail = [problem](std::string message) -> std::optional<ProfileName> {
    if (problem) *problem = std::move(message) + " (" + kRule + ")";
    return std::nullopt;
  };
  if (text.empty()) return fail("the profile name is empty");
  size_t characters = 0;
  for (size_t at = 0; at < text.size();) {
    const std::optional<char32_t> c = NextCodePoint(text, &at);
    if (!c) return fail("the profile name is not valid UTF-8");
    if (!Allowed(*c)) return fail("the profile name may not contain " + Shown(*c));
    ++characters;
  }
  if (characters > kMaxCharacters) return fail("the profile name " + Quoted(text) + " is longer than 32 characters");
  // Not "." or "..", not a hidden folder, and never taken for an option.
  if (text.front() == '.' || text.front() == '-')
    return fail("the profile name " + Quoted(text) + " may not start with \"" + text.front() + "\"");
  return ProfileName(std::string(text));
}

ProfileLocations LocationsFor(const std::optional<ProfileName>& profile, const BaseLocations& base) {
  if (!profile)
    return {ChooseSettingsPaths(base.program_dir, base.program_dir_writable, base.config_home), base.state_dir,
            base.cache_home + "/chenfan/practice", ""};
  ProfileLocations out;
  // The profile's folder takes the place of the folder today's file lies in.
  const std::string beside = ProfileFolder(base.program_dir, *profile) + "/" + kSettingsFileName;
  if (base.program_dir_writable)
    out.settings = {beside, ""};
  else
    out.settings = {ProfileFolder(base.config_home + "/chenfan", *profile) + "/" + kSettingsFileName, beside};
  out.state_dir = ProfileFolder(base.state_dir, *profile);
  out.practice_dir = ProfileFolder(base.cache_home + "/chenfan", *profile) + "/practice";
  out.title_suffix = " - " + profile->Text();
  return out;
}

std::string ProfilesStateDir(const BaseLocations& base) { return base.state_dir + "/profiles"; }

}  // namespace shell
