#!/bin/sh
# Installs whatever is missing of packages.txt, or of the list named. Where that cannot be done, it prints the list.
set -eu
wanted=$(grep -v '^#' "${1:-$(dirname "$0")/packages.txt}")

if ! command -v apt-get >/dev/null; then
    printf 'Vantrel needs the equivalents of these Debian packages:\n%s\n' "$wanted"
    exit 0
fi

missing=
for package in $wanted; do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

sudo=
if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || { echo "Please install these packages:$missing" >&2; exit 1; }
    sudo=sudo
fi
echo "Installing:$missing"
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
