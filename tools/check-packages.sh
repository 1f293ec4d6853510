#!/usr/bin/env bash
# Checks the Debian packages that `make package` wrote into BUILD_DIR:
#   their file lists against packaging/*.files, the desktop entry, the AppStream
#   metadata, lintian (no error), the icons' sizes, and, in the unpacked tarnwick, the
#   program's own start-up code (tools: build/packaging/install_probe) finding the
#   lessons in its Open File dialog and binding the converter library of that tree.
# Usage: tools/check-packages.sh [BUILD_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
version=$(sed -n 's/^project([^)]*VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
arch=$(dpkg --print-architecture)
triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
app_deb=$build/tarnwick_${version}_${arch}.deb
font_deb=$build/fonts-sorvane_${version}_all.deb
lessons=$build/packaging/lesson-names.list
probe=$build/packaging/install_probe
for f in "$app_deb" "$font_deb" "$lessons" "$probe"; do
  [ -e "$f" ] || { echo "missing $f (make package)" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "package check FAILED: $*" >&2; exit 1; }

echo "=== Debian packages: $(basename "$app_deb"), $(basename "$font_deb")"

# --- file lists: every file and link, with its mode and a link's target
lib=lib/$triplet/tarnwick
sharerel=$(realpath -m --relative-to="/usr/$lib" /usr/share)
expected_list() { # FILES_TEMPLATE
  grep -v '^#' "$1" | while IFS= read -r line; do
    line=${line//@LIB@/$lib}
    line=${line//@SHAREREL@/$sharerel}
    if [[ $line == *@LESSON@* ]]; then
      while IFS= read -r name; do
        [ -n "$name" ] && printf '%s\n' "${line//@LESSON@/$name}"
      done < "$lessons"
    else
      printf '%s\n' "$line"
    fi
  done | LC_ALL=C sort
}
for pkg in tarnwick fonts-sorvane; do
  deb=$app_deb; [ $pkg = fonts-sorvane ] && deb=$font_deb
  root=$tmp/$pkg
  dpkg -x "$deb" "$root"
  if dpkg-deb -c "$deb" | awk '$2 != "root/root" { bad = 1 } END { exit !bad }'; then
    fail "$pkg: files not owned by root/root"
  fi
  # a link is listed once, with its target
  (cd "$root" && { find . -type f -printf '%M /%P\n'; find . -type l -printf '%M /%P -> %l\n'; }) |
    LC_ALL=C sort > "$tmp/$pkg.actual"
  expected_list "$top/packaging/$pkg.files" > "$tmp/$pkg.expected"
  if ! diff -u "$tmp/$pkg.expected" "$tmp/$pkg.actual" > "$tmp/$pkg.diff"; then
    cat "$tmp/$pkg.diff" >&2
    fail "$pkg: file list differs from packaging/$pkg.files (- expected, + packaged)"
  fi
  echo "$pkg: $(wc -l < "$tmp/$pkg.actual") files and links as listed"
done
app=$tmp/tarnwick
dpkg-deb -f "$app_deb" Depends | grep -q "fonts-sorvane (= $version)" || fail "tarnwick does not depend on fonts-sorvane"

# --- icons: each PNG of the size its folder names
for png in "$app"/usr/share/icons/hicolor/*/apps/*.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  got=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8]==b"\x89PNG\r\n\x1a\n" else "not-png")' "$png")
  [ "$got" = "$size" ] || fail "$png is $got, expected $size"
done

# --- desktop entry and AppStream metadata
desktop-file-validate "$app"/usr/share/applications/*.desktop || fail "desktop-file-validate"
if ! appstreamcli validate --no-net "$app"/usr/share/metainfo/*.metainfo.xml > "$tmp/as.log" 2>&1 ||
   grep -qE '^[EW]:' "$tmp/as.log"; then
  cat "$tmp/as.log" >&2
  fail "appstreamcli validate"
fi
echo "desktop-file-validate, appstreamcli validate --no-net: no error or warning"

# --- lintian: no error; warnings are listed
if ! lintian --no-cfg --fail-on error "$app_deb" "$font_deb" > "$tmp/lintian.log" 2>&1; then
  cat "$tmp/lintian.log" >&2
  fail "lintian reports errors"
fi
echo "lintian: no error, $(grep -c '^W:' "$tmp/lintian.log" || true) warning(s)"
grep '^W:' "$tmp/lintian.log" || true

# --- the unpacked program: its libraries resolve, and its own code finds the lessons in
# the dialog folder and binds the converter of this tree, started through a link in bin/
# from another folder
if ldd "$app/usr/$lib/Tarnwick" | grep -q 'not found'; then
  ldd "$app/usr/$lib/Tarnwick" >&2
  fail "the program's libraries do not resolve"
fi
cp "$probe" "$app/usr/$lib/install_probe"
ln -s "../$lib/install_probe" "$app/usr/bin/tarnwick-probe"
mkdir -p "$tmp/elsewhere" "$tmp/runtime"
chmod 700 "$tmp/runtime"
if ! (cd "$tmp/elsewhere" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp/runtime" \
        "$app/usr/bin/tarnwick-probe" "$lessons") > "$tmp/probe.log" 2> "$tmp/probe.err"; then
  cat "$tmp/probe.log" "$tmp/probe.err" >&2
  fail "the unpacked program's start-up code"
fi
folder=$(sed -n 's/^dialog folder: //p' "$tmp/probe.log")
library=$(sed -n 's/^library: //p' "$tmp/probe.log")
real=$(realpath "$app/usr/$lib")
[ "$folder" = "$real" ] || fail "the dialog opens in '$folder', not in the unpacked program's folder $real"
[ "$library" = "$real/libBrontel.so" ] || fail "the converter bound is '$library', not $real/libBrontel.so"
echo "unpacked tarnwick started through usr/bin: dialog in its folder lists" \
     "$(sed -n 's/^lessons listed: //p' "$tmp/probe.log") lesson(s)," \
     "button '$(sed -n 's/^open button: //p' "$tmp/probe.log")', converter bound from that tree"
