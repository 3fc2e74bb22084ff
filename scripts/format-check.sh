#!/usr/bin/env bash
# Checks that every C++ file of src, tests, bench and fuzz is laid out as .clang-format says:
# clang-format prints each difference, and the script fails when there is any.
# Usage: scripts/format-check.sh [CLANG_FORMAT]   (default: clang-format-14, else clang-format)
set -euo pipefail
cd "$(dirname "$0")/.."
format=${1:-$(command -v clang-format-14 || command -v clang-format || true)}
if [ -z "$format" ]; then
  echo "clang-format is not installed (apt-get install clang-format)" >&2
  exit 2
fi
if ! find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
  xargs -0 "$format" --style=file --dry-run -Werror; then
  echo "format-check: files differ from .clang-format's layout (clang-format -i FILE lays one out)" >&2
  exit 1
fi
