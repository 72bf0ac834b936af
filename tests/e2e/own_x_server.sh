#!/usr/bin/env bash
# own_x_server.sh <command> [args...]: runs the command on an X server of its own. The server
# picks a free display number itself and tells it once it takes connections (-displayfd), so any
# number of cases can start side by side without racing for a number. VX_E2E_SCREEN gives another
# screen size (default 1280x1024x24). The command finds the server's process in VX_X_SERVER_PID.
set -uo pipefail
# The number comes through a pipe, read as soon as it is written.
pipe_folder=$(mktemp -d)
mkfifo "$pipe_folder/number"
Xvfb -displayfd 3 -screen 0 "${VX_E2E_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$pipe_folder/number" >/dev/null 2>&1 &
server=$!
stop_server() {
  kill -TERM $server 2>/dev/null
  wait $server 2>/dev/null
  rm -rf "$pipe_folder"
}
trap stop_server EXIT

# A server that ends before it tells closes the pipe: the read ends empty.
number=
read -rt 30 number <"$pipe_folder/number"
if [ -z "$number" ]; then
  echo "own_x_server.sh: the X server did not start" >&2
  exit 1
fi
export DISPLAY=:$number VX_X_SERVER_PID=$server
"$@"
