#!/bin/sh
# Installs the Debian packages the project needs (only those missing), then
# configures and builds everything in build/. Sourced by run.sh and test.sh.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)

install_missing_packages() {
    missing=""
    for pkg in $(grep -v '^#' "$ROOT/scripts/packages.txt"); do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $pkg"
        fi
    done
    [ -z "$missing" ] && return 0
    echo "Eksik paketler kuruluyor:$missing"
    if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    # shellcheck disable=SC2086
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

# The Logo database link reaches SQL Server through FreeTDS and the tests reach
# SQLite files through the SQLite ODBC driver; Debian's packages register both
# in /etc/odbcinst.ini, and this puts them there when a package did not.
register_odbc_drivers() {
    if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi
    for entry in "FreeTDS:/usr/share/tdsodbc/odbcinst.ini" "SQLite3:/usr/share/sqliteodbc/unixodbc.ini"; do
        name=${entry%%:*}
        template=${entry#*:}
        odbcinst -q -d -n "$name" >/dev/null 2>&1 && continue
        [ -f "$template" ] || continue
        echo "ODBC sürücüsü kaydediliyor: $name"
        $as_root odbcinst -i -d -f "$template" >/dev/null
    done
}

build_project() {
    # Optimised for speed: the invoice save is measured against the disk.
    # A compiler cache, where the machine has one, only saves time.
    launcher=""
    if command -v ccache >/dev/null 2>&1; then
        launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
    fi
    # shellcheck disable=SC2086
    cmake -S "$ROOT" -B "$ROOT/build" -G Ninja -DCMAKE_BUILD_TYPE=Release $launcher >&2
    cmake --build "$ROOT/build" >&2
}

install_missing_packages
register_odbc_drivers
build_project
