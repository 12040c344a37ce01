#!/usr/bin/env bash
# Installs the build into a temporary prefix, validates the desktop entry, the
# metainfo and the man page, and starts the installed editor in batch mode with
# an empty home, so that its program folder is seeded from the installed data.
# Usage: tools/test-install.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: test-install.sh BUILD_DIR}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "test-install: $*" >&2; exit 1; }
for f in bin/vornic-html share/applications/vornic-html.desktop share/metainfo/vornic-html.metainfo.xml \
         share/man/man1/vornic-html.1 share/icons/hicolor/scalable/apps/vornic-html.svg \
         share/icons/hicolor/48x48/apps/vornic-html.png share/vornic-html/Tags.dat share/vornic-html/help/index.html; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
[ -w "$prefix/share/vornic-html/Tags.dat" ] && [ "$(id -u)" -ne 0 ] && fail "shipped data is writable"
[ -e "$prefix/share/vornic-html/desktop" ] && fail "desktop files leaked into the data folder"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/vornic-html.desktop"
else
  echo "test-install: desktop-file-validate not installed, skipped"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/vornic-html.metainfo.xml" >/dev/null \
    || appstreamcli validate --no-net "$prefix/share/metainfo/vornic-html.metainfo.xml"
else
  echo "test-install: appstreamcli not installed, skipped"
fi
if command -v groff >/dev/null; then
  warnings=$(groff -man -ww -z "$prefix/share/man/man1/vornic-html.1" 2>&1)
  [ -z "$warnings" ] || fail "man page: $warnings"
  for word in --batch --answers --print-to --check VORNIC_HOME; do
    grep -q -- "${word//-/\\\\-}" "$prefix/share/man/man1/vornic-html.1" || fail "man page does not describe $word"
  done
fi

# The installed editor, from an empty home: batch mode seeds the per-user folder.
home="$work/home"
mkdir -p "$home"
cp /dev/null "$work/page.htm"
printf 'TYPE}<p>installed</p>\r\nSAVECURRENTPAD\r\n' > "$work/run.qms"
env -i PATH=/usr/bin:/bin HOME="$home" QT_QPA_PLATFORM=offscreen \
  "$prefix/bin/vornic-html" --batch "$work/run.qms" "$work/page.htm" 2>"$work/stderr" \
  || { cat "$work/stderr" >&2; fail "installed editor failed in batch mode"; }
grep -q '<p>installed</p>' "$work/page.htm" || fail "batch run did not save the page"
[ -e "$home/.local/share/Vornic/vornic-html97/Tags.dat" ] || fail "program folder not seeded from the installed data"
"$prefix/bin/vornic-html" --version | grep -q '^vornic-html ' || fail "--version"
echo "test-install: ok"
