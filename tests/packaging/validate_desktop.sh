#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate without a message, and its MIME types are the
# metainfo's media types, each known to the system's shared-mime-info.
set -euo pipefail
desktop=$1
metainfo=$2
if ! command -v desktop-file-validate >/dev/null; then
  echo "SKIPPED: desktop-file-validate is not installed (Debian package desktop-file-utils)"
  exit 77
fi

messages=$(desktop-file-validate "$desktop" 2>&1) || { echo "$messages"; exit 1; }
if [ -n "$messages" ]; then
  echo "$messages"
  exit 1
fi

grep -q '^Exec=gryx %f$' "$desktop" || { echo "$desktop: Exec is not 'gryx %f'"; exit 1; }

desktop_types=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | sed '/^$/d' | LC_ALL=C sort)
metainfo_types=$(sed -n 's:.*<mediatype>\(.*\)</mediatype>.*:\1:p' "$metainfo" | LC_ALL=C sort)
if [ "$desktop_types" != "$metainfo_types" ]; then
  echo "desktop entry MimeType: $(echo $desktop_types)"
  echo "metainfo mediatypes:    $(echo $metainfo_types)"
  exit 1
fi
if [ -f /usr/share/mime/types ]; then
  for type in $desktop_types; do
    grep -qxF "$type" /usr/share/mime/types || { echo "$type: unknown to shared-mime-info"; exit 1; }
  done
fi
echo "desktop entry valid; media types: $(echo $desktop_types)"
