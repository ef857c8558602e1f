# Shared by the scripts beside this file. Everything here reports on standard error, so that a program's own output
# stays clean.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${ND_PRESET:-release}
bin=$root/build/$preset/bin

# The phones' shapes that the scripts play on, one a line: a name, the suffix of the names of the shots taken on it
# ("-" for none) and the driver's flags for its window and the pixels that its notch and home bar keep. "drawn" is the
# small phone that the look draws; "tall" and "notched" are one phone, each for the shots that already carry its name;
# "tallest-bare" is the tallest phone without a notch or a home bar.
shapes() {
    cat <<'TABLE'
drawn - --size 540x960
phone -phone --size 540x960
tall -tall --size 1080x2340 --safe 132,68
notched -notched --size 1080x2340 --safe 132,68
tablet -tablet --size 1536x2048
tallest -tallest --size 1080x2520 --safe 132,68
tallest-bare -tallest --size 1080x2520
TABLE
}

# shape_flags NAME: the driver's flags for that shape, one a line. Fails for a shape that the table lacks.
shape_flags() {
    local name suffix flags
    while read -r name suffix flags; do
        if [ "$name" = "$1" ]; then
            tr ' ' '\n' <<<"$flags"
            return
        fi
    done < <(shapes)
    echo "No shape $1: the shapes are $(shapes | cut -d' ' -f1 | tr '\n' ' ')" >&2
    return 1
}

# shape_suffix NAME: the suffix of the names of the shots taken on that shape, empty for none.
shape_suffix() {
    local suffix
    suffix=$(shapes | awk -v name="$1" '$1 == name { print $2 }')
    [ "$suffix" = - ] || echo "$suffix"
}

install_packages() {
    local missing=() package sudo=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of packages.txt yourself." >&2
        return
    fi
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    for package in $(grep -v '^#' "$root/packages.txt"); do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "${#missing[@]} packages are missing. As root, run this and then start again:" >&2
            echo "  apt-get install -y --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${#missing[@]} packages: ${missing[*]}" >&2
    quietly "reading the package lists" "${sudo[@]}" apt-get update
    quietly "downloading and installing" "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends -o APT::Status-Fd=1 "${missing[@]}"
}

# quietly STEP COMMAND...: says the step and how far it has come in a few lines, and shows the command's whole output
# only if it fails.
quietly() {
    local step=$1 log status=0
    shift
    log=$(mktemp)
    echo "  $step" >&2
    "$@" </dev/null 2>&1 | tee "$log" | progress >&2 || status=$?
    if [ "$status" != 0 ]; then
        cat "$log" >&2
        echo "Failed while $step; the whole output is above." >&2
        rm -f "$log"
        exit 1
    fi
    rm -f "$log"
}

# Turns the package manager's status lines into a line for every tenth of the way.
progress() {
    local kind package percent description stage="" shown=0
    while IFS=: read -r kind package percent description; do
        case $kind in dlstatus) kind=downloaded ;; pmstatus) kind=installed ;; *) continue ;; esac
        percent=${percent%%.*}
        [[ $percent =~ ^[0-9]+$ ]] || continue
        [ "$kind" = "$stage" ] || { stage=$kind shown=0; }
        [ "$percent" -ge $((shown + 10)) ] || continue
        shown=$((percent / 10 * 10))
        echo "    $shown% $kind" >&2
    done
}

# build [TARGET...]: everything when no target is named. Says nothing when nothing needs building.
build() {
    (
        cd "$root"
        [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
        cmake --build "build/$preset" --target "${@:-all}" |
            { grep -v -e '^\[0/[0-9]*\] Re-checking globbed directories' -e '^ninja: no work to do' || true; }
    ) </dev/null >&2
}

# run_whole "PROGRAM [FLAG...]"...: runs each test program as one process, side by side, in an order shuffled by a
# fixed seed, so that no test leans on what ran before it. ctest runs every test in a process of its own.
run_whole() {
    local run program pids=() logs=() failed=0 index
    for run in "$@"; do
        read -ra program <<<"$run"
        logs+=("$root/build/$preset/${program[0]}-whole.log")
        echo "Running ${program[0]} whole, shuffled" >&2
        "$bin/${program[0]}" --gtest_shuffle --gtest_random_seed=2327 --gtest_brief=1 "${program[@]:1}" \
            >"${logs[-1]}" 2>&1 &
        pids+=($!)
    done
    for index in "${!pids[@]}"; do
        if ! wait "${pids[$index]}"; then
            cat "${logs[$index]}" >&2
            failed=1
        fi
    done
    return $failed
}
