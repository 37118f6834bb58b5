#!/bin/sh
# makedata.sh TOOLS DIR: makes every generated data file in DIR with the built tools in TOOLS.
set -eu
tools=$(cd "$1" && pwd)
mkdir -p "$2"
cd "$2"
"$tools/makepictures" .
"$tools/maketables"
"$tools/makecourses"
rm -f ut.fil
