#!/usr/bin/env bash
# Runs the fuzz targets of a fuzzing build (`make fuzz`): each for FUZZ_S seconds, FUZZ_PARALLEL
# targets at a time with FUZZ_JOBS processes each, then prints per target the executions,
# libFuzzer's coverage figures (cov: edges reached, ft: features) and every fault, grouped by
# its kind and place, with the smallest input that shows it.
#
# A fault: a sanitizer report, a crash, more than 2 s on one input (inputs are up to 1 MiB), more
# than 512 MB of memory, or a refusal or warning that is not one clear line (the targets abort).
# The corpora stay in FUZZ_BUILD/corpus, so that each run starts where the last one ended; the
# faults of the last run are in FUZZ_BUILD/faults/TARGET/, its logs in FUZZ_BUILD/logs/.
#
# Usage: fuzz.sh FUZZ_BUILD TEST_BUILD   (TEST_BUILD's drawing test programs write the tables' seeds)
# FUZZ_TARGETS chooses some of: svg hpgl gcode format pipeline fitting.
set -euo pipefail

fb=$(realpath "$1")
tb=$(realpath "$2")
repo=$(realpath "$(dirname "$0")/..")
FUZZ_S=${FUZZ_S:-60}
FUZZ_PARALLEL=${FUZZ_PARALLEL:-4}
FUZZ_JOBS=${FUZZ_JOBS:-1}
FUZZ_TARGETS=${FUZZ_TARGETS:-svg hpgl gcode format pipeline fitting occlusion}
# Faulty inputs run again alone, the smallest of each kind, to find their kind and place.
FUZZ_TRIAGE=${FUZZ_TRIAGE:-20}
# SVG files of the system's packages taken as seeds as well, at most.
FUZZ_SYSTEM_SVGS=${FUZZ_SYSTEM_SVGS:-300}

limits=(-rss_limit_mb=512 -timeout=2 -max_len=1048576)
# A smaller quarantine than AddressSanitizer's 256 MB, so that freed memory it keeps to catch a
# late use does not count towards the 512 MB of the input.
export ASAN_OPTIONS=quarantine_size_mb=64:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$repo/scripts/lsan.supp
export QT_QPA_PLATFORM=offscreen

mkdir -p "$fb/logs" "$fb/dict"

# Copies the files given into a seed folder, each named after where it came from.
add_seeds() {
  local dest=$1 prefix=$2 f
  shift 2
  for f in "$@"; do
    [ -f "$f" ] && cp "$f" "$dest/$prefix-$(basename "$f")"
  done
  return 0
}

# The seeds of every target, made anew each run: the sample drawings, the inputs the reader tables
# hold, the hand-written seeds, the inputs kept from earlier faults; SVG files of the system too.
make_seeds() {
  local s=$fb/seeds fx=$repo/tests/fixtures
  rm -rf "$s"
  mkdir -p "$s"/{tables,svg,hpgl,gcode,format,pipeline,fitting,occlusion}
  local p
  for p in drawing_svg_tests drawing_hpgl_tests drawing_gcode_tests drawing_tests; do
    if ! GRYX_TABLE_SEEDS=$s/tables "$tb/tests/$p" --gtest_brief=1 >>"$fb/logs/table-seeds.log" 2>&1; then
      echo "note: $p failed while writing the tables' seeds (see $fb/logs/table-seeds.log)"
    fi
  done
  shopt -s nullglob
  add_seeds "$s/svg" fixture "$fx"/drawings/*.svg
  add_seeds "$s/svg" text "$fx"/svgtext/*/*.svg
  add_seeds "$s/hpgl" fixture "$fx"/drawings/*.{hpgl,hpg,plt}
  add_seeds "$s/gcode" fixture "$fx"/drawings/*.{gcode,gc,nc,ngc}
  local t
  for t in svg hpgl gcode; do
    add_seeds "$s/$t" table "$s/tables/$t"/*
    add_seeds "$s/$t" hand "$repo/fuzz/seeds/$t"/*
    add_seeds "$s/$t" kept "$fx/fuzz/$t"/*
  done
  for t in format pipeline; do
    add_seeds "$s/$t" any "$s"/{svg,hpgl,gcode}/* "$s/tables/by-content"/*
  done
  # The fitting target's bytes are an outline's pieces, no file's: it starts from random bytes,
  # long enough for a few pieces (from nothing, libFuzzer would try inputs of a few bytes only).
  # So are the occlusion target's: a scene of shapes.
  for n in 16 64 256 1024 4096; do
    head -c "$n" /dev/urandom >"$s/fitting/random-$n"
    head -c "$n" /dev/urandom >"$s/occlusion/random-$n"
  done
  for t in format pipeline fitting; do
    add_seeds "$s/$t" kept "$fx/fuzz/$t"/*
  done
  shopt -u nullglob
  local svgs=() n step i=0 f
  mapfile -t svgs < <(find /usr/share -type f -name '*.svg' -size -32k 2>/dev/null | sort)
  n=${#svgs[@]}
  if [ "$n" -gt 0 ]; then
    step=$(((n + FUZZ_SYSTEM_SVGS - 1) / FUZZ_SYSTEM_SVGS))
    for ((k = 0; k < n; k += step)); do
      f=${svgs[$k]}
      cp "$f" "$s/svg/system-$((i++))-$(basename "$f")"
    done
  fi
  for t in $FUZZ_TARGETS; do
    printf '%s seeds: %s\n' "$t" "$(find "$s/$t" -type f | wc -l)"
  done
}

# -dict=FILE for a target of a text format.
dict_of() {
  case $1 in
    pipeline) cat "$repo"/fuzz/dict/{svg,hpgl,gcode,format}.dict >"$fb/dict/pipeline.dict" && echo "-dict=$fb/dict/pipeline.dict" ;;
    fitting) ;;
    *) echo "-dict=$repo/fuzz/dict/$1.dict" ;;
  esac
}

# Forked processes, so that a fault ends one process and the run goes on to find others.
run_target() {
  local t=$1 dict
  dict=$(dict_of "$t")
  rm -rf "$fb/faults/$t"
  mkdir -p "$fb/corpus/$t" "$fb/faults/$t"
  "$fb/fuzz/fuzz_$t" -fork="$FUZZ_JOBS" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$FUZZ_S" "${limits[@]}" $dict -artifact_prefix="$fb/faults/$t/" \
    "$fb/corpus/$t" "$fb/seeds/$t" >"$fb/logs/$t.log" 2>&1 || true
}

# "kind|place|words" of one faulty input, from its run alone: the kind of fault; the first frame
# in src/ (else the first outside the runtimes, libc and the targets' own checks); the fault's
# first line of words.
signature() {
  local t=$1 input=$2 out
  out=$("$fb/fuzz/fuzz_$t" -runs=1 "${limits[@]}" "$input" 2>&1 || true)
  awk -v repo="$repo/" -v name="$(basename "$input")" '
    function numbers(s) { gsub(/[0-9]+(\.[0-9]+)?(e[-+]?[0-9]+)?/, "N", s); return s }
    function said(s) { if (words == "") words = substr(s, 1, 240) }
    kind == "" && /^gryx-fuzz: / { s = substr($0, 12); sub(/: .*/, "", s); kind = numbers(s); said($0) }
    kind == "" && /runtime error: / { s = $0; sub(/.*runtime error: /, "", s); kind = "UndefinedBehaviorSanitizer: " numbers(substr(s, 1, 120)); said($0) }
    kind == "" && /ERROR: AddressSanitizer: / { s = $0; sub(/.*ERROR: AddressSanitizer: /, "", s); sub(/ on .*/, "", s); kind = "AddressSanitizer: " s; said($0) }
    kind == "" && /ERROR: LeakSanitizer/ { kind = "LeakSanitizer: memory leak"; said($0) }
    kind == "" && /ERROR: libFuzzer: timeout/ { kind = "timeout: over 2 s"; said($0) }
    kind == "" && /ERROR: libFuzzer: out-of-memory \(malloc/ { kind = "out of memory: one allocation over 512 MB"; said($0) }
    kind == "" && /ERROR: libFuzzer: out-of-memory/ { kind = "out of memory: over 512 MB"; said($0) }
    kind == "" && /ERROR: libFuzzer: / { s = $0; sub(/.*ERROR: libFuzzer: /, "", s); kind = s; said($0) }
    /^ *#[0-9]+ 0x[0-9a-f]+ in / {
      frame = $0; sub(/^ *#[0-9]+ 0x[0-9a-f]+ in /, "", frame); sub(/ \(BuildId.*/, "", frame)
      if (frame ~ /__sanitizer|__asan|__ubsan|__lsan|__interceptor|fuzzer::|^(std::|__gnu_cxx::)|libc\.so|libstdc\+\+|compiler-rt|\/nptl\/|\/stdlib\/|\/signal\/|^(abort|raise|malloc|calloc|realloc|free|operator new|operator delete)/) next
      if (index(frame, repo "fuzz/") || frame ~ /^(LLVMFuzzer|main |_start|__libc_start)/) next
      if (top == "") top = frame
      if (src == "" && index(frame, repo "src/")) src = frame
    }
    END {
      if (kind == "") kind = "no fault when run alone (" name ")"
      place = src != "" ? src : top != "" ? top : "the fuzz target'"'"'s own check"
      gsub(repo, "", place)
      sub(/:[0-9]+$/, "", place)
      gsub(/\|/, "/", words)
      print kind "|" place "|" words
    }' <<<"$out"
}

# Executions, coverage and faults of one target, from its log and its faulty inputs.
report() {
  local t=$1 status execs cov ft corp faults
  status=$(grep -E '^#[0-9]+: cov: ' "$fb/logs/$t.log" | tail -1 || true)
  if [ -z "$status" ]; then
    echo "== $t: did not run; the end of $fb/logs/$t.log:"
    tail -15 "$fb/logs/$t.log"
    touch "$fb/faults/$t/did-not-run"
    return
  fi
  execs=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$status")
  cov=$(sed -E 's/.* cov: ([0-9]+).*/\1/' <<<"$status")
  ft=$(sed -E 's/.* ft: ([0-9]+).*/\1/' <<<"$status")
  corp=$(sed -E 's/.* corp: ([0-9]+).*/\1/' <<<"$status")
  faults=$(find "$fb/faults/$t" -type f | wc -l)
  printf '== %s: %s executions in %s s, cov %s, ft %s, corpus %s inputs, %s faulty inputs (%s)\n' \
    "$t" "$execs" "$FUZZ_S" "$cov" "$ft" "$corp" "$faults" \
    "$(sed -E 's/.*oom\/timeout\/crash: ([0-9]+)\/([0-9]+)\/([0-9]+).*/\1 out of memory, \2 timeouts, \3 crashes/' <<<"$status")"
  [ "$faults" -eq 0 ] && return
  local f line sig tried=0
  declare -A count first words
  local order=()
  # The smallest of each kind libFuzzer names them by (crash-, timeout-, oom-, leak-, slow-unit-).
  while IFS= read -r f; do
    tried=$((tried + 1))
    line=$(signature "$t" "$f")
    sig=${line%|*}
    if [ -z "${count[$sig]:-}" ]; then
      count[$sig]=0
      first[$sig]=$f
      words[$sig]=${line##*|}
      order+=("$sig")
    fi
    count[$sig]=$((count[$sig] + 1))
  done < <(find "$fb/faults/$t" -type f -printf '%f %s %p\n' | sed -E 's/^([a-z-]+)-[0-9a-f]+ /\1 /' |
    sort -k1,1 -k2,2n | awk -v n="$FUZZ_TRIAGE" '++seen[$1] <= n { print $3 }')
  for sig in "${order[@]}"; do
    printf '   %s\n     at %s\n     %s\n     %s of %s inputs run alone; the smallest: %s (%s bytes)\n' \
      "${sig%%|*}" "${sig#*|}" "${words[$sig]}" "${count[$sig]}" "$tried" "${first[$sig]}" "$(stat -c %s "${first[$sig]}")"
  done
  [ "$faults" -gt "$tried" ] && echo "   $((faults - tried)) larger inputs not run alone"
  return 0
}

make_seeds
echo "fuzzing: $FUZZ_TARGETS; $FUZZ_S s each, $FUZZ_PARALLEL at a time, $FUZZ_JOBS process(es) each"
for t in $FUZZ_TARGETS; do
  while [ "$(jobs -rp | wc -l)" -ge "$FUZZ_PARALLEL" ]; do wait -n || true; done
  run_target "$t" &
done
wait

total=0
{
  for t in $FUZZ_TARGETS; do
    report "$t"
  done
} | tee "$fb/fuzz-summary.txt"
for t in $FUZZ_TARGETS; do
  total=$((total + $(find "$fb/faults/$t" -type f | wc -l)))
done
echo "faulty inputs: $total (summary in $fb/fuzz-summary.txt)"
[ "$total" -eq 0 ]
