#!/usr/bin/env bash
# The part of fonts.sh that runs inside the Xvfb session: orvelle started with each configuration.
set -euo pipefail
. "$(dirname "$0")/session_lib.sh"

# Starts orvelle in folder `dir` with the environment given; sets pid.
start() {
  local dir=$1
  shift
  (cd "$dir" && exec env "$@" "$program") >"$work/out" 2>"$work/err" &
  pid=$!
}
# Its stderr but fontconfig's own lines.
ours() { grep -Ev "$theirs" "$work/err" || true; }
# Waits for its window; sets id.
window() { await_window Orvelle "$1"; }
# Ends it as the system does (SIGTERM): status 0, and our lines on stderr as `said`.
stop() {
  terminate
  [ "$(ours)" = "$2" ] || fail "$1: stderr says: $(cat "$work/err")"
}

# A display slow to answer (its server stopped for 4 s as the program starts): nothing said, and
# the window shows the project's faces.
xvfb=$(pgrep -o -f "^Xvfb $DISPLAY( |\$)") || fail "no Xvfb serves $DISPLAY"
trap 'kill -CONT "$xvfb" 2>/dev/null || true' EXIT
kill -STOP "$xvfb"
start "$work"
sleep 4
kill -CONT "$xvfb"
window "a display slow to answer"
shows "$(expected '' menu)" "the main menu with the project's faces, its display slow to answer"
stop "a display slow to answer" ""
echo "ok   a display slow to answer for 4 s: not a word on stderr"
# SIGTERM ends it at once as it waits for its display to answer (its connection open).
kill -STOP "$xvfb"
start "$work"
until find "/proc/$pid/fd" -lname 'socket:*' ! -name '[012]' 2>/dev/null | grep -q .; do
  alive "$pid" || fail "the program ended before it connected: $(cat "$work/err")"
  sleep 0.01
done
ended_by kill -TERM "$pid"
kill -CONT "$xvfb"
[ "$status" -eq 143 ] ||
  fail "SIGTERM as the display does not answer: status $status after $ms ms"
echo "ok   SIGTERM as the display does not answer: ended by it after $ms ms"

# Started with standard streams closed (by a launcher, a service): each closed one is /dev/null
# in the program, and the window shows the project's faces; with all three closed and a file that
# does not parse, the window all the same.
for closed in '1 2' '0 2' '0 1 2:broken'; do
  IFS=: read -r closed conf <<<"$closed"
  redirections=
  for fd in $closed; do redirections+=" $fd$([ "$fd" -eq 0 ] && echo '<' || echo '>')&-"; done
  (cd "$work" && export ORVELLE_FONTS_CONF=${conf:+$work/$conf.conf} &&
    eval "exec \"\$program\" $redirections") &
  pid=$!
  window "streams closed ($redirections)"
  for fd in $closed; do
    [ "$(readlink "/proc/$pid/fd/$fd")" = /dev/null ] ||
      fail "streams closed ($redirections): its fd $fd is $(readlink "/proc/$pid/fd/$fd")"
  done
  [ -n "$conf" ] || shows "$(expected '' menu)" "the main menu with the project's faces,$redirections"
  terminate
  echo "ok  $redirections${conf:+ and $conf.conf}: /dev/null in their place, the window, status 0"
done

# Started by nohup: a hangup, as its terminal closes, leaves it as it was.
(cd "$work" && exec nohup "$program") </dev/null >"$work/out" 2>"$work/err" &
pid=$!
window "nohup"
kill -HUP "$pid"
xdotool windowfocus --sync "$id" 2>/dev/null || fail "a hangup under nohup: its window is gone"
choose 1
shows "$(expected '1\r' section)" "section 1 after a hangup under nohup"
stop "nohup" ""
echo "ok   a hangup under nohup: the program goes on"

# A configuration not loaded: its one line, then the window with the system's fonts, and nothing
# else of ours.
start "$work" ORVELLE_FONTS_CONF="$work/broken.conf"
window "broken.conf"
stop "broken.conf" "fonts: $work/broken.conf cannot be parsed$using"
echo "ok   broken.conf: said in one line, and the window"

# The system's configuration failing too: the one line, status 1, and no window.
status=0
ORVELLE_FONTS_CONF="$work/broken.conf" FONTCONFIG_FILE="$work/empty.conf" timeout 20 "$program" >"$work/out" 2>"$work/err" ||
  status=$?
said="fonts: $work/broken.conf cannot be parsed, and the system's $work/empty.conf finds no fonts;"
said+=" cannot show the lessons"
[ "$status" -eq 1 ] || fail "the system's failing too: status $status: $(cat "$work/err")"
[ "$(ours)" = "$said" ] || fail "the system's failing too: stderr says: $(cat "$work/err")"
if xdotool search --onlyvisible --name '^Orvelle$' >/dev/null 2>&1; then
  fail "the system's failing too: a window was opened"
fi
echo "ok   the system's configuration failing too: one line and status 1, no window"

# Without a face for the lessons' Japanese: the one line naming the package, and status 1.
said="fonts: no font found to draw Japanese text with: IPAGothic is missing (Debian package"
said+=" fonts-ipafont-gothic); cannot show the lessons"
for name in latin kana-only kanji-only; do
  status=0
  ORVELLE_FONTS_CONF="$work/$name.conf" timeout 20 "$program" >"$work/out" 2>"$work/err" ||
    status=$?
  [ "$status" -eq 1 ] || fail "$name face: the program ended with status $status: $(cat "$work/err")"
  [ "$(cat "$work/err")" = "$said" ] || fail "$name face: stderr says: $(cat "$work/err")"
  echo "ok   $name face: only the font and its package said, and status 1"
done
