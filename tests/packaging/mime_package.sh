#!/usr/bin/env bash
# The MIME package compiles with update-mime-database (into a temporary folder) and adds its
# suffixes to the types the desktop entry names.
set -euo pipefail
package=$1
if ! command -v update-mime-database >/dev/null; then
  echo "SKIPPED: update-mime-database is not installed (Debian package shared-mime-info)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/mime/packages"
cp "$package" "$work/mime/packages/gryx.xml"
# It notes on stderr that the folder is not searched; only a failure is worth showing.
if ! update-mime-database "$work/mime" 2>"$work/log"; then
  cat "$work/log"
  exit 1
fi

for glob in application/vnd.hp-hpgl:*.hpg application/vnd.hp-hpgl:*.plt text/x.gcode:*.gc; do
  grep -qxF "$glob" "$work/mime/globs" || { echo "$glob missing from the compiled globs"; exit 1; }
done
echo "compiled globs:"
grep -v '^#' "$work/mime/globs"
