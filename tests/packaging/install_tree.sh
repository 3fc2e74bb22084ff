#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR under a prefix other than the default and checks that
# exactly the listed files land there, nothing outside the prefix, the program executable and each
# PNG icon of the size its folder names.
set -euo pipefail
build=$1
expected=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=/opt/gryx-check
root=$work/root

if ! DESTDIR="$root" cmake --install "$build" --prefix "$prefix" >"$work/log" 2>&1; then
  cat "$work/log"
  exit 1
fi

outside=$(cd "$root" && find . ! -type d ! -path "./${prefix#/}/*")
if [ -n "$outside" ]; then
  echo "installed outside the prefix $prefix:"
  echo "$outside"
  exit 1
fi

(cd "$root$prefix" && find . ! -type d -printf '%P\n' | LC_ALL=C sort) >"$work/installed"
LC_ALL=C sort "$expected" >"$work/expected"
if ! diff -u --label expected --label installed "$work/expected" "$work/installed"; then
  exit 1
fi

[ -x "$root$prefix/bin/gryx" ] || { echo "bin/gryx is not executable"; exit 1; }

for png in "$root$prefix"/share/icons/hicolor/*x*/apps/*.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  want="PNG image data, ${size%x*} x ${size#*x},"
  if ! file -b "$png" | grep -qF "$want"; then
    echo "${png#"$root"}: $(file -b "$png"), expected $want"
    exit 1
  fi
done
echo "installed ${prefix}: $(wc -l <"$work/installed") files as listed"
