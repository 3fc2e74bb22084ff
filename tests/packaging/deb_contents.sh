#!/usr/bin/env bash
# Builds the Debian package from this build tree into a temporary folder and checks its files
# (the installed list under /usr) and that its dependencies hold Qt, found by dpkg-shlibdeps, and
# the fonts the window asks fontconfig for, and that it names its maintainer, section and homepage.
set -euo pipefail
build=$1
expected=$2
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (Debian packages cmake, dpkg-dev)"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! (cd "$build" && cpack -G DEB -B "$work/out") >"$work/log" 2>&1; then
  cat "$work/log"
  exit 1
fi
deb=$(ls "$work"/out/*.deb)

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort >"$work/packed"
sed 's:^:usr/:' "$expected" | LC_ALL=C sort >"$work/expected"
if ! diff -u --label expected --label packed "$work/expected" "$work/packed"; then
  exit 1
fi

for field in Maintainer Section Homepage Description; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || { echo "the package has no $field"; exit 1; }
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 fonts-liberation2; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || { echo "Depends lacks $package"; exit 1; }
done
