#!/usr/bin/env bash
# Builds and runs every test: the normal build, the sanitizer build, and the
# fuzz targets for a bounded time each.  Exits non-zero on any failure.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
cd "$ZPK_ROOT" || exit 1

# ZPK_FUZZ_SECONDS: time for each fuzz target; ZPK_STAGES: a subset of the
# stages; ZPK_BUILD: the name of the build directories (NAME, NAME-asan,
# NAME-fuzz).  Each target starts from its corpus in the repository, so a
# short run goes on where the last one stopped.
ZPK_FUZZ_SECONDS="${ZPK_FUZZ_SECONDS:-30}"
ZPK_STAGES="${ZPK_STAGES:-build asan fuzz}"
B="${ZPK_BUILD:-build}"
failed=()

run_ctest() {
  zpk_log "testing $1"
  ctest --test-dir "$ZPK_ROOT/$1" --output-on-failure --no-tests=error -j "$ZPK_JOBS"
}

stage_build() {
  zpk_configure "$B" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZPK_WERROR=ON && zpk_build "$B" && run_ctest "$B"
}

stage_asan() {
  zpk_configure "$B-asan" -DCMAKE_BUILD_TYPE=Debug -DZPK_SANITIZE=ON -DZPK_WERROR=ON &&
    zpk_build "$B-asan" && run_ctest "$B-asan"
}

# What a run found is kept: the run's corpus is merged into
# fuzz/<name>/corpus with -merge=1, which adds only the inputs that cover
# something the corpus does not, so it grows and stays minimal, and a run
# that found nothing new changes no file.
merge_corpus() {
  local exe="$1" work="$2" corpus="$3"
  if ! "$exe" -merge=1 "$corpus" "$work/corpus" >"$work/merge.log" 2>&1; then
    tail -n 20 "$work/merge.log" >&2
    echo "$(basename "$exe"): the corpus could not be merged into $corpus" >&2
    return 1
  fi
  grep -E '^MERGE-OUTER: [0-9]+ new files' "$work/merge.log" || true
}

# Every fuzz/<name>/CMakeLists.txt makes fuzz_<name>; see fuzz/README.md.
stage_fuzz() {
  local names=() list
  for list in "$ZPK_ROOT"/fuzz/*/CMakeLists.txt; do
    [ -f "$list" ] && names+=("$(basename "$(dirname "$list")")")
  done
  if [ ${#names[@]} -eq 0 ]; then
    zpk_log "no fuzz targets: skipping the fuzz stage"
    return 0
  fi
  local targets=() name
  for name in "${names[@]}"; do targets+=("fuzz_$name"); done
  CXX=clang++ zpk_configure "$B-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZPK_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++ || return 1
  zpk_build "$B-fuzz" "${targets[@]}" || return 1
  local status=0
  for name in "${names[@]}"; do
    local exe="$ZPK_ROOT/$B-fuzz/fuzz/$name/fuzz_$name"
    [ -x "$exe" ] || exe=$(find "$ZPK_ROOT/$B-fuzz" -type f -name "fuzz_$name" -perm -u+x | head -n 1)
    if [ -z "$exe" ] || [ ! -x "$exe" ]; then
      echo "fuzz_$name was not built" >&2
      status=1
      continue
    fi
    local work corpus="$ZPK_ROOT/fuzz/$name/corpus"
    work=$(mktemp -d)
    mkdir -p "$work/corpus" "$work/artifacts" "$corpus"
    local seeds
    for seeds in "$ZPK_ROOT/fuzz/$name/seeds" "$ZPK_ROOT/$B-fuzz/fuzz/$name/seeds" "$corpus"; do
      [ -d "$seeds" ] && cp -R "$seeds/." "$work/corpus/" 2>/dev/null
    done
    zpk_log "fuzzing $name for ${ZPK_FUZZ_SECONDS}s"
    if ! "$exe" -max_total_time="$ZPK_FUZZ_SECONDS" -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
         "$work/corpus" >"$work/log" 2>&1; then
      tail -n 60 "$work/log" >&2
      echo "fuzz_$name found a fault; inputs kept in $work/artifacts" >&2
      status=1
    else
      grep -E '^stat::number_of_executed_units' "$work/log" || true
      merge_corpus "$exe" "$work" "$corpus" || status=1
      rm -rf "$work"
    fi
  done
  return $status
}

zpk_install_packages || exit 1

for stage in $ZPK_STAGES; do
  if ! "stage_$stage"; then
    failed+=("$stage")
    zpk_log "stage $stage FAILED"
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "test.sh: failed stages: ${failed[*]}" >&2
  exit 1
fi
zpk_log "all stages passed"
