#!/usr/bin/env bash
# End-to-end cases of the real program on a real X11 clipboard and desktop: openbox as the window
# manager (fluxbox or icewm where a case's name ends in _under_fluxbox or _under_icewm), trayer as
# the tray where the tray is used, xclip and xsel as the other programs on the clipboard, xdotool
# and wmctrl as the user. Run on an X server of its own (own_x_server.sh): e2e.sh <case> <path of
# the program>. Exit 77 means skipped. Waits are retries against a deadline, never fixed sleeps,
# so that a loaded machine is slower but not flaky.
set -uo pipefail
# (Tests on a program's output use a grep that reads it to the end: grep -q stops at the first match,
# and the program it cuts off then fails the whole pipeline.)
case_name=$1
program=$2

# A case that needs a small disk of its own runs in a mount namespace of its own, where it mounts a
# tmpfs: as root directly, otherwise inside a user namespace; where neither is allowed it is skipped.
case $case_name in
  full_disk_*)
    if [ -z "${VX_OWN_MOUNTS:-}" ]; then
      if [ "$(id -u)" = 0 ]; then own_mounts=(unshare --mount --propagation private); else own_mounts=(unshare --map-root-user --mount); fi
      "${own_mounts[@]}" true 2>/dev/null || { echo "SKIP ($case_name): no mount namespace can be had"; exit 77; }
      VX_OWN_MOUNTS=1 exec "${own_mounts[@]}" bash "$0" "$@"
    fi
    ;;
esac

source "$(dirname "$0")/program_home.sh"

fail() {
  echo "FAIL ($case_name): $*" >&2
  [ -s "$work/log" ] && sed 's/^/  program: /' "$work/log" >&2
  exit 1
}
skip() {
  echo "SKIP ($case_name): $*"
  exit 77
}

now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
# True once the time (in ms, as now_ms gives it) has come. Polls run tens of times a second across
# cases side by side: these two start no process.
past() { ((${EPOCHREALTIME/./} / 1000 >= $1)); }
# Waits the seconds given: a read that times out on a pipe that nobody writes.
exec {nap_fd}<> <(:)
nap() { read -rt "$1" -u "$nap_fd" || :; }
# Runs the command every 100 ms until it succeeds (each try starts programs, and tens of cases poll
# side by side); fails with the message once the limit (seconds)
# has passed.
wait_until() {
  local limit=$1 what=$2
  shift 2
  local deadline=$(($(now_ms) + limit * 1000))
  until "$@"; do
    past $deadline && fail "$what (waited $limit s)"
    nap 0.1
  done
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
    [ $SECONDS -ge $deadline ] && fail "clipboard: expected $(printf '%q' "$expected"), got $(printf '%q' "${got:0:300}")"
    nap 0.1
  done
}
# The program holds the clipboard: its own offers a TIMESTAMP, xclip's does not. Asking for the
# list of targets does not count as a reading for xclip -loops.
program_holds_clipboard() { timeout 2 xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep TIMESTAMP >/dev/null; }
# Runs the command that copies (its arguments) and returns once the program has read the copy: the
# next copy must not fold into it.
copy_read() {
  "$VX_TEST_OWNER" await-reading >"$work/reading" 2>&1 &
  pids+=($!)
  wait_until 10 "the reading watcher did not start" grep -q ready "$work/reading"
  "$@"
  wait_until 10 "the program did not read the copy" grep -qx read "$work/reading"
}

# The program's memory, in KiB: the most it held since it started, or since reset_peak; what it
# holds now.
peak_kib() { awk '/^VmHWM/ { print $2 }' "/proc/$program_pid/status"; }
held_kib() { awk '/^VmRSS/ { print $2 }' "/proc/$program_pid/status"; }
reset_peak() { echo 5 >"/proc/$program_pid/clear_refs"; }
# The sanitizer keeps freed memory aside for a while, so only the normal build is held to figures.
sanitized() { [[ $(ldd "$program") == *libasan* ]]; }
# Fails when the program's peak since reset_peak passed what it held then (idle, KiB) by more than
# the limit (MiB).
peak_within() {
  local idle=$1 limit=$2 what=$3 grown
  grown=$(($(peak_kib) - idle))
  echo "$what: peak memory grew by $((grown / 1024)) MiB"
  sanitized || [ "$grown" -le $((limit * 1024)) ] || fail "$what: the program's peak memory grew by $((grown / 1024)) MiB"
}

# The window manager a case runs under: openbox, unless the case's name asks for another.
case $case_name in
  *_under_fluxbox) window_manager=fluxbox ;;
  *_under_icewm) window_manager=icewm ;;
  *) window_manager=openbox ;;
esac
# Each names itself, as "Openbox", "Fluxbox" or "IceWM <version>", once it has the screen.
window_manager_runs() { wmctrl -m 2>/dev/null | grep -i "^Name: $window_manager\b" >/dev/null; }
run_window_manager() {
  case $window_manager in
    openbox) openbox --sm-disable ;;
    *) "$window_manager" ;;
  esac
}
# Every case runs under a window manager, as on a desktop. On a loaded machine the window manager
# can be slow to take the screen, or give up while the X server is still settling: it is started
# again then.
start_window_manager() {
  command -v "$window_manager" >/dev/null || skip "$window_manager is not installed"
  local deadline=$((SECONDS + 30)) wm_pid=
  until window_manager_runs; do
    if [ -z "$wm_pid" ] || ! kill -0 "$wm_pid" 2>/dev/null; then
      run_window_manager >/dev/null 2>&1 &
      wm_pid=$!
      pids+=("$wm_pid")
    fi
    [ $SECONDS -ge $deadline ] && fail "$window_manager did not start"
    nap 0.1
  done
  # A window manager names itself a moment before it takes windows in: a window mapped in between
  # is never shown. It is ready once a window of another program is shown; the window is mapped
  # afresh each second until then.
  local probe= mapped=0
  until [ -n "$(xdotool search --onlyvisible --name '^window manager probe$' 2>/dev/null)" ]; do
    if [ -z "$probe" ] || [ $(($(now_ms) - mapped)) -ge 1000 ]; then
      [ -n "$probe" ] && kill "$probe" 2>/dev/null && wait "$probe" 2>/dev/null
      "$VX_TEST_OWNER" window "window manager probe" >/dev/null 2>&1 &
      probe=$!
      mapped=$(now_ms)
    fi
    [ $SECONDS -ge $deadline ] && fail "$window_manager shows no window"
    nap 0.1
  done
  kill "$probe" && wait "$probe" 2>/dev/null
  wait_until 10 "$window_manager kept the probe window" eval '[ -z "$(xdotool search --name "^window manager probe$" 2>/dev/null)" ]'
}
# The tray exists once its panel window does; trayer too is started again when it gives up. Like a
# desktop's panel, it keeps its band at the top of the screen free of windows.
start_tray() {
  command -v trayer >/dev/null || skip "trayer is not installed"
  local deadline=$((SECONDS + 30)) tray_pid=
  until xwininfo -name panel >/dev/null 2>&1; do
    if [ -z "$tray_pid" ] || ! kill -0 "$tray_pid" 2>/dev/null; then
      trayer --edge top --align right --widthtype pixel --width 200 --height 32 --SetPartialStrut true \
        >/dev/null 2>&1 &
      tray_pid=$!
      pids+=("$tray_pid")
    fi
    [ $SECONDS -ge $deadline ] && fail "trayer did not start"
    nap 0.1
  done
}
tray_has_icon() { xwininfo -tree -name panel 2>/dev/null | grep '"vastrode": ("vastrode"' >/dev/null; }
# The centre of our icon in the tray, as "x y" on the screen.
tray_icon_centre() {
  local line
  line=$(xwininfo -tree -name panel 2>/dev/null | awk '/"vastrode": \("vastrode"/ && !found++')
  [ -n "$line" ] || return 1
  [[ $line =~ ([0-9]+)x([0-9]+)[-+][0-9]+[-+][0-9]+\ +\+(-?[0-9]+)\+(-?[0-9]+) ]] || return 1
  echo $((BASH_REMATCH[3] + BASH_REMATCH[1] / 2)) $((BASH_REMATCH[4] + BASH_REMATCH[2] / 2))
}
# "x y width height" of a window on the screen.
window_geometry() {
  xwininfo -id "$1" 2>/dev/null |
    awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} /Width:/{w=$2} /Height:/{h=$2}
         END{if (w == "") exit 1; print x, y, w, h}'
}
# Our shown windows other than the main window, one id a line: popup menus and dialogs. The tray
# icon is left out, menus are override-redirect, dialogs are managed.
our_other_windows() {
  local kind=$1 main tray w
  main=$(main_window)
  tray=$(xwininfo -tree -name panel 2>/dev/null)
  for w in $(xdotool search --onlyvisible --class vastrode 2>/dev/null); do
    [ "$w" = "$main" ] && continue
    grep -q "^ *$(printf '0x%x' "$w") " <<<"$tray" && continue
    if xwininfo -id "$w" 2>/dev/null | grep 'Override Redirect State: yes' >/dev/null; then
      [ "$kind" = menu ] && echo "$w"
    else
      [ "$kind" = dialog ] && echo "$w"
    fi
  done
}
dialog_shown() { [ -n "$(our_other_windows dialog)" ]; }
no_dialog_shown() { [ -z "$(our_other_windows dialog)" ]; }
# Right-clicks our tray icon until its menu opens, then clicks the menu's item n of its four:
# 1 Tutorial, 2 Vastrode Website, 3 About Vastrode..., 4 Exit.
choose_on_tray_menu() {
  local item=$1 deadline=$((SECONDS + 20)) centre opened menu= x y w h
  wait_until 10 "the tray icon did not dock in the tray" tray_has_icon
  until [ -n "$menu" ]; do
    [ $SECONDS -ge $deadline ] && fail "the tray menu did not open"
    centre=$(tray_icon_centre) && xdotool mousemove $centre click 3
    opened=$(($(now_ms) + 2000))
    until menu=$(our_other_windows menu | head -1); [ -n "$menu" ] || past $opened; do
      nap 0.1
    done
  done
  read -r x y w h < <(window_geometry "$menu") || fail "the tray menu went away"
  xdotool mousemove $((x + w / 2)) $((y + h * (2 * item - 1) / 8)) click 1
}

start_program() {
  "$program" "$@" >>"$work/log" 2>&1 &
  pids+=($!)
  program_pid=$!
}
# Ready once a copied help command comes back answered; copies again while nothing happens, every
# second or as often as the milliseconds given.
wait_until_ready() {
  local every=${1:-1000} deadline=$((SECONDS + 20)) next_copy=0 got
  while [ $SECONDS -lt $deadline ]; do
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended during start-up"
    got=$(clip)
    [ "${got:0:4}" = "No--" ] && return 0
    if past $next_copy && { [ "$got" = "vx.h" ] || [ -z "$got" ] || [ $next_copy -eq 0 ]; }; then
      copy "vx.h"
      next_copy=$(($(now_ms) + every))
    fi
    nap 0.1
  done
  fail "the program did not answer a copied command"
}
main_window() { xdotool search --name '^Vastrode-TKRB$' 2>/dev/null | head -1; }
window_viewable() { xwininfo -name "Vastrode-TKRB" 2>/dev/null | grep "IsViewable" >/dev/null; }
window_minimised() { xprop -id "$(main_window)" WM_STATE 2>/dev/null | grep 'window state: Iconic' >/dev/null; }
# Starts the program with its window and waits until it answers and the window shows.
start_with_window() {
  start_program "$@"
  wait_until_ready
  wait_until 10 "a plain start shows no window" window_viewable
}
wait_for_exit() {
  local pid=$1 limit=$2 deadline=$(($(now_ms) + $2 * 1000))
  while kill -0 "$pid" 2>/dev/null; do
    past $deadline && fail "the program did not end within $limit s"
    nap 0.1
  done
  wait "$pid"
}
# A fingerprint of what the main window shows.
window_shot() { xwd -silent -id "$(main_window)" 2>/dev/null | md5sum; }
# True when the window's picture changes on its own: two equal shots a moment apart first (so the
# window is drawn and still), then another one within 5 s, longer than the longest frame shows.
window_animates() {
  local first deadline
  first=$(window_shot)
  nap 0.3
  [ "$(window_shot)" = "$first" ] || return 1
  deadline=$(($(now_ms) + 5000))
  until past $deadline; do
    [ "$(window_shot)" != "$first" ] && return 0
    nap 0.1
  done
  return 1
}
# Clicks at a point given in the main window's own pixels.
click_in_window() { xdotool mousemove --window "$(main_window)" "$1" "$2" click 1; }
# The main window's measures at scale 1: tab i is centred at (53 + 89 i, 56); a page's top-left
# corner is at (9, 80).
click_tab() { click_in_window $((53 + 89 * $1)) 56; }

# Another X server beside the case's own; its display is $second.
start_second_display() {
  local number_file=$work/second-display
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
  pids+=($!)
  wait_until 30 "the second X server did not start" test -s "$number_file"
  second=:$(head -1 "$number_file")
}
# The tab width as the settings row holds it.
tab_width_stored() {
  [ "$(sqlite3 -cmd '.timeout 2000' "$database" "SELECT VAL FROM VORN_SETTING WHERE NAME='tabWidth';" 2>/dev/null)" = "$1" ]
}
hidden() { ! window_viewable; }
# Another program's window to switch to, in $other.
show_another_program() {
  "$VX_TEST_OWNER" window "another program" >/dev/null 2>&1 &
  pids+=($!)
  wait_until 10 "the other program's window did not show" eval 'other=$(xdotool search --onlyvisible --name "^another program$" | head -1); [ -n "$other" ]'
}
other_window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$other" ]; }

# Another program's hold on the database file: an exclusive transaction (no one else may read or
# write) kept for the given seconds; returns once the lock is taken.
database=$XDG_DATA_HOME/Vastrode/Vastrode.db
database_locked() { ! sqlite3 -cmd '.timeout 0' "$database" 'SELECT COUNT(*) FROM sqlite_master;' >/dev/null 2>&1; }
lock_database_for() {
  mkdir -p "$(dirname "$database")"
  # sqlite3 itself waits out the hold, so that ending it (as the cleanup does) ends the hold at once.
  # It waits for the lock as any other program does: the program may be writing at that moment
  # (the eviction after a command), and a lock refused at once would leave the file free.
  printf 'BEGIN EXCLUSIVE;\nSELECT 1;\n.shell sleep %s\nCOMMIT;\n' "$1" | sqlite3 -cmd '.timeout 10000' "$database" >/dev/null 2>&1 &
  locker_pid=$!
  pids+=("$locker_pid")
  wait_until 10 "the database could not be locked" database_locked
}
stored_count() { sqlite3 -cmd '.timeout 2000' "$database" "SELECT COUNT(*) FROM VORN_ARRAY WHERE NAME='$1';" 2>/dev/null; }
is_stored() { [ "$(stored_count "$1")" = 1 ]; }
# Three more saved names push an array out of the program's three-entry cache.
push_out_of_the_cache() {
  local name
  for name in a b c; do
    copy "$name"$'\n'"vx.gl $name"
    expect_clip "$name"$'\n'
  done
}
# A session bus of the case's own, with a monitor that writes down every desktop notification.
start_session_bus() {
  command -v dbus-daemon >/dev/null && command -v dbus-monitor >/dev/null || skip "D-Bus is not installed"
  local started
  started=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null) || fail "no session bus"
  export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$started")
  pids+=("$(sed -n 2p <<<"$started")")
  dbus-monitor --session "interface='org.freedesktop.Notifications',member='Notify'" >"$work/notices" 2>/dev/null &
  pids+=($!)
  wait_until 10 "the notification monitor did not start" grep -q NameAcquired "$work/notices"
}
told() { grep -qF "$1" "$work/notices"; }
times_told() { grep -cF "$1" "$work/notices"; }
# The data folder on a tmpfs of 2 MB, and a file that takes the room left on it, or gives it back.
mount_small_disk() {
  mount -t tmpfs -o size=2m,mode=700 tmpfs "$XDG_DATA_HOME" 2>/dev/null || skip "a tmpfs cannot be mounted"
}
fill_disk() { head -c 4M /dev/zero >"$XDG_DATA_HOME/filler" 2>/dev/null; }
free_disk() { rm -f "$XDG_DATA_HOME/filler"; }
ended_within() {
  local began=$1 limit=$2 took
  took=$(($(now_ms) - began))
  [ $took -le $((limit * 1000)) ] || fail "the program took $took ms to end"
  echo "ended $took ms after it was asked to"
}

# Where the main window stands and what the window manager makes of it.
# "x y" of the main window on the screen.
window_place() {
  local x y w h
  read -r x y w h < <(window_geometry "$(main_window)") || return 1
  echo "$x $y"
}
# True when the main window stands at "x y" all through a second: a place that something undoes is
# undone at once.
stays_at() {
  local i
  for i in 1 2 3 4 5; do
    [ "$(window_place)" = "$1" ] || return 1
    nap 0.2
  done
}
# The window manager's placing of a window just shown is over: the program looks at it for a second
# at most. What moves the window after that is the user.
after_placing() { nap 3; }
minimise_and_restore() {
  xdotool windowminimize "$(main_window)"
  wait_until 10 "the window was not minimised" window_minimised
  wmctrl -i -a "$(main_window)"
  wait_until 10 "the window did not come back" window_viewable
}
work_area() { xprop -root _NET_WORKAREA 2>/dev/null | awk -F'[=,]' '{ print $2, $3, $4, $5 }'; }
# At scale 1.25, where the caption is 39 pixels high and its buttons take its right 115; sets
# placed to say where the window and the work area are.
caption_within_work_area() {
  local x y w h ax ay aw ah
  read -r x y w h < <(window_geometry "$(main_window)") || return 1
  read -r ax ay aw ah < <(work_area) || return 1
  placed="the window (${w}x$h) at $x,$y, the work area ${aw}x$ah at $ax,$ay"
  [ $((x + w - 115)) -ge "$ax" ] && [ $((x + w)) -le $((ax + aw)) ] && [ "$y" -ge "$ay" ] &&
    [ $((y + 39)) -le $((ay + ah)) ]
}
# The windows that a taskbar lists for the program: those of its windows that the window manager
# manages and that do not ask to be left out of taskbars; one id a line, as xprop writes them.
taskbar_entries() {
  local w properties
  for w in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*'); do
    properties=$(xprop -id "$w" WM_CLASS _NET_WM_STATE 2>/dev/null)
    [[ $properties == *'"vastrode"'* && $properties != *_NET_WM_STATE_SKIP_TASKBAR* ]] && echo "$w"
  done
}
# Two monitors side by side, set up before the window manager starts, as a desktop has them.
case $case_name in
  *_two_monitors)
    "$VX_SPLIT_SCREEN" 1280 1280 >"$work/monitors" 2>&1 &
    pids+=($!)
    wait_until 10 "the screen was not split into two monitors" grep -q ready "$work/monitors"
    ;;
esac

# --- Endings that come together, a display that stops answering, a start during a stop ---
# Rounds that each end an X server of their own, beside the case's own. Round r's server is
# started two rounds ahead, and its program (with a runtime folder of its own, so that it does not
# meet the one still running) one round ahead: a round's time is mostly spent starting.
launch_round_display() {
  rm -f "$work/display-$1"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display-$1" >/dev/null 2>&1 &
  pids+=($!)
  round_servers[$1]=$!
}
start_round_program() {
  wait_until 30 "the X server of round $1 did not start" test -s "$work/display-$1"
  round_displays[$1]=:$(head -1 "$work/display-$1")
  mkdir -m 700 "$work/run-$1"
  local current=${program_pid:-}
  DISPLAY=${round_displays[$1]} XDG_RUNTIME_DIR=$work/run-$1 start_program /background
  round_pids[$1]=$program_pid
  program_pid=$current
}
# The array was named as lost, with a reason, on standard error and in a notification.
named_lost() { grep -qF "lost: $1 (" "$work/log" && told "lost: $1 ("; }

start_window_manager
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
    nap 1
    expect_clip "vx.nosuch" 0
    ;;
  plain_copies)
    start_program /background
    wait_until_ready
    copy_read copy "first"
    copy_read copy_with_xsel $'second\nline'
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
    copy_file_list() {
      printf 'file://%s\r\nfile://%s\r\n' "${work// /%20}/files/a%20b.txt" "$work/files/c" |
        xclip -selection clipboard -t text/uri-list -i
    }
    copy_read copy_file_list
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
  owners_that_misbehave)
    start_program /background
    wait_until_ready
    # The clipboard changes hands while the program reads it: the newer copy is the one that runs,
    # and the older one never lands over it.
    "$VX_TEST_OWNER" replaced-mid-read $'old\nvx.p 1' $'new\nvx.p 2' >"$work/owner" &
    pids+=($!)
    wait_until 10 "the program did not read the clipboard" grep -q replaced "$work/owner"
    expect_clip $'new\nnew'
    nap 0.5
    expect_clip $'new\nnew' 0
    # An owner that never answers, or that ends halfway through a text it sends in pieces, does not
    # hold up the next copy for the whole time an owner is given (5 s).
    for mode in silent dies-mid-incr; do
      "$VX_TEST_OWNER" $mode "$(printf '%0600d' 0)" >"$work/owner" &
      pids+=($!)
      wait_until 10 "the $mode owner did not take the clipboard" grep -q ready "$work/owner"
      wait_until 10 "the program did not ask the $mode owner" grep -q asked "$work/owner"
      copy "$mode"$'\nvx.p 2'
      expect_clip "$mode"$'\n'"$mode" 3
    done
    # An owner that announces 4 GB for a small text sent in pieces: the text is read as it is, and
    # no room is set aside or filled for what was announced.
    "$VX_TEST_OWNER" announces-too-much $'claims\nvx.p 2' >"$work/owner" &
    pids+=($!)
    wait_until 10 "the announcing owner did not take the clipboard" grep -q ready "$work/owner"
    expect_clip $'claims\nclaims' 3
    [ "$(awk '/^VmHWM/ { print $2 }' "/proc/$program_pid/status")" -lt 1000000 ] ||
      fail "the program's peak memory reached $(awk '/^VmHWM/ { print $2 }' "/proc/$program_pid/status") KiB"
    # An owner that answers the list of targets in pieces, 1 GiB of them: the reading ends at the
    # cap of a list of targets, holding nothing of the rest, and the next copy is read as usual.
    idle=$(held_kib)
    reset_peak
    "$VX_TEST_OWNER" targets-in-pieces >"$work/owner" &
    pids+=($!)
    wait_until 10 "the owner of endless targets did not take the clipboard" grep -q ready "$work/owner"
    wait_until 20 "the program did not give up the endless targets" grep -q abandoned "$work/owner"
    peak_within "$idle" 200 "endless targets"
    copy $'targets\nvx.p 2'
    expect_clip $'targets\ntargets' 3
    ;;
  owners_of_one_target_and_primary)
    start_program /background
    wait_until_ready
    # Owners that offer one target: Latin-1 as older X programs do, and UTF-8 named by its MIME type.
    printf 'caf\xe9\nvx.p 2' | xclip -selection clipboard -t STRING -i
    expect_clip $'caf\xc3\xa9\ncaf\xc3\xa9'
    printf 'na\xefve\nvx.p 2' | xclip -selection clipboard -t TEXT -i
    expect_clip $'na\xc3\xafve\nna\xc3\xafve'
    printf '\xe2\x82\xac\nvx.p 2' | xclip -selection clipboard -t 'text/plain;charset=utf-8' -i
    expect_clip $'\xe2\x82\xac\n\xe2\x82\xac'
    # A selection made with the mouse is not a copy.
    printf 'selected\nvx.p 2' | xclip -selection primary -i
    nap 0.5
    expect_clip $'\xe2\x82\xac\n\xe2\x82\xac' 0
    ;;
  large_result_to_every_reader)
    start_program /background
    wait_until_ready
    # About 5 MB of result: more than xsel takes from one property, so it must be sent in pieces.
    awk 'BEGIN { x = sprintf("%100s", ""); gsub(/ /, "x", x);
                 for (i = 0; i < 40000; i++) printf "%06d é€ 𝄞 %s\n", i, x; printf "vx.p 1" }' >"$work/copy"
    head -n 40000 "$work/copy" | head -c -1 >"$work/expected"
    xclip -selection clipboard -i <"$work/copy"
    # Not read while xclip still holds the copy: it answers no one else while it sends a text in
    # pieces, and ends when it loses the clipboard, so a reader that asked it meanwhile waits for
    # ever.
    result_is_whole() {
      program_holds_clipboard && timeout 10 xclip -selection clipboard -o 2>/dev/null | cmp -s - "$work/expected"
    }
    wait_until 30 "the large result did not arrive whole" result_is_whole
    # Every reader, two of them at once, and each text target.
    timeout 20 xsel --clipboard --output >"$work/xsel" &
    xsel_pid=$!
    timeout 20 xclip -selection clipboard -o -t text/plain >"$work/xclip"
    wait $xsel_pid
    cmp "$work/xsel" "$work/expected" || fail "xsel got $(wc -c <"$work/xsel") bytes of $(wc -c <"$work/expected")"
    cmp "$work/xclip" "$work/expected" || fail "xclip -t text/plain got another text"
    # Latin-1 for STRING: what it cannot hold becomes "?" (one for each UTF-16 unit).
    [ "$(timeout 20 xclip -selection clipboard -o -t STRING | head -c 14 | od -An -tx1 | tr -d ' \n')" = \
      30303030303020e93f203f3f2078 ] ||
      fail "the result read as STRING is not Latin-1"
    ;;
  quick_start_boxes_copied_in_the_window)
    # Right after a fresh start, nothing copied yet, the Quick Start 2 boxes copied in the program's
    # own window are copies like any other: step 1 fills tlquo, step 2 prints it.
    start_program
    wait_until 20 "a plain start shows no window" window_viewable
    click_tab 2
    copy_box() {
      click_in_window 271 "$1"
      xdotool key ctrl+a ctrl+c
    }
    copy_read copy_box 238
    expect_clip $'SELECT e.emp_no, \n       e.emp_name, \n       e.gender, \n       e.birth_date, \n       e.job, \n       e.manager \nFROM   emp e \nWHERE  e.emp_name LIKE \'%jack%\' '
    copy_box 492
    expect_clip 'sb.append("SELECT e.emp_no, ");
sb.append("       e.emp_name, ");
sb.append("       e.gender, ");
sb.append("       e.birth_date, ");
sb.append("       e.job, ");
sb.append("       e.manager ");
sb.append("FROM   emp e ");
sb.append("WHERE  e.emp_name LIKE '"'%jack%'"' ");'
    ;;
  owner_that_leaves_after_answering)
    start_program /background
    wait_until_ready
    # A script's owner: it answers one reading of the text and ends. Only the program may read it;
    # asking for the list of targets, which says whose the clipboard is, does not count.
    for i in $(seq 20); do
      printf 'copy %s\nvx.p 2' "$i" | xclip -selection clipboard -loops 1 -i
      wait_until 10 "copy $i was not answered" program_holds_clipboard
      expect_clip "copy $i"$'\n'"copy $i"
    done
    ;;
  huge_copies_keep_memory_bounded)
    start_program /background
    wait_until_ready
    before=$(peak_kib)
    # 300 MB of plain text, then the same with a command as its last line: the first is dropped, the
    # second gets the too-large notice, and neither is kept beyond what can still be used of it.
    # Long lines, so that the most a command takes is reached by its length, not its line feeds.
    yes "$(printf '%03000d' 7)" | head -c 300000000 >"$work/huge"
    # -quiet keeps xclip in the foreground: it ends once the program has read the text.
    timeout 60 xclip -quiet -selection clipboard -loops 1 -i <"$work/huge" >/dev/null || fail "the plain copy was not read"
    printf '\nvx.p 2' >>"$work/huge"
    # xclip answers no one else while it hands the text over, and ends once it loses the clipboard:
    # the clipboard is asked only then.
    xclip -quiet -selection clipboard -i <"$work/huge" >/dev/null &
    wait_for_exit $! 60 || true
    expect_clip "the text is too large for Vastrode to process(more than 100,000 lines or the total length is bigger than 20,000,000).." 60
    rm -f "$work/huge"
    grown=$(($(peak_kib) - before))
    echo "peak memory grew by $((grown / 1024)) MiB"
    # The sanitizer keeps freed memory aside for a while, so only the normal build is held to it.
    if ! sanitized; then
      [ "$grown" -le $((200 * 1024)) ] || fail "the program's peak memory grew by $((grown / 1024)) MiB"
    fi
    ;;
  huge_file_lists_keep_memory_bounded)
    start_program /background
    wait_until_ready
    mkdir -p "$work/files"
    touch "$work/files/kept"
    copy_kept() { printf 'file://%s\r\n' "$work/files/kept" | xclip -selection clipboard -t text/uri-list -i; }
    copy_read copy_kept
    # 50 MB of local file names, 1,041,667 of them: far more than a command's text may hold. Each
    # copy is read to its end without being held, and dropped as a plain copy of that size is: the
    # file table stays as the small list left it.
    awk 'BEGIN { for (i = 0; i < 1041667; i++) printf "file:///home/user/some/folder/file-%07d.txt\r\n", i }' >"$work/list"
    idle=$(held_kib)
    reset_peak
    for round in 1 2 3; do
      # -quiet keeps xclip in the foreground: it ends once the program has read the list.
      timeout 60 xclip -quiet -selection clipboard -loops 1 -t text/uri-list -i <"$work/list" >/dev/null ||
        fail "list $round was not read"
    done
    copy 'vx.p $<tfile.1>'
    expect_clip kept 30
    rm -f "$work/list"
    held=$(($(held_kib) - idle))
    echo "three 50 MB file lists: memory held afterwards grew by $((held / 1024)) MiB"
    peak_within "$idle" 200 "three 50 MB file lists"
    sanitized || [ "$held" -le $((30 * 1024)) ] || fail "the program still holds $((held / 1024)) MiB more than before the lists"
    ;;
  unread_latin1_transfers_share_one_copy)
    start_program /background
    wait_until_ready
    # A result of 19,909,999 bytes, long lines of ASCII.
    awk 'BEGIN { x = sprintf("%1990s", ""); gsub(/ /, "x", x); for (i = 0; i < 10000; i++) print x; printf "vx.p 1" }' >"$work/copy"
    xclip -selection clipboard -i <"$work/copy"
    result_arrived() { program_holds_clipboard && [ "$(timeout 10 xclip -selection clipboard -o 2>/dev/null | head -c 4)" = xxxx ]; }
    wait_until 60 "the result did not arrive" result_arrived
    # 30 readers' requests for STRING at once, none of which is ever read: one Latin-1 copy serves all.
    idle=$(held_kib)
    reset_peak
    "$VX_TEST_OWNER" asks-unread 30 STRING >"$work/reader" &
    pids+=($!)
    wait_until 30 "the requests for STRING were not answered" grep -q asked "$work/reader"
    peak_within "$idle" 200 "30 unread STRING requests"
    [ "$(timeout 20 xclip -selection clipboard -o -t STRING | wc -c)" = 19909999 ] ||
      fail "the result read as STRING is not whole"
    ;;
  clipboard_of_the_windows_display)
    # The program's windows are on another display than $DISPLAY names: that display's clipboard is
    # the one it watches.
    start_second_display
    start_program -display "$second" /background
    DISPLAY=$second wait_until_ready
    DISPLAY=$second copy $'there\nvx.p 2'
    DISPLAY=$second expect_clip $'there\nthere'
    copy $'here\nvx.p 2'
    nap 0.5
    expect_clip $'here\nvx.p 2' 0
    ;;
  background_and_second_start)
    start_program /background
    wait_until_ready
    window_viewable && fail "a start with /background shows the window"
    timeout 10 "$program" >>"$work/log" 2>&1 || fail "the second start did not end by itself (status $?)"
    deadline=$((SECONDS + 10))
    until window_viewable; do
      [ $SECONDS -ge $deadline ] && fail "the second start did not bring the window forward"
      nap 0.1
    done
    kill -0 "$program_pid" 2>/dev/null || fail "the first copy ended"
    # Still watching the clipboard with its window shown.
    copy $'x\nvx.nosuch'
    expect_clip "unknown command: nosuch"
    ;;
  tray_icon_docks)
    start_tray
    start_program /background
    wait_until_ready
    wait_until 10 "the tray icon did not dock in the tray" tray_has_icon
    kill -TERM "$program_pid"
    wait_for_exit "$program_pid" 15 || fail "the program ended with status $? on SIGTERM"
    tray_has_icon && fail "the tray icon stayed after the end"
    ;;
  tray_exit_with_window_shown)
    # Exit ends the program whatever windows are open; it once only hid the window, now and then.
    start_tray
    for round in 1 2 3; do
      copy "round $round"
      start_with_window
      # The last time with the about box open too.
      if [ $round = 3 ]; then
        choose_on_tray_menu 3
        wait_until 10 "the about box did not open" dialog_shown
      fi
      choose_on_tray_menu 4
      wait_for_exit "$program_pid" 5 || fail "round $round: the program ended with status $? on Exit"
      tray_has_icon && fail "round $round: the tray icon stayed after Exit"
    done
    ;;
  two_starts_at_once)
    start_program /background
    first=$program_pid
    start_program /background
    second=$program_pid
    deadline=$((SECONDS + 10))
    while kill -0 "$first" 2>/dev/null && kill -0 "$second" 2>/dev/null; do
      [ $SECONDS -ge $deadline ] && fail "both copies keep running"
      nap 0.1
    done
    program_pid=$first
    kill -0 "$first" 2>/dev/null || program_pid=$second
    kill -0 "$program_pid" 2>/dev/null || fail "neither copy runs"
    wait_until_ready
    ;;
  stop_signals_with_window_shown)
    for signal in TERM INT HUP; do
      copy "before SIG$signal"
      start_with_window
      kill -$signal "$program_pid"
      wait_for_exit "$program_pid" 5 || fail "the program ended with status $? on SIG$signal"
    done
    ;;
  restore_resumes_animation)
    start_with_window
    click_tab 3
    # The pointer leaves the window, so that nothing but the animation changes its picture.
    xdotool mousemove 0 0
    wait_until 15 "the Examples animation does not play" window_animates
    # Minimised by the window manager or by the caption's own button; brought back the ways a
    # window manager does (a taskbar or pager asks it to activate the window).
    for way in "wm wmctrl" "caption xdotool"; do
      read -r minimise restore <<<"$way"
      if [ "$minimise" = wm ]; then
        xdotool windowminimize "$(main_window)"
      else
        click_in_window 975 15
        xdotool mousemove 0 0
      fi
      wait_until 10 "the window was not minimised ($way)" window_minimised
      if [ "$restore" = wmctrl ]; then
        wmctrl -i -a "$(main_window)"
      else
        xdotool windowactivate "$(main_window)"
      fi
      wait_until 10 "the window did not come back ($way)" window_viewable
      wait_until 15 "the Examples animation stayed frozen after the restore ($way)" window_animates
    done
    ;;
  example_popups_open_over_the_window)
    start_with_window
    click_tab 8
    read -r mx my mw mh < <(window_geometry "$(main_window)") || fail "no main window"
    # The buttons tc, tlquo and tc once more: a second opening of the same popup and of another.
    # (tfile and th<n> are at y 645 and 674.)
    for button_y in 584 615 584; do
      click_in_window 976 $button_y
      wait_until 10 "the example popup did not open (button at y $button_y)" dialog_shown
      popup=$(our_other_windows dialog | head -1)
      read -r px py pw ph < <(window_geometry "$popup") || fail "the example popup went away"
      dx=$((px + pw / 2 - mx - mw / 2)) dy=$((py + ph / 2 - my - mh / 2))
      [ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ] ||
        fail "the example popup (button at y $button_y) is at $px,$py (${pw}x$ph), not over the window at $mx,$my (${mw}x$mh)"
      # Its close button, at the right end of its caption band.
      xdotool mousemove --window "$popup" $((pw - 23)) 15 click 1
      wait_until 10 "the example popup did not close" no_dialog_shown
    done
    ;;
  scaled_window_within_the_screen)
    # Display scaling, as on many laptops: at 1.25 the window is 1305 x 881 pixels. Wider than this
    # screen, it keeps its right edge, with the caption buttons, at the screen's, and it stays clear
    # of the tray's band.
    start_tray
    QT_SCALE_FACTOR=1.25 start_with_window
    read -r x y w h < <(window_geometry "$(main_window)") || fail "no main window"
    [ "$w" = 1305 ] && [ "$h" = 881 ] || fail "the window is ${w}x$h at scale 1.25"
    [ $((x + w)) = 1280 ] && [ "$y" -ge 32 ] && [ $((y + h)) -le 1024 ] || fail "the window is placed at $x,$y"
    ;;
  scaled_window_on_a_small_screen)
    # 1280 x 800, on an X server of that size: the window keeps its size, its top just below the
    # tray's band and its right edge at the screen's, and both caption buttons answer a click.
    start_tray
    QT_SCALE_FACTOR=1.25 start_with_window
    read -r x y w h < <(window_geometry "$(main_window)") || fail "no main window"
    [ "$w" = 1305 ] && [ "$h" = 881 ] || fail "the window is ${w}x$h at scale 1.25"
    [ $((x + w)) = 1280 ] && [ "$y" -ge 32 ] && [ "$y" -le 34 ] || fail "the window is placed at $x,$y"
    # The buttons' centres at 1.25: minimise at 975 x 1.25, close at 1021 x 1.25.
    click_in_window 1219 19
    wait_until 10 "the minimise button did not minimise" window_minimised
    wmctrl -i -a "$(main_window)"
    wait_until 10 "the window did not come back" window_viewable
    click_in_window 1276 19
    wait_until 10 "the close button did not hide the window" eval '! window_viewable'
    ;;
  caption_on_a_small_screen_under_*)
    # 1280 x 800 at 1.25, the window 1305 x 881: taller than the work area left by the tray's band
    # at the top and the window manager's own panel, so each window manager puts it where it
    # pleases. The caption band's right end, with both buttons (115 x 39 pixels at 1.25), stays
    # within the work area, and the buttons answer a click; so again when the window comes back.
    start_tray
    expect_caption_within_work_area() {
      local deadline=$(($(now_ms) + 10000))
      until caption_within_work_area; do
        past $deadline && fail "$1, the caption is not within the work area: $placed"
        nap 0.1
      done
    }
    QT_SCALE_FACTOR=1.25 start_with_window
    read -r x y w h < <(window_geometry "$(main_window)") || fail "no main window"
    [ "$w" = 1305 ] && [ "$h" = 881 ] || fail "the window is ${w}x$h at scale 1.25"
    expect_caption_within_work_area "shown"
    echo "$placed"
    # The buttons' centres at 1.25: minimise at 975 x 1.25, close at 1021 x 1.25.
    click_in_window 1219 19
    wait_until 10 "the minimise button did not minimise" window_minimised
    wmctrl -i -a "$(main_window)"
    wait_until 10 "the window did not come back" window_viewable
    expect_caption_within_work_area "back from minimised"
    click_in_window 1276 19
    wait_until 10 "the close button did not hide the window" eval '! window_viewable'
    # Restored by the window manager, then closed: brought back by a second start, the window shows
    # (not minimised), and the window manager places it afresh.
    QT_SCALE_FACTOR=1.25 timeout 10 "$program" >>"$work/log" 2>&1 || fail "the second start did not end by itself (status $?)"
    wait_until 10 "the window did not come back after the second start" window_viewable
    expect_caption_within_work_area "shown again"
    click_in_window 1276 19
    wait_until 10 "the close button did not hide the window shown again" eval '! window_viewable'
    ;;
  caption_clicks_move_nothing_and_popups_are_named)
    start_with_window
    # A press and release that arrive together on a caption band, the pointer then moving on: the
    # window stays where it was (a window manager still moving it follows the pointer at once).
    stays_put() {
      local i
      for i in $(seq 10); do
        [ "$(window_geometry "$1")" = "$2" ] || return 1
        nap 0.1
      done
    }
    click_band_and_move_on() {
      local id=$1 x=$2 what=$3 where
      where=$(window_geometry "$id") || fail "$what went away"
      xdotool mousemove --window "$id" "$x" 12 click 1 mousemove_relative 120 90 mousemove_relative 60 40
      stays_put "$id" "$where" ||
        fail "$what: a click on the caption band left it following the pointer ($where, then $(window_geometry "$id"))"
    }
    # Each popup is listed under the title its band shows.
    named() { wmctrl -l | grep " $1\$" >/dev/null; }
    open_popup() {
      wait_until 10 "the $1 popup did not open" dialog_shown
      wait_until 10 "no window is listed as \"$1\"" named "$1"
      popup=$(our_other_windows dialog | head -1)
    }
    click_band_and_move_on "$(main_window)" 500 "the main window"
    # The pointer moving with the button held does move the window.
    start_at=$(window_geometry "$(main_window)")
    xdotool mousemove --window "$(main_window)" 500 12 mousedown 1
    dragged() {
      xdotool mousemove_relative 10 8
      [ "$(window_geometry "$(main_window)")" != "$start_at" ]
    }
    wait_until 10 "dragging the caption band did not move the window" dragged
    xdotool mouseup 1
    # The about box, from the band's own menu.
    click_in_window 500 12
    xdotool click 3
    wait_until 10 "the caption band's menu did not open" eval '[ -n "$(our_other_windows menu)" ]'
    read -r x y w h < <(window_geometry "$(our_other_windows menu | head -1)") || fail "the menu went away"
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
    open_popup "About Vastrode"
    click_band_and_move_on "$popup" 100 "the about box"
    xdotool key Return
    wait_until 10 "Enter did not close the about box" no_dialog_shown
    # The prompt, for a tab width emptied and left by Enter; the next Enter reaches the prompt.
    click_in_window 108 130
    xdotool key ctrl+a BackSpace Return
    open_popup "Prompt"
    click_band_and_move_on "$popup" 100 "the prompt"
    xdotool key Return
    wait_until 10 "Enter did not close the prompt" no_dialog_shown
    xdotool key 4
    # An example popup of the Arrays page.
    click_tab 8
    click_in_window 976 584
    open_popup "Example"
    click_band_and_move_on "$popup" 100 "the example popup"
    xdotool key Return
    wait_until 10 "Enter did not close the example popup" no_dialog_shown
    ;;
  tab_width_kept_on_every_way_out)
    # A tab width typed and then left by each way out of the window is stored at once, and the last
    # one is shown after a restart. The edit is at (108, 130) in the window.
    # What the edit shows, copied out of it.
    expect_tab_width_shown() {
      click_in_window 108 130
      xdotool key ctrl+a ctrl+c
      expect_clip "$1"
    }
    show_another_program
    start_with_window
    expect_tab_width_shown 4
    value=5
    for way in Esc close Alt+F4 minimise other-window; do
      click_in_window 108 130
      xdotool key ctrl+a type "$value"
      case $way in
        Esc) xdotool key Escape && wait_until 10 "Esc did not hide the window" hidden ;;
        close) click_in_window 1021 15 && wait_until 10 "the close button did not hide the window" hidden ;;
        Alt+F4) xdotool key alt+F4 && wait_until 10 "Alt+F4 did not hide the window" hidden ;;
        minimise) click_in_window 975 15 && wait_until 10 "the window was not minimised" window_minimised ;;
        other-window)
          xdotool windowactivate "$other"
          wait_until 10 "the other window did not become active" other_window_active
          ;;
      esac
      wait_until 10 "the tab width $value left by $way was not stored" tab_width_stored "$value"
      # Back as a user brings it: starting the program again, or a window list for a minimised one.
      if [ "$way" = minimise ] || [ "$way" = other-window ]; then
        wmctrl -i -a "$(main_window)"
      else
        timeout 10 "$program" >>"$work/log" 2>&1 || fail "the second start did not end by itself (status $?)"
      fi
      wait_until 10 "the window did not come back after $way" window_viewable
      value=$((value + 1))
    done
    kill -TERM "$program_pid"
    wait_for_exit "$program_pid" 15 || fail "the program ended with status $? on SIGTERM"
    start_with_window
    expect_tab_width_shown $((value - 1))
    ;;
  tab_width_kept_after_a_quick_reshow)
    # The window hidden and at once shown again from the tray (one run of xdotool: well within a
    # tenth of a second), a width typed, then each way out: the width is stored every time, though
    # the toolkit never makes a window shown again so soon active, and no focus loss comes.
    start_tray
    show_another_program
    start_with_window
    wait_until 10 "the tray icon did not dock in the tray" tray_has_icon
    value=5
    for way in Esc close other-window SIGTERM; do
      click_in_window 108 130
      xdotool key Escape mousemove $(tray_icon_centre) click 1
      wait_until 10 "the tray did not bring the window back" window_viewable
      click_in_window 108 130
      xdotool key ctrl+a type "$value"
      case $way in
        Esc) xdotool key Escape && wait_until 10 "Esc did not hide the window" hidden ;;
        close) click_in_window 1021 15 && wait_until 10 "the close button did not hide the window" hidden ;;
        other-window)
          xdotool windowactivate "$other"
          wait_until 10 "the other window did not become active" other_window_active
          ;;
        SIGTERM)
          kill -TERM "$program_pid"
          wait_for_exit "$program_pid" 15 || fail "the program ended with status $? on SIGTERM"
          ;;
      esac
      wait_until 10 "the tab width $value left by $way was not stored" tab_width_stored "$value"
      if [ $way != SIGTERM ]; then
        xdotool mousemove $(tray_icon_centre) click 1
        wait_until 10 "the window did not come back after $way" window_viewable
      fi
      value=$((value + 1))
    done
    ;;
  installed_program)
    # `cmake --install` into a prefix with a blank in it: bin/vastrode, a menu entry that the
    # desktop's validator accepts, the icon in the hicolor theme in every size it is drawn in; the
    # installed program finds its example pictures and its autostart entry points at it.
    command -v desktop-file-validate >/dev/null || skip "desktop-file-validate is not installed"
    prefix="$work/in stall"
    cmake --install "$VX_BUILD_DIR" --prefix "$prefix" >"$work/install.log" 2>&1 ||
      fail "the install failed: $(cat "$work/install.log")"
    [ -x "$prefix/bin/vastrode" ] || fail "no bin/vastrode"
    entry="$prefix/share/applications/vastrode.desktop"
    checked=$(desktop-file-validate "$entry" 2>&1) || fail "the menu entry is refused: $checked"
    for key in Name=Vastrode Comment= Icon=vastrode "Exec=\"$prefix/bin/vastrode\"" Categories=; do
      grep -q "^$key" "$entry" || fail "the menu entry has no $key line"
    done
    # The icon at the sizes menus, panels and window lists look for, each a picture of its own size
    # (a PNG's width and height are the eight bytes from the 16th on).
    for size in 16 24 32 48 128; do
      icon="$prefix/share/icons/hicolor/${size}x$size/apps/vastrode.png"
      [ -f "$icon" ] || fail "no ${size}x$size icon in the hicolor theme"
      [ "$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')" = "$(printf '%08x%08x' $size $size)" ] ||
        fail "the ${size}x$size icon is a picture of another size"
    done
    program="$prefix/bin/vastrode"
    start_with_window
    # The autostart box (at 30, 106 in the window) writes an entry that starts the installed copy.
    click_in_window 30 106
    autostart=$XDG_CONFIG_HOME/autostart/Vastrode.desktop
    wait_until 10 "no autostart entry was written" test -f "$autostart"
    grep -qxF "Exec=\"$(realpath "$program")\" /background" "$autostart" ||
      fail "the autostart entry does not start the installed program: $(grep Exec "$autostart")"
    # The Examples page plays the pictures installed beside the program.
    click_tab 3
    xdotool mousemove 0 0
    wait_until 15 "the installed program's Examples animation does not play" window_animates
    ;;
  term_leaves_sound_database)
    start_program /background
    wait_until_ready
    # A saved array is on its way to the database when the signal comes.
    copy $'kept\nalso kept\nvx.gl saved'
    expect_clip $'kept\nalso kept\n'
    kill -TERM "$program_pid"
    wait_for_exit "$program_pid" 15 || fail "the program ended with status $? on SIGTERM"
    [ -f "$database" ] || fail "no database was made"
    check=$(sqlite3 "$database" 'PRAGMA integrity_check;') || fail "sqlite3 could not open the database"
    [ "$check" = "ok" ] || fail "integrity check: $check"
    stored=$(sqlite3 "$database" "SELECT COUNT(*) FROM VORN_ARRAY WHERE NAME='saved';")
    [ "$stored" = "1" ] || fail "the array saved before SIGTERM is not in the database ($stored)"
    ;;
  database_locked_at_start)
    # Another program opened the file and holds it: the window still comes up at once, and what is
    # saved meanwhile is kept and written once the file is free.
    mkdir -p "$(dirname "$database")"
    sqlite3 "$database" 'CREATE TABLE NOTES(T TEXT);' || fail "sqlite3 could not make the file"
    lock_database_for 12
    began=$(now_ms)
    start_with_window
    # However loaded the machine, the answer must not have waited for the other program.
    database_locked || fail "the first answer came only after the file was free"
    echo "first answer and window after $(($(now_ms) - began)) ms with the file locked"
    copy $'kept\nvx.gl x'
    expect_clip $'kept\n'
    push_out_of_the_cache
    copy 'vx.p $x'
    expect_clip "kept"
    wait "$locker_pid"
    wait_until 20 "the array saved while the file was locked was not written" is_stored x
    kill -TERM "$program_pid"
    wait_for_exit "$program_pid" 15 || fail "the program ended with status $? on SIGTERM"
    [ "$(sqlite3 "$database" 'SELECT COUNT(*) FROM NOTES;')" = 0 ] || fail "the other program's table changed"
    ;;
  database_locked_while_running)
    start_program /background
    wait_until_ready
    copy $'v\nvx.gl y'
    expect_clip $'v\n'
    wait_until 10 "the first array was not written" is_stored y
    lock_database_for 8
    # What is in memory answers at once; a load ends within seconds with SQLite's own words, and
    # the program is free for the next command.
    copy 'vx.p $y'
    expect_clip "v" 3
    copy 'vx.p $elsewhere'
    expect_clip "SQLITE Exception:5SQLITE_BUSY[5]: database is locked" 8
    copy 'vx.p 1 next'
    expect_clip "next" 3
    copy $'w\nvx.gl z'
    expect_clip $'w\n' 3
    wait "$locker_pid"
    wait_until 20 "the array saved while the file was locked was not written" is_stored z
    ;;
  damaged_database_is_told)
    start_session_bus
    mkdir -p "$(dirname "$database")"
    head -c 8192 /dev/zero | tr '\0' 'Z' >"$database"
    start_program /background
    wait_until_ready
    copy $'lost?\nvx.gl x'
    expect_clip $'lost?\n'
    wait_until 10 "the failed save was not told" told "saving array x failed: UNKNOWN_ERROR[26]: file is not a database ($database)"
    push_out_of_the_cache
    copy 'vx.p $x'
    expect_clip "lost?"
    kill -TERM "$program_pid"
    wait_for_exit "$program_pid" 15 || fail "the program ended with status $? on SIGTERM"
    [ "$(tr -d Z <"$database" | wc -c)" = 0 ] && [ "$(wc -c <"$database")" = 8192 ] ||
      fail "something was written into the damaged file"
    ;;
  exit_while_the_database_is_locked)
    # Another program holds the file for longer than anyone waits; a save waits for it. Both ways
    # out end the program within 5 s, and the user is told which array was not saved.
    start_session_bus
    start_tray
    start_program /background
    wait_until_ready
    lock_database_for 70
    for way in SIGTERM Exit; do
      copy "kept by $way"$'\n'"vx.gl s$way"
      expect_clip "kept by $way"$'\n'
      began=$(now_ms)
      if [ $way = SIGTERM ]; then
        kill -TERM "$program_pid"
      else
        choose_on_tray_menu 4
        began=$(now_ms)
      fi
      wait_for_exit "$program_pid" 5 || fail "the program ended with status $? on $way"
      ended_within "$began" 5
      told "This array could not be saved and its contents are lost: s$way (another program holds the database file)." ||
        fail "the array left unsaved by $way was not named with the reason"
      [ $way = SIGTERM ] && { start_program /background; wait_until_ready; }
    done
    ;;
  command_line_options)
    # Help and a refused option need no display; the switch may also be written as Linux programs
    # write theirs.
    help=$(DISPLAY= "$program" --help 2>"$work/help.err") || fail "--help ended with status $?"
    [ -s "$work/help.err" ] && fail "--help wrote to standard error: $(cat "$work/help.err")"
    for wanted in /background --background "$XDG_DATA_HOME/Vastrode/Vastrode.db"; do
      grep -qF -- "$wanted" <<<"$help" || fail "--help does not mention $wanted: $help"
    done
    "$program" --bogus >"$work/bogus.out" 2>"$work/bogus.err"
    status=$?
    [ $status = 2 ] || fail "an unknown option ended with status $status"
    [ -s "$work/bogus.out" ] && fail "an unknown option wrote to standard output"
    grep -qF "unknown option '--bogus'" "$work/bogus.err" || fail "the unknown option was not named: $(cat "$work/bogus.err")"
    grep -qF -- "--background" "$work/bogus.err" || fail "the refusal does not show the usage"
    start_program --background
    wait_until_ready
    window_viewable && fail "--background showed the window"
    "$program" --bogus 2>/dev/null
    [ $? = 2 ] || fail "an unknown option given to a second start was not refused"
    window_viewable && fail "a refused second start showed the window"
    "$program"
    wait_until 10 "a second start did not show the window" window_viewable
    ;;
  clipboard_connection_broken_alone)
    # Another program closes the connection on which the program owns the clipboard (a program may
    # kill any client): a new one is opened, the user is told, the last result is on the clipboard
    # again, and copies are answered as before.
    start_program /background
    wait_until_ready
    copy $'last\nvx.p 2'
    expect_clip $'last\nlast'
    wait_until 10 "the program does not hold the clipboard" program_holds_clipboard
    "$VX_TEST_OWNER" kill-owner >/dev/null || fail "the clipboard's owner could not be killed"
    wait_until 10 "the broken connection was not told" grep -qF "the connection to the clipboard broke; a new one was opened" "$work/log"
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
    expect_clip $'last\nlast'
    program_holds_clipboard || fail "the last result is offered by another program"
    copy $'one\ntwo\nvx.gl two'
    expect_clip $'one\ntwo\n'
    copy $'three\nvx.gl three'
    expect_clip $'three\n'
    ;;
  clipboard_reconnection_never_answered)
    # The program's display is a relay to the case's X server that from a moment on takes new
    # connections and never answers them, as a display that has stopped answering does. The
    # clipboard's connection, cut then, cannot be replaced: the program says so within the time
    # for a new connection (5 s) and ends through its stop; a stop signal meanwhile ends it within
    # 5 s all the same.
    for ending in itself SIGTERM; do
      : >"$work/relay"
      "$VX_TEST_OWNER" relay >"$work/relay" 2>&1 &
      relay_pid=$!
      pids+=("$relay_pid")
      wait_until 10 "the relay did not start" grep -qx ready "$work/relay"
      DISPLAY=$(head -1 "$work/relay") start_program /background
      wait_until_ready
      wait_until 10 "the program does not hold the clipboard" program_holds_clipboard
      kill -USR1 "$relay_pid"
      wait_until 10 "the relay does not hold new connections" grep -qx holding "$work/relay"
      told_before=$(grep -cF "no new one can be opened" "$work/log")
      "$VX_TEST_OWNER" kill-owner >/dev/null || fail "the clipboard's owner could not be killed"
      cut=$(now_ms)
      wait_until 10 "no new connection was tried" grep -qx held "$work/relay"
      if [ $ending = SIGTERM ]; then
        began=$(now_ms)
        kill -TERM "$program_pid"
        wait_for_exit "$program_pid" 5 || fail "the program ended with status $? on SIGTERM"
        ended_within "$began" 5
      else
        # Room for a loaded machine past the 5 s.
        wait_until 15 "the connection that cannot be replaced was not told" \
          eval '[ "$(grep -cF "no new one can be opened" "$work/log")" -gt "$told_before" ]'
        echo "told $(($(now_ms) - cut)) ms after the connection was cut"
        wait_for_exit "$program_pid" 10
        status=$?
        [ $status = 1 ] || fail "the program ended with status $status when the clipboard was given up"
      fi
      kill "$relay_pid"
      wait "$relay_pid" 2>/dev/null
    done
    ;;
  display_gone_while_a_save_waits | display_gone_during_a_large_save)
    # The X server goes away (the end of a plain X session, a logout): the program ends through the
    # same stop as Exit. The array saved last is written, or named on standard error and in a
    # desktop notification.
    start_session_bus
    start_program /background
    wait_until_ready
    if [ $case_name = display_gone_while_a_save_waits ]; then
      name=waits
      lock_database_for 70
      copy $'kept\nvx.gl waits'
      expect_clip $'kept\n'
    else
      # A save of some 40 MB: 100,000 lines of 190 characters, stored as UTF-16.
      name=big
      awk 'BEGIN { s = sprintf("%190s", ""); gsub(/ /, "a", s); for (i = 0; i < 100000; i++) print s; printf "vx.gl big /a/" }' \
        >"$work/large"
      xclip -selection clipboard -i <"$work/large"
      # Read only once the program holds the clipboard: xclip serves one reader at a time, and a
      # reader that it keeps waiting while it loses the clipboard waits for ever.
      result_came() { program_holds_clipboard && [ "$(timeout 5 xclip -selection clipboard -o 2>/dev/null | head -c 4)" = aaaa ]; }
      wait_until 60 "the large command was not answered" result_came
    fi
    began=$(now_ms)
    kill -KILL "$VX_X_SERVER_PID"
    wait_for_exit "$program_pid" 10
    status=$?
    [ $status = 1 ] || fail "the program ended with status $status when the display went away"
    ended_within "$began" 5
    if [ $case_name = display_gone_while_a_save_waits ]; then
      kill "$locker_pid" 2>/dev/null
      wait "$locker_pid" 2>/dev/null
    fi
    check=$(sqlite3 "$database" 'PRAGMA integrity_check;') || fail "sqlite3 could not open the database"
    [ "$check" = "ok" ] || fail "integrity check: $check"
    if [ $case_name = display_gone_while_a_save_waits ]; then
      is_stored $name && fail "the array was stored while the file was locked"
    fi
    if ! is_stored $name; then
      grep -qF "Vastrode: This array could not be saved and its contents are lost: $name (" "$work/log" ||
        fail "the array not saved was not named on standard error"
      told "This array could not be saved and its contents are lost: $name (" ||
        fail "the array not saved was not named in a notification"
    fi
    ;;
  full_disk_then_freed)
    # The disk is full when the program starts, then while it runs; each time the space comes
    # back, what failed is written: with the next save, or at the end. Nothing is lost by a restart.
    start_session_bus
    mount_small_disk
    fill_disk
    start_program /background
    wait_until_ready
    full="SQLITE_FULL[13]: database or disk is full ($database)"
    copy $'first\nvx.gl first'
    expect_clip $'first\n'
    wait_until 10 "the failed save at start was not told" told "saving array first failed: $full"
    free_disk
    copy $'next\nvx.gl next'
    expect_clip $'next\n'
    wait_until 10 "the save after the space came back was not written" is_stored next
    wait_until 10 "the save that failed at start was not written with the next one" is_stored first
    # Full while running: an array larger than the room left in the file.
    big=$(head -c 60000 /dev/zero | tr '\0' q)
    fill_disk
    copy "$big"$'\nvx.gl lost'
    expect_clip "$big"$'\n'
    wait_until 10 "the failed save was not told" told "saving array lost failed: $full"
    free_disk
    copy $'later\nvx.gl later'
    expect_clip $'later\n'
    wait_until 10 "the failed array was not written within 10 s of the next save" is_stored lost
    fill_disk
    copy "$big"$'\nvx.gl atexit'
    expect_clip "$big"$'\n'
    wait_until 10 "the failed save was not told" told "saving array atexit failed: $full"
    free_disk
    kill -TERM "$program_pid"
    wait_for_exit "$program_pid" 5 || fail "the program ended with status $? on SIGTERM"
    told "could not be saved" && fail "an array was named unsaved although the space came back"
    start_program /background
    wait_until_ready
    for name in lost atexit; do
      copy "vx.p \$$name"
      expect_clip "$big"
    done
    [ "$(times_told "saving array lost failed")" = 1 ] || fail "a failure was told more than once"
    ;;
  database_file_edges)
    start_session_bus
    mkdir -p "$(dirname "$database")" "$work/elsewhere"
    # A symbolic link at the database's path is not followed: nothing is made where it points, the
    # user is told why, and the array is kept for the session and named at the end.
    ln -s "$work/elsewhere/target.db" "$database"
    not_open="CPPSQLITE_ERROR[1000]: Database not open ($database is a symbolic link, which is not followed)"
    start_program /background
    wait_until_ready
    wait_until 10 "the link was not told" told "$not_open"
    copy $'linked\nvx.gl x'
    expect_clip $'linked\n'
    wait_until 10 "the failed save was not told" told "saving array x failed: $not_open"
    push_out_of_the_cache
    copy 'vx.p $x'
    expect_clip "linked"
    kill -TERM "$program_pid"
    wait_for_exit "$program_pid" 5 || fail "the program ended with status $? on SIGTERM"
    told "These arrays could not be saved and their contents are lost: x, a, b, c (the database file cannot be used: $not_open)." ||
      fail "the arrays kept for the session were not named with the reason"
    [ -e "$work/elsewhere/target.db" ] && fail "the database was made where the link points"
    # A table VORN_ARRAY of an older form is kept aside with its rows, once; saves work again.
    rm "$database"
    sqlite3 "$database" "CREATE TABLE VORN_ARRAY(NAME TEXT UNIQUE, DATA BLOB); INSERT INTO VORN_ARRAY VALUES ('mine', x'0102');" ||
      fail "sqlite3 could not make the older table"
    aside="the table VORN_ARRAY of $database was of an older form: it is kept, with its rows, as VORN_ARRAY_OLD, and a new one was made"
    for start in first second; do
      start_program /background
      wait_until_ready
      copy "$start"$'\nvx.gl '"$start"
      expect_clip "$start"$'\n'
      wait_until 10 "the save after the older table was not written" is_stored "$start"
      kill -TERM "$program_pid"
      wait_for_exit "$program_pid" 5 || fail "the program ended with status $? on SIGTERM"
    done
    [ "$(times_told "$aside")" = 1 ] || fail "the older table was not told once"
    [ "$(sqlite3 "$database" "SELECT hex(DATA) FROM VORN_ARRAY_OLD WHERE NAME='mine';")" = 0102 ] ||
      fail "the older table's rows were not kept"
    ;;
  two_displays_share_one_data_folder)
    # One user on two displays: each session has its own runtime folder (and so its own running
    # copy), both have the same data folder. A load in the second copy gives what the first saved
    # last, even when an older array of that name sits in its cache.
    start_second_display
    mkdir -m 700 "$work/run2"
    DISPLAY=$second start_window_manager
    start_program /background
    first_pid=$program_pid
    wait_until_ready
    DISPLAY=$second XDG_RUNTIME_DIR=$work/run2 start_program /background
    second_pid=$program_pid
    DISPLAY=$second wait_until_ready
    kill -0 "$first_pid" 2>/dev/null || fail "the first copy ended when the second started"
    # Each save of a name makes a new row: a save has been written once the row differs from $row.
    stored_row() { sqlite3 -cmd '.timeout 2000' "$database" "SELECT ID FROM VORN_ARRAY WHERE NAME='big';" 2>/dev/null; }
    written_anew() { local now; now=$(stored_row); [ -n "$now" ] && [ "$now" != "$row" ]; }
    copy $'one\nvx.gl big'
    expect_clip $'one\n'
    wait_until 10 "the first copy's array was not written" is_stored big
    DISPLAY=$second copy 'vx.p $big'
    DISPLAY=$second expect_clip "one"
    row=$(stored_row)
    copy $'two\nvx.gl big'
    expect_clip $'two\n'
    wait_until 10 "the first copy's newer array was not written" written_anew
    DISPLAY=$second copy 'vx.p $big'
    DISPLAY=$second expect_clip "two"
    # And the other way round: the first copy, which holds its own older array, loads the second's.
    row=$(stored_row)
    DISPLAY=$second copy $'three\nvx.gl big'
    DISPLAY=$second expect_clip $'three\n'
    wait_until 10 "the second copy's array was not written" written_anew
    copy 'vx.p $big'
    expect_clip "three"
    for pid in "$second_pid" "$first_pid"; do
      kill -TERM "$pid"
      wait_for_exit "$pid" 15 || fail "a copy ended with status $? on SIGTERM"
    done
    ;;
  moves_of_the_users_are_kept_under_*)
    # 1920 x 1080: the window (1044 x 705) fits, and a user may park it half past an edge, its
    # caption buttons (the band's right 92 pixels) out of sight. Nothing moves it back.
    start_with_window
    after_placing
    # A move through the window manager, with no press in the window, as a pager or a taskbar's
    # Move makes it. (icewm itself keeps what a program moves within the screen: it would put the
    # window at 876,100.)
    if [ "$window_manager" != icewm ]; then
      shown_at=$(window_place)
      wmctrl -r Vastrode-TKRB -e 0,1500,100,-1,-1
      wait_until 10 "wmctrl did not move the window" eval '[ "$(window_place)" != "$shown_at" ]'
      stays_at "1500 100" || fail "the window moved to 1500,100 by wmctrl went on to $(window_place)"
    fi
    # Back on the screen, then dragged by its caption band until its buttons lie past the right
    # edge, then minimised and restored.
    wmctrl -r Vastrode-TKRB -e 0,400,100,-1,-1
    wait_until 10 "wmctrl did not move the window back" stays_at "400 100"
    xdotool mousemove --window "$(main_window)" 500 12 mousedown 1
    dragged() {
      xdotool mousemove_relative 10 0
      [ "$(window_place)" != "400 100" ]
    }
    wait_until 10 "dragging the caption band did not move the window" dragged
    xdotool mousemove 1869 112 mouseup 1
    wait_until 10 "the drag did not end" eval 'parked=$(window_place); stays_at "$parked"'
    read -r x y <<<"$parked"
    [ $((x + 1044)) -gt 1920 ] || fail "the drag left the caption buttons on the screen: the window is at $x,$y"
    minimise_and_restore
    stays_at "$parked" || fail "the window parked at $parked came back at $(window_place)"
    ;;
  window_placed_across_two_monitors)
    # Two monitors of 1280 x 1024 side by side. The window opens on the primary one, the left.
    start_with_window
    read -r x y w h < <(window_geometry "$(main_window)") || fail "no main window"
    [ "$x" -ge 0 ] && [ $((x + w)) -le 1280 ] || fail "the window opened at $x,$y, not on the left monitor"
    after_placing
    # Moved so that most of it is on the left monitor and its caption buttons on the right one.
    wmctrl -r Vastrode-TKRB -e 0,600,100,-1,-1
    wait_until 10 "wmctrl did not move the window" eval '[ "$(window_place)" != "$x $y" ]'
    stays_at "600 100" || fail "the window moved to 600,100 went on to $(window_place)"
    minimise_and_restore
    stays_at "600 100" || fail "minimised and restored, the window came back at $(window_place)"
    # Closed, and shown again by a second start.
    click_in_window 1021 15
    wait_until 10 "the close button did not hide the window" hidden
    timeout 10 "$program" >>"$work/log" 2>&1 || fail "the second start did not end by itself (status $?)"
    wait_until 10 "the window did not come back after the second start" window_viewable
    stays_at "600 100" || fail "shown again, the window is at $(window_place)"
    ;;
  keyboard_moves_are_kept_under_icewm)
    # 1280 x 800 at 1.25: the window (1305 x 881) is larger than the work area below the tray's
    # band, and opens with its caption and both buttons in it. A keyboard move (Alt+F7, arrows,
    # Enter) goes one pixel a key, and icewm refuses a program's request for a place left of the
    # screen's edge; minimised and restored, the window comes back where the move left it.
    start_tray
    QT_SCALE_FACTOR=1.25 start_with_window
    after_placing
    caption_within_work_area || fail "shown, the caption is not within the work area: $placed"
    read -r x y <<<"$(window_place)"
    # icewm shows where the window is going in a status window of its own while a move lasts.
    moving() { xwininfo -name IceStatus 2>/dev/null | grep IsViewable >/dev/null; }
    keyboard_move() {
      local keys=$1 expected=$2
      xdotool key alt+F7
      wait_until 10 "Alt+F7 did not start a keyboard move" moving
      xdotool key $keys Return
      wait_until 10 "the keyboard move ($keys) did not take the window to $expected" stays_at "$expected"
      minimise_and_restore
      stays_at "$expected" || fail "moved to $expected by the keyboard, the window came back at $(window_place)"
    }
    # One pixel left and one down: both caption buttons stay in the work area.
    keyboard_move "Left Down" "$((x - 1)) $((y + 1))"
    caption_within_work_area || fail "back from minimised, the caption is not within the work area: $placed"
    # Two pixels right: the close button ends one pixel past the right edge, as the user chose.
    keyboard_move "Right Right" "$((x + 1)) $((y + 1))"
    ;;
  taskbar_lists_the_window_once_under_*)
    # A taskbar (icewm's own, fluxbox's icon bar) shows one entry for the program, with its icon in
    # the sizes taskbars and window lists ask for, whatever popup is open.
    start_with_window
    main_entry=$(printf '0x%x' "$(main_window)")
    wait_until 10 "the window manager does not list the window" eval '[ "$(taskbar_entries)" = "$main_entry" ]'
    icon_sizes=$(xprop -id "$(main_window)" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' |
                 grep -o '[0-9]* x [0-9]*' | sort -n | paste -sd ,)
    [ "$icon_sizes" = "16 x 16,24 x 24,32 x 32,48 x 48,128 x 128" ] ||
      fail "the window's icon comes in ${icon_sizes:-no size}"
    # Listed by the window manager: the popup is managed, and it states whether it wants an entry.
    popup_listed() {
      popup=$(our_other_windows dialog | head -1)
      [ -n "$popup" ] && xprop -root _NET_CLIENT_LIST | grep -i "$(printf '0x%x' "$popup")" >/dev/null
    }
    one_entry_with() {
      wait_until 10 "the $1 popup was not listed by the window manager" popup_listed
      local i
      for i in 1 2 3; do
        [ "$(taskbar_entries)" = "$main_entry" ] ||
          fail "with the $1 popup open, the taskbar lists $(taskbar_entries | tr '\n' ' ')"
        nap 0.3
      done
      xdotool key Return
      wait_until 10 "Enter did not close the $1 popup" no_dialog_shown
    }
    # An example of the Arrays page.
    click_tab 8
    click_in_window 976 584
    one_entry_with Example
    # The about box, from the caption band's menu.
    click_in_window 500 12
    xdotool click 3
    wait_until 10 "the caption band's menu did not open" eval '[ -n "$(our_other_windows menu)" ]'
    read -r x y w h < <(window_geometry "$(our_other_windows menu | head -1)") || fail "the menu went away"
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
    one_entry_with About
    # The prompt, for a tab width emptied and left by Enter.
    click_tab 0
    click_in_window 108 130
    xdotool key ctrl+a BackSpace Return
    one_entry_with Prompt
    ;;
  file_list_names_as_programs_write_them)
    start_program /background
    wait_until_ready
    # A name ends at a CR alone, a LF alone or a CR LF; "%00" makes a name no file name, skipped with
    # the rest of the list read; bytes that are not UTF-8 read as U+FFFD, as in copied text.
    copy_file_list() {
      printf '%s' 'file:///tmp/one'$'\r''file:///tmp/t%00wo'$'\n''file:///tmp/three'$'\r\n' \
        'file:///tmp/f%FFour'$'\r''file:///tmp/caf%C3.%E2%82'$'\n''file:///tmp/%E2%82%AC' |
        xclip -selection clipboard -t text/uri-list -i
    }
    copy_read copy_file_list
    copy 'vx.p $<tfile.1>'
    expect_clip $'one\nthree\nf\xef\xbf\xbdour\ncaf\xef\xbf\xbd.\xef\xbf\xbd\n\xe2\x82\xac'
    copy 'vx.p $<tfile.2>'
    expect_clip $'/tmp/one\n/tmp/three\n/tmp/f\xef\xbf\xbdour\n/tmp/caf\xef\xbf\xbd.\xef\xbf\xbd\n/tmp/\xe2\x82\xac'
    ;;
  links_that_nothing_opens_are_told)
    # The desktop's opener, as xdg-open is on a desktop with no browser and no mail program: it
    # says so on standard error and ends with status 3.
    mkdir -p "$work/opener"
    printf '#!/bin/sh\necho "xdg-open: no method available for opening $1" >&2\nexit 3\n' >"$work/opener/xdg-open"
    chmod +x "$work/opener/xdg-open"
    PATH="$work/opener:$PATH" start_with_window
    # The Help page's contact line, at (20, 348) to (411, 374) in the window.
    click_tab 9
    click_in_window 60 361
    wait_until 10 "a click on a link that nothing opens showed no prompt" dialog_shown
    wait_until 10 "no window is listed as \"Prompt\"" eval 'wmctrl -l | grep " Prompt$" >/dev/null'
    # The address can be copied out of the prompt.
    xdotool key ctrl+a ctrl+c
    expect_clip $'No program could open the link. Copy its address from here:\nmailto:support@vastrode.example'
    xdotool key Return
    wait_until 10 "Enter did not close the prompt" no_dialog_shown
    # An opener that opens the address: nothing to tell.
    printf '#!/bin/sh\nprintf "%%s" "$1" >"%s"\n' "$work/opened" >"$work/opener/xdg-open"
    click_in_window 60 361
    wait_until 10 "the link was not handed to the opener" test -s "$work/opened"
    [ "$(cat "$work/opened")" = "mailto:support@vastrode.example" ] || fail "the opener was given $(cat "$work/opened")"
    nap 1
    no_dialog_shown || fail "a link that was opened showed a prompt"
    ;;
  term_and_display_end_at_once_while_a_save_waits | term_and_display_end_at_once_during_a_large_save)
    # A logout: the stop signal and the X server's end in the same instant, in either order, each
    # round on an X server of its own. Every array is written, or named as lost; the program is
    # gone within 5 s.
    start_session_bus
    # Each round takes the stop's few seconds, and a start and a large command take the
    # address-checked program several times as long: there, fewer rounds fit the case's time.
    rounds=10
    sanitized && rounds=4
    if [ $case_name = term_and_display_end_at_once_while_a_save_waits ]; then
      lock_database_for 300
    else
      # A save of some 20 MB: 50,000 lines of 190 characters, stored as UTF-16. It is under way
      # while its transaction's journal is there, a tenth of a second or more: looked for every 10 ms.
      # A save that a loaded machine let pass between two looks is found written.
      awk 'BEGIN { s = sprintf("%190s", ""); gsub(/ /, "a", s); for (i = 0; i < 50000; i++) print s }' >"$work/large"
      save_under_way() {
        local deadline=$(($(now_ms) + 60000)) next_look=$(($(now_ms) + 500))
        until [ -e "$database-journal" ]; do
          past $deadline && fail "round $round: the large save did not begin (waited 60 s)"
          if past $next_look; then
            is_stored "$name" && return
            next_look=$(($(now_ms) + 500))
          fi
          nap 0.01
        done
      }
    fi
    launch_round_display 1
    [ $rounds -gt 1 ] && launch_round_display 2
    start_round_program 1
    for round in $(seq $rounds); do
      export DISPLAY=${round_displays[$round]}
      program_pid=${round_pids[$round]}
      round_server=${round_servers[$round]}
      [ $((round + 2)) -le $rounds ] && launch_round_display $((round + 2))
      # Copied again every quarter of a second while nothing happens: the program may have been
      # ready for a while.
      wait_until_ready 250
      [ $round -lt $rounds ] && start_round_program $((round + 1))
      name=r$round
      if [ $case_name = term_and_display_end_at_once_while_a_save_waits ]; then
        copy "kept $round"$'\n'"vx.gl $name"
        expect_clip "kept $round"$'\n'
      else
        { cat "$work/large"; printf 'vx.gl %s /a/' "$name"; } | xclip -selection clipboard -i
        save_under_way
      fi
      began=$(now_ms)
      if ((round % 2)); then
        kill -TERM "$program_pid"
        kill -KILL "$round_server"
      else
        kill -KILL "$round_server"
        kill -TERM "$program_pid"
      fi
      wait_for_exit "$program_pid" 10
      status=$?
      [ $status = 0 ] || [ $status = 1 ] || fail "round $round: the program ended with status $status"
      ended_within "$began" 5
      { wait "$round_server"; } 2>/dev/null
      if [ $case_name = term_and_display_end_at_once_while_a_save_waits ]; then
        named_lost "$name" || fail "round $round: the array that waited for the file was not named"
      else
        is_stored "$name" || named_lost "$name" || fail "round $round: the large array was neither written nor named"
        # The next round's save takes the room again, not more of the disk.
        sqlite3 "$database" 'DELETE FROM VORN_ARRAY;' || fail "sqlite3 could not empty the database"
      fi
    done
    ;;
  display_stopped_then_term)
    # The X server stops answering (a remote display whose network stalls), then a stop signal:
    # the program is gone within 5 s and names the array that waited for the file. Signals that
    # come while the stop runs join it.
    start_session_bus
    trap 'kill -CONT "$VX_X_SERVER_PID" 2>/dev/null; cleanup' EXIT
    start_with_window
    lock_database_for 70
    copy $'kept\nvx.gl waits'
    expect_clip $'kept\n'
    kill -STOP "$VX_X_SERVER_PID"
    began=$(now_ms)
    kill -TERM "$program_pid"
    kill -INT "$program_pid"
    kill -HUP "$program_pid"
    wait_for_exit "$program_pid" 10 || fail "the program ended with status $?"
    ended_within "$began" 5
    kill -CONT "$VX_X_SERVER_PID"
    named_lost waits || fail "the array that waited for the file was not named"
    ;;
  second_start_during_a_stop)
    # Exit with a save waiting: the window and the icon go at once, the process lives on for the
    # save's time. A start meanwhile waits for it to go and then comes up with its window.
    start_tray
    start_program /background
    wait_until_ready
    lock_database_for 70
    copy $'kept\nvx.gl waits'
    expect_clip $'kept\n'
    choose_on_tray_menu 4
    wait_until 10 "Exit did not take the tray icon away" eval '! tray_has_icon'
    first_pid=$program_pid
    kill -0 "$first_pid" 2>/dev/null || skip "the program ended before a second start could come during its stop"
    start_program
    wait_for_exit "$first_pid" 10 || fail "the first copy ended with status $?"
    wait_until 15 "the start during the stop shows no window" window_viewable
    kill -0 "$program_pid" 2>/dev/null || fail "no program runs after the stop"
    wait_until_ready
    ;;
  no_display_or_one_that_cannot_be_opened)
    # No display: one line says which display could not be opened, or that none is set. A refused
    # option is refused before any display is needed.
    unused=$((${DISPLAY#:} + 5000))
    [ -e "/tmp/.X11-unix/X$unused" ] && skip "display :$unused is in use"
    expect_one_line() {
      local expected=$1
      shift
      "$@" >"$work/out" 2>"$work/err"
      local status=$?
      [ $status = 1 ] || fail "$* ended with status $status: $(cat "$work/err")"
      [ -s "$work/out" ] && fail "$* wrote to standard output"
      [ "$(cat "$work/err")" = "$expected" ] || fail "$* said: $(cat "$work/err")"
    }
    expect_one_line "vastrode: no display is set (DISPLAY is empty and no -display was given)" env -u DISPLAY "$program"
    expect_one_line "vastrode: no display is set (DISPLAY is empty and no -display was given)" env DISPLAY= "$program" /background
    expect_one_line "vastrode: cannot open display :$unused" env DISPLAY=:$unused "$program"
    expect_one_line "vastrode: cannot open display :$unused" "$program" -display :$unused /background
    env -u DISPLAY "$program" --bogus >"$work/out" 2>"$work/err"
    status=$?
    [ $status = 2 ] || fail "an unknown option without a display ended with status $status"
    grep -qF "vastrode: unknown option '--bogus'" "$work/err" || fail "the unknown option was not named: $(cat "$work/err")"
    grep -qF -- "--background" "$work/err" || fail "the refusal does not show the usage"
    ;;
  tab_width_killed_mid_typing)
    # The program killed between two keys of "16" typed over "3" keeps 3, never the 1 typed so far;
    # a width typed and left alone is stored once typing pauses, with no way out taken.
    start_with_window
    click_in_window 108 130
    xdotool key ctrl+a type 3
    wait_until 10 "the width 3 was not stored once typing paused" tab_width_stored 3
    click_in_window 108 130
    xdotool key ctrl+a type 1
    # The user's pause between the two keys, shorter than the pause that stores a width.
    nap 0.2
    kill -KILL "$program_pid"
    wait "$program_pid" 2>/dev/null
    tab_width_stored 3 || fail "killed mid-typing, the tab width stored is $(sqlite3 "$database" "SELECT VAL FROM VORN_SETTING WHERE NAME='tabWidth';")"
    start_with_window
    click_in_window 108 130
    xdotool key ctrl+a type 16
    wait_until 10 "the width 16 was not stored once typing paused" tab_width_stored 16
    kill -KILL "$program_pid"
    wait "$program_pid" 2>/dev/null
    tab_width_stored 16 || fail "the width typed and left was not kept"
    ;;
  large_array_saved_then_memory_back_to_idle)
    # A small copy whose command keeps a huge array: 20,000 characters on one line, each of whose
    # positions keeps the rest of the line, 200,010,000 characters in all. The result is too large to
    # show and the notice stands in for it; the array is saved whole all the same, and once it is
    # written the program lets go of it.
    start_program /background
    wait_until_ready
    copy $'warm\nvx.gl warm'
    expect_clip $'warm\n'
    wait_until 10 "the first array was not written" is_stored warm
    copy 'vx.p 1 idle'
    expect_clip idle
    idle=$(held_kib)
    reset_peak
    began=$(now_ms)
    { head -c 20000 /dev/zero | tr '\0' a; printf '\nvx.gc /(?=(.*))./ -g 1 big'; } | xclip -selection clipboard -i
    # Minutes, not seconds, in the sanitizer build on a loaded machine.
    expect_clip "the result is too large(length>90,000,000)to be display, sorry about that." 150
    echo "the notice came after $(($(now_ms) - began)) ms"
    wait_until 150 "the large array was not written" is_stored big
    echo "the array was written after $(($(now_ms) - began)) ms"
    # Stored whole: the fixed part of the form (111 bytes), and for each of the 20,000 strings its count
    # (8 bytes) and its characters (2 bytes each).
    stored=$(sqlite3 -cmd '.timeout 2000' "$database" "SELECT LENGTH, length(DATA) FROM VORN_ARRAY WHERE NAME='big';")
    [ "$stored" = "$((111 + 20000 * 8 + 200010000 * 2))|$((111 + 20000 * 8 + 200010000 * 2))" ] ||
      fail "the array was not stored whole: $stored"
    peak=$(peak_kib)
    echo "peak memory $((peak / 1024)) MiB"
    sanitized || [ "$peak" -le $((2000000000 / 1024)) ] || fail "the program's peak memory reached $((peak / 1024)) MiB"
    copy 'vx.p 1 next'
    expect_clip next
    held=$(($(held_kib) - idle))
    echo "memory held after the next command grew by $((held / 1024)) MiB"
    sanitized || [ "$held" -le $((30 * 1024)) ] || fail "the program still holds $((held / 1024)) MiB more than before"
    ;;
  small_arrays_cost_about_their_size)
    # Three arrays kept from copies of 340,000 bytes: 3,400 lines of 99 characters and a line feed.
    # Each holds its 336,600 characters (4 bytes each) and where each of its 3,400 strings ends (8
    # bytes each), and costs about that, not whole huge pages.
    start_program /background
    wait_until_ready
    awk 'BEGIN { s = sprintf("%099d", 0); for (i = 0; i < 3400; i++) print s }' >"$work/copy"
    # A copy of the same size first, whose command keeps nothing: the reading's own buffers are
    # warm before the idle figure is taken.
    { cat "$work/copy"; printf 'vx.p 1 warm'; } | xclip -selection clipboard -i
    expect_clip warm 30
    copy 'vx.p 1 idle'
    expect_clip idle
    idle=$(held_kib)
    for name in s1 s2 s3; do
      { cat "$work/copy"; printf 'vx.gl %s' $name; } | xclip -selection clipboard -i
      result_came() { program_holds_clipboard && [ "$(timeout 5 xclip -selection clipboard -o 2>/dev/null | wc -c)" = 340000 ]; }
      wait_until 30 "the command saving $name was not answered" result_came
      wait_until 10 "the array $name was not written" is_stored $name
    done
    copy 'vx.p 1 next'
    expect_clip next
    size=$(((3 * (336600 * 4 + 3400 * 8) + 1023) / 1024))
    held=$(($(held_kib) - idle))
    echo "three arrays of $size KiB in all: memory held grew by $held KiB"
    sanitized || [ "$held" -le $((size + 3 * 1024)) ] || fail "the program holds $held KiB more than at idle"
    ;;
  *)
    fail "unknown case"
    ;;
esac
echo "PASS ($case_name)"
