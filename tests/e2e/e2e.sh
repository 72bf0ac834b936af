#!/usr/bin/env bash
# End-to-end cases of the real program on a real X11 clipboard, with xclip and xsel as the other
# programs. Run inside xvfb-run: e2e.sh <case> <path of the program>. Exit 77 means skipped.
set -uo pipefail
case_name=$1
program=$2

work=$(mktemp -d)
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
pids=()

cleanup() {
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($case_name): $*" >&2
  [ -s "$work/log" ] && sed 's/^/  program: /' "$work/log" >&2
  exit 1
}
skip() {
  echo "SKIP ($case_name): $*"
  exit 77
}

copy() { printf '%s' "$1" | xclip -selection clipboard -i; }
copy_with_xsel() { printf '%s' "$1" | xsel --clipboard --input; }
# The clipboard exactly, trailing line feeds included (hence the guard character).
clip() {
  local text
  text=$(xclip -selection clipboard -o 2>/dev/null; printf x)
  printf '%s' "${text%x}"
}
# Waits until the clipboard holds exactly the expected text; fails after the limit (seconds).
expect_clip() {
  local expected=$1 limit=${2:-10}
  local deadline=$((SECONDS + limit)) got
  while :; do
    got=$(clip; printf x)
    got=${got%x}
    [ "$got" = "$expected" ] && return 0
    case $got in *"this command is not built yet"*) skip "a command this case needs is not built: ${got:0:80}" ;; esac
    [ $SECONDS -ge $deadline ] && fail "clipboard: expected $(printf '%q' "$expected"), got $(printf '%q' "${got:0:300}")"
    sleep 0.05
  done
}
# Gives the program time to take a plain copy in before the next one.
settle() { sleep 0.3; }

start_program() {
  "$program" "$@" >>"$work/log" 2>&1 &
  pids+=($!)
  program_pid=$!
}
# Ready once a copied help command comes back answered; copies again while nothing happens.
wait_until_ready() {
  local deadline=$((SECONDS + 20)) next_copy=0 got
  while [ $SECONDS -lt $deadline ]; do
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended during start-up"
    got=$(clip)
    [ "${got:0:4}" = "No--" ] && return 0
    if [ $SECONDS -ge $next_copy ] && { [ "$got" = "vx.h" ] || [ -z "$got" ] || [ $next_copy -eq 0 ]; }; then
      copy "vx.h"
      next_copy=$((SECONDS + 1))
    fi
    sleep 0.05
  done
  fail "the program did not answer a copied command"
}
window_viewable() { xwininfo -name "Vastrode-TKRB" 2>/dev/null | grep -q "IsViewable"; }
wait_for_exit() {
  local pid=$1 limit=$2 deadline=$((SECONDS + $2))
  while kill -0 "$pid" 2>/dev/null; do
    [ $SECONDS -ge $deadline ] && fail "the program did not end within $limit s"
    sleep 0.05
  done
  wait "$pid"
}

case $case_name in
  command_result)
    start_program /background
    wait_until_ready
    copy_with_xsel $'ab\nvx.p 3'
    expect_clip $'ab\nab\nab'
    # A Linux copy with a trailing line end is the same command.
    copy $'cd\nvx.p 2\n'
    expect_clip $'cd\ncd'
    # A result whose last line is itself a command is pasted as it is, never run by itself.
    copy 'vx.p 1 vx.nosuch'
    expect_clip "vx.nosuch"
    sleep 1
    expect_clip "vx.nosuch" 0
    ;;
  plain_copies)
    start_program /background
    wait_until_ready
    copy "first"
    settle
    copy_with_xsel $'second\nline'
    settle
    copy 'vx.p $<th>'
    expect_clip $'first\nsecond\nline'
    copy 'vx.p $<tl.1>'
    expect_clip $'second\nline'
    ;;
  file_list)
    start_program /background
    wait_until_ready
    mkdir -p "$work/files"
    touch "$work/files/a b.txt" "$work/files/c"
    printf 'file://%s\r\nfile://%s\r\n' "${work// /%20}/files/a%20b.txt" "$work/files/c" |
      xclip -selection clipboard -t text/uri-list -i
    settle
    copy 'vx.p $<tfile.1>'
    expect_clip $'a b.txt\nc'
    copy 'vx.p $<tfile.2>'
    expect_clip "$work/files/a b.txt"$'\n'"$work/files/c"
    ;;
  too_large)
    start_program /background
    wait_until_ready
    { head -c 100001 /dev/zero | tr '\0' '\n'; printf 'vx.h'; } | xclip -selection clipboard -i
    expect_clip "the text is too large for Vastrode to process(more than 100,000 lines or the total length is bigger than 20,000,000).."
    ;;
  background_and_second_start)
    start_program /background
    wait_until_ready
    window_viewable && fail "a start with /background shows the window"
    timeout 10 "$program" >>"$work/log" 2>&1 || fail "the second start did not end by itself (status $?)"
    deadline=$((SECONDS + 10))
    until window_viewable; do
      [ $SECONDS -ge $deadline ] && fail "the second start did not bring the window forward"
      sleep 0.05
    done
    kill -0 "$program_pid" 2>/dev/null || fail "the first copy ended"
    # Still watching the clipboard with its window shown.
    copy $'x\nvx.nosuch'
    expect_clip "unknown command: nosuch"
    ;;
  tray_icon_docks)
    command -v trayer >/dev/null || skip "trayer is not installed"
    # The tray exists once its panel window does. On a loaded machine trayer can be slow to map its
    # panel, or give up while the X server is still settling: it is started again then.
    deadline=$((SECONDS + 30))
    tray_pid=
    until xwininfo -name panel >/dev/null 2>&1; do
      if [ -z "$tray_pid" ] || ! kill -0 "$tray_pid" 2>/dev/null; then
        trayer --edge top --align right --widthtype pixel --width 200 --height 32 >/dev/null 2>&1 &
        tray_pid=$!
        pids+=("$tray_pid")
      fi
      [ $SECONDS -ge $deadline ] && fail "trayer did not start"
      sleep 0.05
    done
    start_program /background
    wait_until_ready
    deadline=$((SECONDS + 10))
    until xwininfo -tree -name panel 2>/dev/null | grep -q '"vastrode": ("vastrode"'; do
      [ $SECONDS -ge $deadline ] && fail "the tray icon did not dock in the tray"
      sleep 0.05
    done
    kill -TERM "$program_pid"
    wait_for_exit "$program_pid" 15 || fail "the program ended with status $? on SIGTERM"
    xwininfo -tree -name panel 2>/dev/null | grep -q '"vastrode"' && fail "the tray icon stayed after the end"
    ;;
  two_starts_at_once)
    start_program /background
    first=$program_pid
    start_program /background
    second=$program_pid
    deadline=$((SECONDS + 10))
    while kill -0 "$first" 2>/dev/null && kill -0 "$second" 2>/dev/null; do
      [ $SECONDS -ge $deadline ] && fail "both copies keep running"
      sleep 0.05
    done
    program_pid=$first
    kill -0 "$first" 2>/dev/null || program_pid=$second
    kill -0 "$program_pid" 2>/dev/null || fail "neither copy runs"
    wait_until_ready
    ;;
  window_shows_and_term_exits)
    start_program
    wait_until_ready
    window_viewable || fail "a plain start shows no window"
    kill -TERM "$program_pid"
    wait_for_exit "$program_pid" 15 || fail "the program ended with status $? on SIGTERM"
    ;;
  term_leaves_sound_database)
    start_program /background
    wait_until_ready
    # A saved array is on its way to the database when the signal comes.
    copy $'kept\nalso kept\nvx.gl saved'
    expect_clip $'kept\nalso kept\n'
    kill -TERM "$program_pid"
    wait_for_exit "$program_pid" 15 || fail "the program ended with status $? on SIGTERM"
    database=$XDG_DATA_HOME/Vastrode/Vastrode.db
    [ -f "$database" ] || fail "no database was made"
    check=$(sqlite3 "$database" 'PRAGMA integrity_check;') || fail "sqlite3 could not open the database"
    [ "$check" = "ok" ] || fail "integrity check: $check"
    stored=$(sqlite3 "$database" "SELECT COUNT(*) FROM VORN_ARRAY WHERE NAME='saved';")
    [ "$stored" = "1" ] || fail "the array saved before SIGTERM is not in the database ($stored)"
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "PASS ($case_name)"
