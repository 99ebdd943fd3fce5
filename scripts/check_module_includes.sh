#!/usr/bin/env bash
# Fails when a module folder includes another module's window header. Module windows reach each
# other only through app/ModuleLinks; app/ is the one folder that knows every window.
# Usage: check_module_includes.sh [SOURCE_DIR]   (the project's top folder; default: this script's)
set -euo pipefail
top=${1:-$(dirname "$0")/..}
cd "$top/src"

# A window header declares a class derived from ModuleWindow.
mapfile -t windows < <(grep -l 'public ModuleWindow<' ./*/*.h | sed 's|^\./||')

status=0
for folder in */; do
    folder=${folder%/}
    [ "$folder" = app ] && continue
    for header in "${windows[@]}"; do
        [ "${header%%/*}" = "$folder" ] && continue
        while IFS= read -r hit; do
            echo "$folder/${hit}: includes the window header $header; go through app/ModuleLinks" >&2
            status=1
        done < <(cd "$folder" && grep -n -F "#include \"$header\"" -- *.h *.cpp 2>/dev/null || true)
    done
done
exit $status
