#!/usr/bin/env bash
# Builds the Debian package from a build folder, installs it on this machine
# (needs root), starts the installed editor from an empty home in batch mode and
# removes the package again. Usage: tools/test-deb.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: test-deb.sh BUILD_DIR}" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "test-deb: needs root (dpkg -i), skipped"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "test-deb: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/vornic-html_*.deb)
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' || fail "package does not depend on Qt Widgets"
dpkg-deb --field "$deb" Depends | grep -q 'libqt6svg6' || fail "package does not depend on the SVG plugin"
dpkg -i "$deb" >/dev/null || { apt-get install -f -y -qq >/dev/null; dpkg -i "$deb" >/dev/null; }
trap 'dpkg -r vornic-html >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

[ -x /usr/bin/vornic-html ] || fail "no /usr/bin/vornic-html"
[ -f /usr/share/applications/vornic-html.desktop ] || fail "no desktop entry"
/usr/bin/vornic-html --version | grep -q '^vornic-html ' || fail "--version"
home="$work/home"
mkdir -p "$home"
printf '<p>deb</p>' > "$work/page.htm"
printf 'TYPE}<h1>packaged</h1>\r\nSAVECURRENTPAD\r\n' > "$work/run.qms"
env -i PATH=/usr/bin:/bin HOME="$home" /usr/bin/vornic-html --batch "$work/run.qms" "$work/page.htm" \
  || fail "installed editor failed in batch mode"
grep -q '<h1>packaged</h1><p>deb</p>' "$work/page.htm" || fail "batch run did not save the page"
echo "test-deb: ok ($(basename "$deb"))"
