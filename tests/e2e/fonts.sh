#!/usr/bin/env bash
# Whatever is wrong with the configuration the programs are given (missing, unreadable, not a file,
# broken, without fonts or names, a face it gives gone or no font) the programs say so on stderr
# in one line, fontconfig's own lines before it, and go on with the system's fonts; a
# configuration named relative to the working directory is read from there; where the system's
# configuration fails too, or with no font at all, or none that draws Japanese, a program says so
# in one line and ends with status 1.
set -euo pipefail
program=$1
screens=$2
config=$3
faces=$4  # kana-only.ttf and kanji-only.ttf, cut from IPAGothic
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
using="; using the system's fonts"
theirs="^Fontconfig "  # fontconfig's own lines

# Renders the main menu with the environment given; sets err (its stderr but fontconfig's lines)
# and png.
menu() {
  local name=$1
  shift
  env "$@" "$screens" --program orvelle --keys '' --png last --out "$work/$name" \
    2>"$work/$name.err" >/dev/null || fail "$name: orvelle-screens failed: $(cat "$work/$name.err")"
  err=$(grep -Ev "$theirs" "$work/$name.err" || true)
  png=$work/$name/screen-001.png
}
# Pixels of `png` that differ from the menu drawn with no font at all.
text_pixels() { compare -metric AE "$1" "$bare" null: 2>&1 || true; }

mkdir -p "$work/none" "$work/cache"
cat >"$work/empty.conf" <<CONF
<?xml version="1.0"?>
<fontconfig><dir>$work/none</dir><cachedir>$work/cache</cachedir></fontconfig>
CONF
menu bare ORVELLE_FONTS_CONF="$work/empty.conf" FONTCONFIG_FILE="$work/empty.conf"
bare=$png
menu normal
[ -z "$err" ] || fail "with the project's fonts: $err"
drawn=$(text_pixels "$png")
[ "$drawn" -gt 20000 ] || fail "the menu shows only $drawn pixels of text"

# The project's rules with more (its standard input) before their end.
with() {
  sed '/^<\/fontconfig>/d' "$config"
  cat
  echo '</fontconfig>'
}
sed '0,\|<\/match>|s||<\/matc>|' "$config" >"$work/broken.conf"
sed 's|IPAGothic|No Such Gothic|g' "$config" >"$work/renamed.conf"
echo '<no-such-element/>' | with >"$work/warned.conf"
mkfifo "$work/pipe.conf"
for case in "missing:$work/nothing/fonts.conf:$work/nothing/fonts.conf is missing$using" \
  "pipe:$work/pipe.conf:$work/pipe.conf is a named pipe, not a file or folder$using" \
  "broken:$work/broken.conf:$work/broken.conf cannot be parsed$using" \
  "empty:$work/empty.conf:$work/empty.conf finds no fonts$using" \
  "system:/etc/fonts/fonts.conf:/etc/fonts/fonts.conf loads but leaves the lessons' font names \"ｺﾞｼｯｸ\", \"ゴシック\", \"Times New Roman\" and \"MT Extra\" unmapped$using" \
  "renamed:$work/renamed.conf:No Such Gothic for \"ゴシック\" is not installed; using IPAGothic"; do
  IFS=: read -r name file said <<<"$case"
  menu "$name" ORVELLE_FONTS_CONF="$file"
  [ "$err" = "fonts: $said" ] || fail "$name: stderr says: $err"
  # fontconfig's own lines, where it printed any, come before ours.
  [ "$(tail -1 "$work/$name.err")" = "fonts: $said" ] || fail "$name: a line after ours"
  shown=$(text_pixels "$png")
  [ "$shown" -gt $((drawn * 9 / 10)) ] || fail "$name: the menu shows $shown pixels of text, not $drawn"
  echo "ok   $name fonts.conf: said in one line, and the text drawn"
done
# fontconfig's lines are said once, for a configuration it fails and one it warns about.
[ "$(grep -c 'mismatched tag' "$work/broken.err")" -eq 1 ] ||
  fail "broken: fontconfig's line said $(grep -c 'mismatched tag' "$work/broken.err") times"
menu warned ORVELLE_FONTS_CONF="$work/warned.conf"
[ -z "$err" ] || fail "warned: stderr says: $err"
[ "$(grep -c 'unknown element "no-such-element"' "$work/warned.err")" -eq 1 ] ||
  fail "warned: fontconfig's warning said other than once: $(cat "$work/warned.err")"
[ "$(text_pixels "$png")" -eq "$drawn" ] || fail "warned: not drawn with the project's faces"
echo "ok   fontconfig's lines said once, for a configuration it fails and one it warns about"

# Named relative to another working directory than the programs' own.
mkdir -p "$work/elsewhere"
cp "$config" "$work/elsewhere/alt.conf"
for form in alt.conf ./alt.conf; do
  (cd "$work/elsewhere" && menu "relative" ORVELLE_FONTS_CONF="$form" && echo "$err" >"$work/said")
  [ -z "$(cat "$work/said")" ] || fail "$form: stderr says: $(cat "$work/said")"
  shown=$(text_pixels "$work/relative/screen-001.png")
  [ "$shown" -eq "$drawn" ] || fail "$form: the menu shows $shown pixels of text, not $drawn"
  echo "ok   $form from another working directory: read, and the text drawn"
done

# Without a display a program ends right after its fonts. Run in folder `dir` with the
# environment given; sets line (the first that is not fontconfig's), rest (the lines after it)
# and status.
headless() {
  local dir=$1
  shift
  status=0
  (cd "$dir" && exec timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY "$@" "$program") >/dev/null \
    2>"$work/first" || status=$?
  line=$(grep -Ev "$theirs" "$work/first" | head -1)
  rest=$(grep -Ev "$theirs" "$work/first" | tail -n +2)
}
# The program goes on after its line, to the window it cannot open.
goes_on() {
  [ "$status" -eq 1 ] || fail "$1: status $status"
  [ "$rest" = "cannot open a window: no display" ] || fail "$1: then: $rest"
  echo "ok   $1: said in one line, then status $status without a display"
}
# Says `said` alone, and ends with status 1.
ends() {
  [ "$line" = "$2" ] || fail "$1: $line"
  [ "$status" -eq 1 ] && [ -z "$rest" ] || fail "$1: status $status, then $rest"
  echo "ok   $1: said in one line, and status 1"
}

headless "$work" ORVELLE_FONTS_CONF="$work/empty.conf" FONTCONFIG_FILE="$work/empty.conf"
ends "no font at all" \
  "fonts: $work/empty.conf finds no fonts, and the system's $work/empty.conf too; cannot show the lessons"

# A sysroot, which fontconfig puts before every absolute path, with a pipe under it where the
# path named leads: the first look sees it, and the system's configuration is looked for under
# the sysroot too, where there is none.
root=$(realpath "$work")/root
mkdir -p "$root/conf"
mkfifo "$root/conf/fonts.conf"
headless "$work" FONTCONFIG_SYSROOT="$root" ORVELLE_FONTS_CONF=/conf/fonts.conf
ends "a pipe under the sysroot" "fonts: /conf/fonts.conf ($root/conf/fonts.conf under \
FONTCONFIG_SYSROOT) is a named pipe, not a file or folder, and the system's /etc/fonts/fonts.conf \
finds no fonts; cannot show the lessons"

# A name with a newline and a terminal's escape in it is shown escaped: it forges no line.
headless "$work" ORVELLE_FONTS_CONF=$'odd\nfonts: all well\e[2J.conf'
[ "$line" = "fonts: $work/odd\\nfonts: all well\\x1b[2J.conf is missing$using" ] ||
  fail "a name with a newline: $line"
goes_on "a name with a newline and an escape, shown escaped"

# The faces each configuration gives are opened before it is used. A face reached through a link
# whose target changes leaves its folder, and fontconfig's cache of it, as they were.
serif=$(find /usr/share/fonts -name LiberationSerif-Regular.ttf | head -1)
ipag=$(find /usr/share/fonts -name ipag.ttf | head -1)
[ -n "$serif" ] && [ -n "$ipag" ] || fail "IPAGothic or Liberation Serif is not installed"
mkdir -p "$work/linked" "$work/targets" "$work/linked-cache"
cp "$ipag" "$work/targets/ipag.ttf"
ln -s "$work/targets/ipag.ttf" "$work/linked/ipag.ttf"
ln -s "$serif" "$work/linked/"
sed -e "s|<dir>/usr/share/fonts</dir>|<dir>$work/linked</dir>|" -e '/<dir>\/usr\/local/d' \
  -e "s|<cachedir>/var/cache/fontconfig</cachedir>|<cachedir>$work/linked-cache</cachedir>|" \
  -e '/<cachedir prefix="xdg">/d' "$config" >"$work/linked.conf"
headless "$work" ORVELLE_FONTS_CONF="$work/linked.conf"
[ "$line" = "cannot open a window: no display" ] || fail "linked faces: $line"
gives="gives IPAGothic (Debian package fonts-ipafont-gothic), whose file $work/linked/ipag.ttf"
rm "$work/targets/ipag.ttf"
mkfifo "$work/targets/ipag.ttf"
headless "$work" ORVELLE_FONTS_CONF="$work/linked.conf"
[ "$line" = "fonts: $work/linked.conf $gives is a named pipe, not a font$using" ] ||
  fail "a face become a named pipe: $line"
goes_on "a face whose file became a named pipe"
# Where the system's configuration gives the same face, both fail on it: one line, status 1.
rm "$work/targets/ipag.ttf"
headless "$work" ORVELLE_FONTS_CONF="$work/linked.conf" FONTCONFIG_FILE="$work/linked.conf"
ends "a face gone that both configurations give" \
  "fonts: $work/linked.conf $gives is missing, and the system's $work/linked.conf too; cannot show the lessons"

# The programs themselves, in their window.
for tool in xvfb-run xauth xdotool import compare; do
  command -v "$tool" >/dev/null || fail "missing $tool (scripts/setup installs it)"
done
# Configurations that load, each with a folder of its own: one Latin face and no Japanese, or a
# face with the kana and no kanji, or the kanji and no kana.
for face in "latin:$serif" "kana-only:$faces/kana-only.ttf" "kanji-only:$faces/kanji-only.ttf"; do
  IFS=: read -r name file <<<"$face"
  [ -f "$file" ] || fail "no face $file"
  mkdir -p "$work/$name"
  ln -s "$file" "$work/$name/"
  sed -e "s|<dir>/usr/share/fonts</dir>|<dir>$work/$name</dir>|" -e '/<dir>\/usr\/local/d' \
    -e "s|<cachedir>/var/cache/fontconfig</cachedir>|<cachedir>$work/cache</cachedir>|" \
    -e '/<cachedir prefix="xdg">/d' "$config" >"$work/$name.conf"
  grep -q "<dir>$work/$name</dir>" "$work/$name.conf" || fail "$name.conf looks in no folder of its own"
done
export program screens work using theirs
# -noreset: the server would otherwise reset whenever its last client left, and drop whoever
# connects meanwhile: the program started next, or xdotool looking for its window.
xvfb-run -n "${ORVELLE_XVFB_FROM:-99}" -a -s "-screen 0 1440x900x24 -nolisten tcp -noreset" \
  bash "$(dirname "$0")/fonts_session.sh"
