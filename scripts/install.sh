#!/bin/sh
# install.sh PACKAGE...: installs the compiler, Allegro and these Debian packages, where missing.
set -eu
missing=
for package in g++ cmake make pkg-config liballegro4-dev "$@"; do
    dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
        missing="$missing $package"
done
[ -n "$missing" ] || exit 0
[ "$(id -u)" = 0 ] && sudo= || sudo=sudo
$sudo apt-get update
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
