#!/bin/sh
# Sets everything up, builds and runs every test; exits non-zero on any failure.
set -eu
ROOT=$(cd "$(dirname "$0")" && pwd)
"$ROOT/scripts/setup.sh"
cd "$ROOT/build"
exec ctest --output-on-failure --timeout 300
