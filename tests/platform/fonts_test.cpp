/*
 * Tests the font setup: how the configuration's path is named, what a first look at that path
 * says, what loading a configuration reports, the one line written for the user, and whether a
 * face can draw the lessons' text. Each helper makes a fresh fontconfig configuration, hands it to
 * the code under test, destroys it and returns only the words said, so the tests compare exact
 * strings. Scratch files, folders, links, pipes and locked entries are made in a test::Tree.
 * Environment variables set by a test are unset before it ends, so later tests see the defaults.
 */
#include "platform/fonts.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/fonts_config.h"
#include "tests/support/scratch.h"

namespace orvelle {
namespace {

// Relative names are joined to the directory, losing leading "./" steps but keeping "..", with no
// doubled slash after a trailing one or "/"; absolute names come back unchanged.
TEST(FontConfigPath, ARelativeNameIsTakenInTheWorkingDirectory) {
  EXPECT_EQ(ConfigPathIn("alt.conf", "/home/pupil"), "/home/pupil/alt.conf");
  EXPECT_EQ(ConfigPathIn("./alt.conf", "/home/pupil"), "/home/pupil/alt.conf");
  EXPECT_EQ(ConfigPathIn("././conf/alt.conf", "/home/pupil/"), "/home/pupil/conf/alt.conf");
  EXPECT_EQ(ConfigPathIn("../alt.conf", "/home/pupil"), "/home/pupil/../alt.conf");
  EXPECT_EQ(ConfigPathIn("alt.conf", "/"), "/alt.conf");
  EXPECT_EQ(ConfigPathIn("/etc/alt.conf", "/home/pupil"), "/etc/alt.conf");
  // Without a working directory the name is left for the first look to find missing.
  EXPECT_EQ(ConfigPathIn("alt.conf", ""), "alt.conf");
}

TEST(FontConfigPath, TheEnvironmentNamesTheFileFromTheWorkingDirectory) {
  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  // Unset straight after the call, so the second FontConfigPath falls back to the project's own
  // fonts.conf.
  setenv("ORVELLE_FONTS_CONF", "./alt.conf", 1);
  const std::string named = FontConfigPath();
  unsetenv("ORVELLE_FONTS_CONF");
  // Where the working directory is "/", no slash is added: "./alt.conf" becomes "/alt.conf".
  EXPECT_EQ(named, std::string(here) + (std::string(here) == "/" ? "" : "/") + "alt.conf");
  EXPECT_EQ(FontConfigPath(), std::string(ORVELLE_FONTS_DIR) + "/fonts.conf");
}

const std::string kOurs = std::string(ORVELLE_FONTS_DIR) + "/fonts.conf";

std::string OurText() {
  std::ifstream ours(kOurs);
  return {std::istreambuf_iterator<char>(ours), {}};
}

// The project's rules with `more` before their end.
std::string OursWith(const std::string& more) {
  std::string text = OurText();
  // rfind takes the last closing tag, so the added text lands inside the root element.
  return text.insert(text.rfind("</fontconfig>"), more);
}

using test::Tree;

// A fresh configuration per look, so nothing one look loads carries into the next.
std::string Look(const std::string& path) {
  FcConfig* config = FcConfigCreate();
  const std::string said = FirstLook(config, path);
  FcConfigDestroy(config);
  return said;
}

// The first look as the user nobody, where the tests run as root (who may read anything).
std::string LookAsNobody(const std::string& path) {
  int out[2];
  EXPECT_EQ(pipe(out), 0);
  const pid_t child = fork();
  if (child == 0) {
    // Only as root: groups and group id go before the user id, since once the user id is not root
    // the others cannot be changed; any failure exits with nothing written.
    if (geteuid() == 0 && (setgroups(0, nullptr) || setgid(65534) || setuid(65534))) _exit(1);
    const std::string said = Look(path);
    // The parent never reads this status; it sees only what reached the pipe.
    _exit(write(out[1], said.data(), said.size()) == static_cast<ssize_t>(said.size()) ? 0 : 1);
  }
  // Closing the parent's write end lets read return 0 once the child exits, ending the loop.
  close(out[1]);
  std::string said;
  char buffer[512];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
  close(out[0]);
  waitpid(child, nullptr, 0);
  return said;
}

TEST(FontConfigFirstLook, SaysWhatThePathIsWhereItIsNoFileOrFolder) {
  Tree t;
  EXPECT_EQ(Look(t / "none.conf"), "is missing");
  EXPECT_EQ(Look(t / "no-folder/fonts.conf"), "is missing");
  // A link to a missing target is told apart from a path that is itself missing.
  EXPECT_EQ(Look(t.Link("dangling.conf", t / "none.conf")), "is a link to a missing file");
  t.Link("loop-a.conf", t / "loop-b.conf");
  // Two links naming each other: the system's own error text is carried in the parentheses.
  EXPECT_EQ(Look(t.Link("loop-b.conf", t / "loop-a.conf")),
            "cannot be read (Too many levels of symbolic links)");
  // Root can read locked entries, so only a look as nobody can see them refused.
  const std::string locked = t.Locked(t.Text("locked.conf", "<fontconfig/>"));
  EXPECT_EQ(LookAsNobody(locked), "cannot be read (Permission denied)");
  t.Locked(t.Folder("locked"));
  EXPECT_EQ(LookAsNobody(t / "locked/fonts.conf"), "cannot be read (Permission denied)");
  EXPECT_EQ(Look(t.Fifo("pipe.conf")), "is a named pipe, not a file or folder");
  EXPECT_EQ(Look(t.Link("zero.conf", "/dev/zero")), "is a character device, not a file or folder");
  // A folder and the project's own file give nothing to say.
  EXPECT_EQ(Look(t.Folder("folder")), "");
  EXPECT_EQ(Look(kOurs), "");

  // Where fontconfig finds it: under its sysroot, unless the path is there already.
  t.Folder("root/conf");
  t.Fifo("root/conf/fonts.conf");
  setenv("FONTCONFIG_SYSROOT", (t / "root").c_str(), 1);
  const std::string under = Look("/conf/fonts.conf");
  const std::string already = Look(t / "root/conf/fonts.conf");
  unsetenv("FONTCONFIG_SYSROOT");
  const std::string real = std::filesystem::canonical(t / "root").string() + "/conf/fonts.conf";
  // With FONTCONFIG_SYSROOT set, a path not already under the sysroot is looked for beneath it,
  // and the message names the canonical path reached.
  EXPECT_EQ(under, "(" + real + " under FONTCONFIG_SYSROOT) is a named pipe, not a file or folder");
  EXPECT_EQ(already, "is a named pipe, not a file or folder");
}

// The project's rules with their folders and caches in `t`.
std::string OursIn(const Tree& t, const std::string& fonts, const std::string& cache) {
  std::string text = OurText();
  const auto replace = [&](const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  };
  // Every folder and cache the project's file names is moved into the scratch tree, so the test
  // reads and writes nothing outside it.
  replace("<dir>/usr/share/fonts</dir>", "<dir>" + fonts + "</dir>");
  replace("<dir>/usr/local/share/fonts</dir>", "");
  replace("<cachedir>/var/cache/fontconfig</cachedir>", "<cachedir>" + cache + "</cachedir>");
  replace("<cachedir prefix=\"xdg\">fontconfig</cachedir>", "");
  return t.Text("ours-in.conf", text);
}

std::string Loaded(const std::string& path) {
  FcConfig* config = FcConfigCreate();
  const std::string problem = LoadConfig(config, path);
  FcConfigDestroy(config);
  return problem;
}

// The configuration at `path`, parsed and built by fontconfig alone.
FcConfig* Built(const std::string& path) {
  FcConfig* config = FcConfigCreate();
  // FcTrue makes fontconfig treat a file it cannot read as a failure.
  EXPECT_TRUE(
      FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path.c_str()), FcTrue) &&
      FcConfigBuildFonts(config))
      << path;
  return config;
}

// What Checked says of it.
std::string CheckedAlone(const std::string& path, bool names) {
  FcConfig* config = Built(path);
  const std::string problem = Checked(config, names);
  FcConfigDestroy(config);
  return problem;
}

TEST(FontConfigLoad, SaysWhatIsTrueOfAConfigurationThatIsRead) {
  EXPECT_EQ(Loaded(kOurs), "");
  // The system's configuration loads but maps none of the four names the lessons ask for.
  EXPECT_EQ(Loaded("/etc/fonts/fonts.conf"),
            "loads but leaves the lessons' font names \"ｺﾞｼｯｸ\", \"ゴシック\", \"Times New Roman\" "
            "and \"MT Extra\" unmapped");
  const Tree t;
  const std::string text = OurText();
  // Without its last two names.
  const size_t times = text.find("  <!-- The italic letters");
  const size_t any = text.find("  <!-- Any other name");
  EXPECT_EQ(Loaded(t.Text("half.conf", text.substr(0, times) + text.substr(any))),
            "loads but leaves the lessons' font names \"Times New Roman\" and \"MT Extra\" "
            "unmapped");
  // Half the text ends inside an element, so fontconfig cannot parse it.
  EXPECT_EQ(Loaded(t.Text("broken.conf", text.substr(0, text.size() / 2))), "cannot be parsed");
  // An element fontconfig does not know is warned of, and the rest loaded.
  EXPECT_EQ(Loaded(t.Text("warned.conf", OursWith("<no-such-element/>\n"))), "");
  const std::string empty =
      t.Text("empty.conf", "<fontconfig><dir>" + t.Folder("none") + "</dir><cachedir>" +
                               t / "none" + "</cachedir></fontconfig>\n");
  // A font folder with nothing in it and a cache in a folder that does not exist.
  EXPECT_EQ(Loaded(empty), "finds no fonts");

  // The system's configuration is held to all but the names, which it maps none of.
  EXPECT_EQ(CheckedAlone("/etc/fonts/fonts.conf", false), "");
  EXPECT_EQ(CheckedAlone(empty, false), "finds no fonts");
}

TEST(FontConfigLoad, OpensEachFaceTheLessonsMatch) {
  // The face's file reached through a link, whose target changes while the folder, and so
  // fontconfig's cache of it, stays as it was.
  const Tree t;
  const std::string fonts = t.Folder("fonts");
  t.Folder("real");
  const std::string real = t / "real/ipag.ttf";
  std::filesystem::copy_file(FindFace(kGothicFont, false, false).file, real);
  t.Link("fonts/ipag.ttf", real);
  const std::string conf = OursIn(t, fonts, t.Folder("cache"));
  // Cached by fontconfig alone: a face opened once stays open in this process.
  FcConfigDestroy(Built(conf));
  const std::string gives =
      "gives IPAGothic (Debian package fonts-ipafont-gothic), whose file " + fonts + "/ipag.ttf ";
  // The real font is moved aside here and put back just before the last load, which then passes.
  std::filesystem::rename(real, t / "ipag.ttf");
  t.Text("real/ipag.ttf", "not a font at all");
  EXPECT_EQ(Loaded(conf), gives + "is not a font");
  std::filesystem::remove(real);
  EXPECT_EQ(Loaded(conf), gives + "is missing");
  // Said at once, not waited on or read without end.
  EXPECT_EQ(mkfifo(real.c_str(), 0644), 0);
  EXPECT_EQ(Loaded(conf), gives + "is a named pipe, not a font");
  std::filesystem::remove(real);
  t.Link("real/ipag.ttf", "/dev/zero");
  EXPECT_EQ(Loaded(conf), gives + "is a character device, not a font");
  std::filesystem::remove(real);
  std::filesystem::rename(t / "ipag.ttf", real);
  EXPECT_EQ(Loaded(conf), "");
}

TEST(FontConfigLoad, ItsLineNamesThePathAndWhatFollows) {
  const std::string path = "/home/pupil/fonts.conf";
  // With one problem the system's fonts are still tried.
  EXPECT_EQ(FontsLine(path, "cannot be parsed"),
            "fonts: /home/pupil/fonts.conf cannot be parsed; using the system's fonts");
  unsetenv("FONTCONFIG_FILE");
  // When both fail, the line names the system's file, /etc/fonts/fonts.conf where FONTCONFIG_FILE
  // is unset, or the file it names.
  EXPECT_EQ(FontsLine(path, "cannot be parsed", "finds no fonts"),
            "fonts: /home/pupil/fonts.conf cannot be parsed, and the system's "
            "/etc/fonts/fonts.conf finds no fonts; cannot show the lessons");
  setenv("FONTCONFIG_FILE", "/home/pupil/system.conf", 1);
  // The fault both share, said once.
  EXPECT_EQ(
      FontsLine(path, "gives X, whose file /x is missing", "gives X, whose file /x is missing"),
      "fonts: /home/pupil/fonts.conf gives X, whose file /x is missing, and the system's "
      "/home/pupil/system.conf too; cannot show the lessons");
  unsetenv("FONTCONFIG_FILE");
  // A path cannot forge a line or reach the terminal's controls.
  EXPECT_EQ(
      FontsLine("/tmp/a\nfonts: b\x1b[2J\t\x7f\r.conf", "is missing"),
      "fonts: /tmp/a\\nfonts: b\\x1b[2J\\t\\x7f\\r.conf is missing; using the system's fonts");
}

TEST(TextFace, AFaceMustDrawDigitsKanaAndKanji) {
  // The face chosen by default and the gothic face both draw everything needed.
  EXPECT_EQ(TextFaceProblem(), "");
  EXPECT_EQ(TextFaceProblem(FindFace(kGothicFont, false, false)), "");
  const std::string japanese =
      "fonts: no font found to draw Japanese text with: IPAGothic is missing (Debian package "
      "fonts-ipafont-gothic); cannot show the lessons";
  // Cut from IPAGothic: its kana without a kanji, its kanji without a kana; and a Latin face.
  for (const std::string& file : {std::string(ORVELLE_TEST_FACES) + "/kana-only.ttf",
                                  std::string(ORVELLE_TEST_FACES) + "/kanji-only.ttf",
                                  FindFace(kLetterFont, false, false).file}) {
    // Each face draws digits, checked first, so the failure comes only from missing kana or kanji.
    const auto face = FaceFromFile(file);
    ASSERT_TRUE(face->Find(U'1').found) << file;
    EXPECT_EQ(TextFaceProblem(*face), japanese) << file;
  }
  // The cut faces still hold what they kept, so the failures above come from what was cut.
  EXPECT_TRUE(FaceFromFile(std::string(ORVELLE_TEST_FACES) + "/kana-only.ttf")->Find(U'の').found);
  EXPECT_TRUE(FaceFromFile(std::string(ORVELLE_TEST_FACES) + "/kanji-only.ttf")->Find(U'終').found);
  // A face from a missing file finds no glyph at all, not even a digit, so the message names no
  // Japanese face.
  EXPECT_EQ(TextFaceProblem(*FaceFromFile("/nonexistent/face.ttf")),
            "fonts: no font found to draw text with; cannot show the lessons");
}

}  // namespace
}  // namespace orvelle
