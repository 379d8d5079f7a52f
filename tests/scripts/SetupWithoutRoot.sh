#!/bin/sh
# scripts/setup run by a user who is not root and has no sudo, with packages missing: it must
# name the exact command for root in one line, fail, and try no install itself; the game's
# packages alone, and with --tests the test toolchains too.
set -e
repo=$(cd "$(dirname "$0")/../.." && pwd)
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
for tool in sh dirname grep cat mktemp rm; do ln -s "$(command -v $tool)" "$bin/$tool"; done
printf '#!/bin/sh\necho 1000\n' >"$bin/id"
printf '#!/bin/sh\nexit 1\n' >"$bin/dpkg-query"
printf '#!/bin/sh\necho "apt-get was run" >>"%s/tried"\n' "$bin" >"$bin/apt-get"
chmod +x "$bin/id" "$bin/dpkg-query" "$bin/apt-get"

check() {
    rm -f "$bin/tried"
    if PATH="$bin" "$repo/scripts/setup" "$@" >"$bin/out" 2>&1; then
        echo "FAIL: setup $* succeeded without root"; cat "$bin/out"; exit 1
    fi
    if [ -e "$bin/tried" ]; then echo "FAIL: setup $* ran apt-get without root"; exit 1; fi
    if [ "$(grep -c . "$bin/out")" -ne 1 ]; then echo "FAIL: not one line:"; cat "$bin/out"; exit 1; fi
}
check
if ! grep -q "as root run: apt-get update && apt-get install -y cmake ninja-build .* fonts-sil-andika$" "$bin/out"; then
    echo "FAIL: no command for root:"; cat "$bin/out"; exit 1
fi
check --tests
if ! grep -q "as root run: apt-get update && apt-get install -y cmake ninja-build .* libgtest-dev .* xvfb$" "$bin/out"; then
    echo "FAIL: no command with the test packages for root:"; cat "$bin/out"; exit 1
fi
