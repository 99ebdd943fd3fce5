#!/usr/bin/env bash
# Compiles every C++ source for aarch64 (syntax and types only, with Debian's cross compiler and
# the host's Qt and libical headers), so that code for x86 alone cannot slip into the portable
# path. The compile commands, moc output included, come from a build tree of its own:
#   bash scripts/aarch64-check.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-aarch64-check}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DCMAKE_GLOBAL_AUTOGEN_TARGET=ON -DQUILLO_WERROR=ON >/dev/null
cmake --build "$build" --target autogen -j "${JOBS:-4}" >/dev/null

# Each source's host command with the cross compiler's syntax check in place of the compiler, its
# output and its x86 instruction flags.
python3 - "$build/compile_commands.json" "${JOBS:-4}" <<'PYTHON'
import concurrent.futures, glob, json, os, shlex, subprocess, sys

def cross(words):
    kept, skip = ["aarch64-linux-gnu-g++", "-fsyntax-only"], False
    for word in words[1:]:
        if skip:
            skip = False
        elif word == "-o":
            skip = True
        elif word != "-c" and not word.startswith("-m"):
            kept.append(word)
    return kept

entries = {}
for entry in json.load(open(sys.argv[1])):
    if "_autogen/" not in entry["file"]:  # moc's own output needs no second look
        entries.setdefault(entry["file"], entry)
# The fuzz targets build with clang alone; they take the data library's flags and their folder.
library = next(e for f, e in entries.items() if f.endswith("/src/calendar/AppointmentStore.cpp"))
fuzz = os.path.join(os.path.dirname(os.path.dirname(library["file"])), "..", "fuzz")
for source in sorted(glob.glob(os.path.join(os.path.abspath(fuzz), "*.cpp"))):
    command = shlex.join(shlex.split(library["command"]) + ["-I" + os.path.dirname(source)])
    entries[source] = dict(library, file=source, command=command.replace(library["file"], source))

def check(entry):
    run = subprocess.run(cross(shlex.split(entry["command"])), cwd=entry["directory"],
                         capture_output=True, text=True)
    return entry["file"], run.returncode, run.stderr

failed = 0
with concurrent.futures.ThreadPoolExecutor(int(sys.argv[2])) as pool:
    for source, code, errors in pool.map(check, entries.values()):
        if code != 0:
            failed += 1
            print(f"== {source}\n{errors}", end="")
if failed:
    sys.exit(f"aarch64: {failed} of {len(entries)} sources do not compile")
print(f"aarch64: all {len(entries)} sources compile")
PYTHON
