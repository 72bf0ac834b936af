#!/usr/bin/env bash
# One large copy on the real X11 clipboard, end to end, against the clipboard's own floor in the
# same run. Not part of the tests: run by hand, e.g.
#   bench/clipboard_e2e.sh build/host/vastrode [runs]
# It starts its own X server (xvfb-run) and a window manager when none is given.
#
# The copy: 100,000 lines of code-like text (about 19.4 million characters) with the command
# vx.gl /get[A-Z][a-z]+\([0-9]{3}\)/ as its last line, written by xclip; the time runs until the
# result has been read back whole by xclip.
# The floor, program not running: xclip writing the input and reading it back, then xclip writing
# a result-sized text and reading it back; what any program that reads the copy and answers it
# cannot go below.
# Also shown: the UI thread's time on the processor per large copy (from the kernel's schedstat),
# the resident memory at idle, after one large copy and three small ones, and its peak during a
# large copy.
set -uo pipefail

program=$(realpath "${1:?usage: clipboard_e2e.sh PROGRAM [runs] [OWNER_WAIT]}")
runs=${2:-3}
# Built with the benchmarks: bench/vx-clipboard-owner-wait in the program's build folder.
owner_wait=$(realpath "${3:-$(dirname "$program")/../bench/vx-clipboard-owner-wait}")
[ -x "$owner_wait" ] || { echo "clipboard_e2e: no $owner_wait (build the benchmarks)" >&2; exit 1; }
if [ -z "${VX_BENCH_INNER:-}" ]; then
  export VX_BENCH_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$program" "$runs" "$owner_wait"
fi

source "$(dirname "$0")/../tests/e2e/program_home.sh"
export LC_ALL=C.UTF-8
die() {
  echo "clipboard_e2e: $*" >&2
  exit 1
}

if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
fi

# The copied text: 100,000 lines, one in ten with a hit, and the command as the last line.
input=$work/input.txt
awk 'BEGIN {
  split("Value Name Count Index Offset Buffer Handle Length Parent Child", word, " ");
  for (i = 0; i < 100000; i++) {
    pad = sprintf("%*s", 4 * (i % 4 + 1), "");
    hit = (i % 10 == 3) ? sprintf("get%s(%03d)", word[i % 10 + 1], i % 1000) : sprintf("put%s(%d)", word[i % 10 + 1], i);
    line = sprintf("%sauto result_%06d = context->%s + compute(alpha_%d, beta_%d, \"label %d\"); // checks %d items", pad, i, hit, i % 97, i % 89, i, i % 1000);
    while (length(line) < 183 + i % 17) line = line " /*x*/";
    print line;
  }
  printf "vx.gl /get[A-Z][a-z]+\\([0-9]{3}\\)/";
}' >"$input"
expected=$work/expected.txt
grep -E 'get[A-Z][a-z]+\([0-9]{3}\)' "$input" >"$expected"
characters=$(wc -m <"$input")
result_bytes=$(wc -c <"$expected")
echo "input: $(wc -l <"$input") line feeds, $characters characters; expected result about $result_bytes bytes"

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The floor, with nobody else on the clipboard.
floors=()
for ((run = 0; run < runs; run++)); do
  start=$(now)
  xclip -selection clipboard -i <"$input"
  xclip -selection clipboard -o >/dev/null
  xclip -selection clipboard -i <"$expected"
  xclip -selection clipboard -o >/dev/null
  floors+=("$(elapsed "$start" "$(now)")")
done
floor=$(printf '%s\n' "${floors[@]}" | median)
echo "floor (s): ${floors[*]}  median $floor"
printf '' | xclip -selection clipboard -i

"$program" /background >"$work/log" 2>&1 &
pid=$!
pids+=("$pid")
ready=0
for ((i = 0; i < 400; i++)); do
  kill -0 "$pid" 2>/dev/null || die "the program ended: $(cat "$work/log")"
  [ $((i % 20)) -eq 0 ] && printf 'vx.h' | xclip -selection clipboard -i
  got=$(xclip -selection clipboard -o 2>/dev/null | head -c 4)
  [ "$got" = "No--" ] && { ready=1; break; }
  sleep 0.05
done
[ $ready = 1 ] || die "the program did not answer"
sleep 1

rss_kib() { awk '/^VmRSS/ { print $2 }' "/proc/$pid/status"; }
hwm_kib() { awk '/^VmHWM/ { print $2 }' "/proc/$pid/status"; }
# Nanoseconds the UI (main) thread has spent on a processor.
ui_ns() { awk '{ print $1 }' "/proc/$pid/task/$pid/schedstat"; }
# The result is there at the third change of the clipboard's owner after the copy: xclip takes the
# clipboard, the program puts its processing notice there, then its result. The waiting asks the X
# server, never the owner: a question put to xclip while it hands the copy over waits for that to
# end, and one put to the program takes its UI thread's time.
start_waiting() {
  "$owner_wait" 3 60 >"$work/wait.out" &
  waiter=$!
  until grep -q ready "$work/wait.out" 2>/dev/null; do sleep 0.005; done
}
small_copy() {
  printf 'small %s\nvx.p 2' "$1" | xclip -selection clipboard -i
  sleep 0.4
}

idle=$(rss_kib)
echo "idle RSS: $((idle / 1024)) MiB"
times=() ui=() kept=() peaks=()
for ((run = 0; run < runs; run++)); do
  echo 5 >"/proc/$pid/clear_refs" 2>/dev/null  # starts the peak afresh
  ui_before=$(ui_ns)
  start_waiting
  start=$(now)
  xclip -selection clipboard -i <"$input"
  wait "$waiter" || die "no result within 60 s"
  xclip -selection clipboard -o >"$work/result.txt"
  end=$(now)
  sleep 0.3
  ui_after=$(ui_ns)
  peaks+=("$(($(hwm_kib) / 1024))")
  cmp -s <(tr -d '\r' <"$work/result.txt") <(head -c -1 "$expected") ||
    cmp -s <(tr -d '\r' <"$work/result.txt") "$expected" || die "the result differs from the expected lines"
  times+=("$(elapsed "$start" "$end")")
  ui+=("$(((ui_after - ui_before) / 1000000))")
  for k in 1 2 3; do small_copy "$run.$k"; done
  sleep 1
  kept+=("$((($(rss_kib) - idle) / 1024))")
done
copy=$(printf '%s\n' "${times[@]}" | median)
echo "copy -> result read (s): ${times[*]}  median $copy"
echo "ratio to floor: $(awk -v a="$copy" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')"
echo "UI thread on a processor per large copy (ms): ${ui[*]}"
echo "RSS over idle after a large copy and three small ones (MiB): ${kept[*]}"
echo "peak RSS during a large copy (MiB): ${peaks[*]}  (4x the text in UTF-32: $((characters * 16 / 1048576)) MiB)"
