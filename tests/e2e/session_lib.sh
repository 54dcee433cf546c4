# Steps the end-to-end sessions share; sourced by the scripts that run inside Xvfb. They expect
# `work` (a scratch folder) and, for `expected`, `screens` (orvelle-screens) and `name` (its
# --program, orvelle by default).

fail() {
  echo "FAIL: $*"
  exit 1
}

# Whether process `pid` runs (it is not ended, waiting to be reaped).
alive() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) && [[ $stat != *") Z "* ]]
}

# How many pixels two images differ in (by more than `fuzz`, a share of the colour range, where
# it is set).
differ() {
  local n
  n=$(compare ${fuzz:+-fuzz "$fuzz"} -metric AE "$1" "$2" null: 2>&1 || true)
  # A count past a million comes in exponent form (1.29586e+06): read whole, it is not 1.
  awk -v n="${n%% *}" 'BEGIN { if (n ~ /^[0-9.]+(e\+[0-9]+)?$/) printf "%d\n", n; else print n }'
}

# Waits, for as long as process `pid` runs, until its window, titled `title`, is mapped (focus and
# keys can go to no other) and it catches SIGTERM (its window made: SIGTERM then ends it at its
# next wait, with status 0); `what` names the case in a failure. Sets `id`.
await_window() {
  local title=$1 what=${2:+ ($2)} caught
  id=
  while [ -z "$id" ]; do
    alive "$pid" || fail "no window appeared$what: $(cat "$work/err")"
    id=$(xdotool search --onlyvisible --name "^$title\$" | head -1) || true
    [ -n "$id" ] || sleep 0.05
  done
  until caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) &&
    ((0x${caught:-0} & 1 << (15 - 1))); do
    alive "$pid" || fail "the program ended$what: $(cat "$work/err")"
    sleep 0.01
  done
}

# Starts `program` (its output in $work/out and $work/err) and waits for its window, titled
# `title`; sets `pid` and `id`.
launch() {
  "$program" >"$work/out" 2>"$work/err" &
  pid=$!
  await_window "$1"
}

# Asks process `pid` to end by the command given (a close request, a signal) and waits for it;
# sets `status`, and `ms` from the request to the end, by the shell's own clock and wait: on a busy
# machine, starting a process takes longer than the program takes to end. A program that does not
# end is killed after 10 s (status 137).
ended_by() {
  (sleep 10 && kill -KILL "$pid") >/dev/null 2>&1 &
  local watchdog=$! start
  "$@" || fail "$* failed"
  start=${EPOCHREALTIME/[.,]/}
  status=0
  wait "$pid" || status=$?
  ms=$(((${EPOCHREALTIME/[.,]/} - start) / 1000))
  kill "$watchdog" 2>/dev/null || true
}

# Ends the program as the system does; it must end with status 0.
terminate() {
  local status=0
  kill -TERM "$pid"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "SIGTERM ended the program with status $status: $(cat "$work/err")"
}

# Types each number given and Enter after it, as a pupil chooses from a menu.
choose() {
  local n
  for n in "$@"; do
    xdotool type --delay 60 "$n"
    xdotool key --delay 60 Return
  done
}

# The last screen orvelle-screens renders for a key script.
expected() {
  local dir=$work/expected-$2
  "$screens" --program "${name:-orvelle}" --keys "$1" --png last --out "$dir" >/dev/null
  ls "$dir"/screen-*.png
}

# Waits until the window shows `png` but for the number field's blinking dot (a few dozen pixels).
shows() {
  local png=$1 what=$2 n=
  for _ in $(seq 50); do
    import -window root "$work/shot.png"
    n=$(differ "$work/shot.png" "$png")
    [ "$n" -lt 120 ] 2>/dev/null && { echo "ok   the window shows $what"; return; }
    sleep 0.1
  done
  fail "the window does not show $what ($n pixels differ)"
}
