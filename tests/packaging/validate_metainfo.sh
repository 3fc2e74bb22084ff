#!/usr/bin/env bash
# The metainfo passes appstreamcli's validation without the network, its newest release is the
# project's version, and the installed tree (desktop entry, metainfo, icon together) validates too.
set -euo pipefail
metainfo=$1
version=$2
build=$3
if ! command -v appstreamcli >/dev/null; then
  echo "SKIPPED: appstreamcli is not installed (Debian package appstream)"
  exit 77
fi

appstreamcli validate --no-net "$metainfo"

newest=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
if [ "$newest" != "$version" ]; then
  echo "$metainfo: newest release is '$newest', the project's version is $version"
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR="$work" cmake --install "$build" --prefix /usr >/dev/null
appstreamcli validate-tree --no-net "$work"
