#!/bin/sh
# Sets everything up and starts the program: with arguments the batch tool
# (kavrel-cli ARGS), without arguments the desktop program.
set -eu
ROOT=$(cd "$(dirname "$0")" && pwd)
"$ROOT/scripts/setup.sh"
if [ "$#" -gt 0 ]; then
    exec "$ROOT/build/src/kavrel-cli" "$@"
fi
exec "$ROOT/build/src/kavrel"
