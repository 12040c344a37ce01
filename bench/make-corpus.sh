#!/usr/bin/env bash
# Makes the benchmark corpus from the HTML pages of Debian's python3.11-doc:
#   page-10mb.html     the pages in name order, concatenated, cut at 10 MiB
#   page-50kb.html     the same cut at 50 kB (a page of a usual size)
#   page-100mb.html    ten of page-10mb.html joined (a page of any size)
#   oneline-2mb.html   the same with every line break removed, cut at 2 MiB
#   matched-10mb.html  whole pages (at least 10 Mi characters) inside one
#                      outer <div>, LF line breaks, for the tag matcher
# Usage: bench/make-corpus.sh [FOLDER]   (default: build-bench/corpus)
set -euo pipefail
docs=/usr/share/doc/python3.11/html
out=${1:-build-bench/corpus}
mib=$((1024 * 1024))

if [ ! -d "$docs" ]; then
    apt-get install -y python3.11-doc
fi
mkdir -p "$out"

mapfile -t pages < <(find "$docs" -type f -name '*.html' | LC_ALL=C sort)
if [ "${#pages[@]}" -eq 0 ]; then
    echo "No pages under $docs" >&2
    exit 1
fi

# head stops reading early, which is no failure here.
set +o pipefail
cat "${pages[@]}" | head -c $((10 * mib)) > "$out/page-10mb.html"
cat "${pages[@]}" | head -c $((50 * 1024)) > "$out/page-50kb.html"
cat "${pages[@]}" | tr -d '\r\n' | head -c $((2 * mib)) > "$out/oneline-2mb.html"
set -o pipefail
for _ in 1 2 3 4 5 6 7 8 9 10; do cat "$out/page-10mb.html"; done > "$out/page-100mb.html"

# Whole pages until the text holds 10 Mi characters (UTF-16 units in the editor).
chosen=()
chars=0
while [ "$chars" -lt $((10 * mib)) ]; do
    for page in "${pages[@]}"; do
        chosen+=("$page")
        chars=$((chars + $(LC_ALL=C.UTF-8 wc -m < "$page")))
        [ "$chars" -ge $((10 * mib)) ] && break
    done
done
{
    printf '<div class="corpus">\n'
    cat "${chosen[@]}" | sed 's/\r$//' | tr '\r' '\n'
    printf '\n</div>\n'
} > "$out/matched-10mb.html"

ls -l "$out"
