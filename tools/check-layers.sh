#!/bin/sh
# Includes run one way. The linker refuses a call into a higher layer; this refuses the include as well.
cd "$(dirname "$0")/../src" || exit 1
status=0

only() {
    if grep -rnsE '^#include "' "$1" | grep -vE "#include \"($2)/"; then
        echo "$1 may include only from: $2" >&2
        status=1
    fi
}

only engine 'engine'
only server 'server'
only platform 'engine|server|platform'
only framework 'engine|platform|framework'

if grep -rnE '^#include "debug/' . | grep -v '^\./debug/'; then
    echo "the installed game has no debug folder, so nothing else in src may include from it" >&2
    status=1
fi

if grep -rnE '^#include <(SDL|box2d/|sqlite3)' . | grep -vE '^\./(engine|platform|server)/[^:]*\.cpp:'; then
    echo "SDL, Box2D and SQLite belong in the .cpp files of engine, platform and server" >&2
    status=1
fi
exit $status
