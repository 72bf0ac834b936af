#!/usr/bin/env bash
# own_x_server.sh <command> [args...]: runs the command on an X server of its own. The server
# picks a free display number itself and tells it once it takes connections (-displayfd), so any
# number of cases can start side by side without racing for a number. VX_E2E_SCREEN gives another
# screen size (default 1280x1024x24). The command finds the server's process in VX_X_SERVER_PID.
set -uo pipefail
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${VX_E2E_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
server=$!
stop_server() {
  kill -TERM $server 2>/dev/null
  wait $server 2>/dev/null
  rm -f "$number_file"
}
trap stop_server EXIT

deadline=$((SECONDS + 30))
until [ "$(wc -l <"$number_file")" -ge 1 ]; do
  if ! kill -0 $server 2>/dev/null || [ $SECONDS -ge $deadline ]; then
    echo "own_x_server.sh: the X server did not start" >&2
    exit 1
  fi
  sleep 0.02
done
export DISPLAY=:$(head -1 "$number_file") VX_X_SERVER_PID=$server
"$@"
