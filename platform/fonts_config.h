// The checks a font configuration passes before the programs draw with it, and the patterns they
// match in it.
#pragma once

#include <fontconfig/fontconfig.h>

#include <string>

namespace orvelle {

// `text` with its control characters escaped (\n, \t, \x1b, ...), for a line of ours.
std::string Shown(const std::string& text);

// What a first look at the configuration named by `path` (absolute) says of it, where fontconfig
// finds it (under its sysroot), to follow the path in a line: "is missing", "is a link to a
// missing file", "cannot be read (...)", "is a named pipe, not a file or folder", ...; or "".
std::string FirstLook(FcConfig* config, const std::string& path);

// Loads the configuration at `path` (absolute) into `config`; what is wrong with it, or "" (see
// Checked). fontconfig says on stderr where a file does not parse.
std::string LoadConfig(FcConfig* config, const std::string& path);

// What is wrong with a configuration loaded, or "": it finds no fonts; a face it gives for a name
// and style the lessons select is missing, unreadable, not a file or not a font ("gives IPAGothic
// (Debian package fonts-ipafont-gothic), whose file ... is missing"); or, with `names`, it leaves
// a font name the programs select unmapped (the system's own maps none).
std::string Checked(FcConfig* config, bool names);

// A string a pattern holds, or "".
std::string PatternString(FcPattern* p, const char* object);

// The pattern the programs match for a name and style, substituted by `config`.
FcPattern* LessonPattern(FcConfig* config, const std::string& name, bool bold, bool italic);

}  // namespace orvelle
