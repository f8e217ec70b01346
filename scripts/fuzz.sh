#!/usr/bin/env bash
# Runs every built fuzz target for SECONDS seconds, four at a time, each from its seeds
# in fuzz/corpus/<name> and what earlier runs found in build/fuzz/corpus/<name>.
# Prints each target's final coverage line; a crash is kept in build/fuzz/ and shown.
set -uo pipefail
seconds="$1"
cd "$(dirname "$0")/.."

# The longest input each target is given: long enough for what its parser must survive
# (an export nested tens of thousands deep, an update tip of a megabyte), libFuzzer's own
# 4 KB otherwise.
max_len_of() {
    case "$1" in
        fuzz_saved_state_file) echo 262144 ;;
        fuzz_service_answer) echo 1200000 ;;
        fuzz_language_file | fuzz_config_read | fuzz_script_parse) echo 65536 ;;
        *) echo 4096 ;;
    esac
}
export -f max_len_of

run_one() {
    local target="$1" seconds="$2"
    local name
    name=$(basename "$target")
    mkdir -p "build/fuzz/corpus/$name" "fuzz/corpus/${name#fuzz_}"
    if "$target" -max_total_time="$seconds" -max_len="$(max_len_of "$name")" -artifact_prefix=build/fuzz/ \
        "build/fuzz/corpus/$name" "fuzz/corpus/${name#fuzz_}" >"build/fuzz/$name.log" 2>&1; then
        echo "== $name: $(grep -E '^#[0-9]+[[:space:]]+DONE' "build/fuzz/$name.log" | tail -n 1)"
    else
        echo "== $name FAILED"
        tail -n 30 "build/fuzz/$name.log"
        return 1
    fi
}
export -f run_one

ls build/fuzz/fuzz/fuzz_* | xargs -P 4 -I{} bash -c 'run_one "$1" "$2"' _ {} "$seconds"
