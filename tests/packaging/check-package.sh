#!/usr/bin/env bash
# Builds the Debian package from a finished build and checks it as a desktop would see it: the
# control fields, the exact file list, the desktop entry, metainfo, file type and man page with
# their own validators, and the installed program itself, started once on a data file.
# Usage: check-package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)

for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate update-desktop-database \
    appstreamcli update-mime-database groff readelf; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

# The package ------------------------------------------------------------------------------
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack" >&2
    exit 1
fi
debs=("$work"/out/*.deb)
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
[[ "$(dpkg-deb -f "$deb" Package)" == dendra-calendar ]] || fail "package name"
[[ "$(basename "$deb")" == "dendra-calendar_${version}_$(dpkg --print-architecture).deb" ]] \
    || fail "file name $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
# Found by dpkg-shlibdeps from the program's libraries, with their minimum versions.
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libical3; do
    [[ ", $depends" == *", $lib (>= "* ]] || fail "Depends lacks $lib: $depends"
done
pass "control: $(dpkg-deb -f "$deb" Package) $version, Depends: $depends"

expected_files="./usr/bin/dendra
./usr/bin/dendra-calendar
./usr/lib/dendra-calendar/exchange-commands.so
./usr/lib/dendra-calendar/exchange.so
./usr/lib/dendra-calendar/notify-command.so
./usr/lib/dendra-calendar/printing.so
./usr/share/applications/org.example.dendra.calendar.desktop
./usr/share/icons/hicolor/128x128/apps/dendra-calendar.png
./usr/share/icons/hicolor/16x16/apps/dendra-calendar.png
./usr/share/icons/hicolor/22x22/apps/dendra-calendar.png
./usr/share/icons/hicolor/24x24/apps/dendra-calendar.png
./usr/share/icons/hicolor/256x256/apps/dendra-calendar.png
./usr/share/icons/hicolor/32x32/apps/dendra-calendar.png
./usr/share/icons/hicolor/48x48/apps/dendra-calendar.png
./usr/share/icons/hicolor/64x64/apps/dendra-calendar.png
./usr/share/icons/hicolor/scalable/apps/dendra-calendar.svg
./usr/share/bash-completion/completions/dendra
./usr/share/man/man1/dendra-calendar.1.gz
./usr/share/man/man1/dendra.1.gz
./usr/share/metainfo/org.example.dendra.calendar.metainfo.xml
./usr/share/mime/packages/dendra-calendar.xml"
files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | LC_ALL=C sort)
if [[ "$files" == "$(LC_ALL=C sort <<<"$expected_files")" ]]; then
    pass "the package holds exactly the expected files"
else
    fail "file list differs:"$'\n'"$(diff <(LC_ALL=C sort <<<"$expected_files") <(echo "$files"))"
fi
owners=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv | awk '{print $2}' | sort -u)
[[ "$owners" == root/root ]] || fail "files not owned by root: $owners"

# apt accepts the file as a package whose dependencies it can meet.
if command -v apt-get >/dev/null; then
    if apt-get -s -o Debug::NoLocking=1 install "$deb" >"$work/apt.log" 2>&1 \
        && grep -q "^Inst dendra-calendar " "$work/apt.log"; then
        pass "apt-get would install it"
    else
        fail "apt-get -s install: $(cat "$work/apt.log")"
    fi
fi

root=$work/root
dpkg -x "$deb" "$root"
share=$root/usr/share

# Desktop integration ----------------------------------------------------------------------
desktop=$share/applications/org.example.dendra.calendar.desktop
if out=$(desktop-file-validate "$desktop" 2>&1) && [[ -z "$out" ]]; then
    pass "desktop-file-validate"
else
    fail "desktop-file-validate: $out"
fi
grep -qx 'Exec=dendra-calendar %f' "$desktop" || fail "Exec line"
grep -qx 'Categories=Office;Calendar;' "$desktop" || fail "Categories line"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ -f $share/icons/hicolor/48x48/apps/$icon.png && -f $share/icons/hicolor/scalable/apps/$icon.svg ]] \
    || fail "the entry's icon $icon is not in the hicolor theme"

metainfo=$share/metainfo/org.example.dendra.calendar.metainfo.xml
# The screenshot and home page cannot be fetched offline; --no-net checks all but that.
if out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1); then
    pass "appstreamcli validate --no-net"
else
    fail "appstreamcli validate: $out"
fi
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[[ -f $share/applications/$launchable ]] || fail "metainfo launches $launchable, which is missing"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[[ "$newest" == "$version" ]] || fail "metainfo's newest release $newest is not $version"

# The data file type, compiled as the system would, and its link to the program.
cp -r "$share/mime" "$work/mime"
if out=$(XDG_DATA_HOME="$work" update-mime-database "$work/mime" 2>&1) && [[ -z "$out" ]]; then
    grep -qx 'application/x-dendra-calendar' "$work/mime/types" \
        || fail "the type is not among the compiled types"
    grep -qx '50:application/x-dendra-calendar:\*.cal' "$work/mime/globs2" \
        || fail "no *.cal glob: $(grep dendra "$work/mime/globs2" || true)"
    ! grep -qa x-dendra-calendar "$work/mime/magic" || fail "the type has magic rules"
    pass "update-mime-database: *.cal is application/x-dendra-calendar"
else
    fail "update-mime-database: $out"
fi
cp -r "$share/applications" "$work/applications"
update-desktop-database "$work/applications"
grep -qx 'application/x-dendra-calendar=org.example.dendra.calendar.desktop;' \
    "$work/applications/mimeinfo.cache" || fail "the program does not open the data file type"
pass "opening a .cal file starts the program"

# The man page renders without a warning and has its sections.
man=$share/man/man1/dendra-calendar.1.gz
if out=$(zcat "$man" | groff -man -Tutf8 -ww -z 2>&1) && [[ -z "$out" ]]; then
    text=$(zcat "$man" | groff -man -Tutf8 -P-c 2>/dev/null | sed 's/.\x08//g')
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "DATA FILE" KEYS FILES BACKUP; do
        grep -qx "$section" <<<"$text" || fail "man page lacks $section"
    done
    zcat "$man" | grep -q "^\.TH DENDRA-CALENDAR 1 [^ ]* \"Dendra Calendar $version\"" \
        || fail "the man page is not that of version $version"
    pass "man page"
else
    fail "groff: $out"
fi

# dendra's man page renders without a warning and names every command and its exit status.
if out=$(zcat "$share/man/man1/dendra.1.gz" | groff -man -Tutf8 -ww -z 2>&1) && [[ -z "$out" ]]; then
    text=$(zcat "$share/man/man1/dendra.1.gz" | groff -man -Tutf8 -P-c 2>/dev/null | sed 's/.\x08//g')
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS COMMANDS DATES "EXIT STATUS" FILES; do
        grep -qx "$section" <<<"$text" || fail "dendra's man page lacks $section"
    done
    for command in show add todo find upcoming export import stats sync tags encrypt decrypt; do
        grep -q "^       $command" <<<"$text" || fail "dendra's man page lacks $command"
    done
    pass "dendra's man page"
else
    fail "groff on dendra.1: $out"
fi
bash -n "$share/bash-completion/completions/dendra" || fail "the bash completion does not parse"

# The installed dendra: no display, no GUI library, the program's default data file.
dendra=$root/usr/bin/dendra
if readelf -d "$dendra" | grep -E 'NEEDED.*libQt6(Gui|Widgets)'; then
    fail "dendra links a GUI library"
fi
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$work/data" \
    "$dendra" add "From the package") || fail "dendra add failed"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$work/data" \
    "$dendra" show today)
[[ "$out" == "From the package" ]] || fail "dendra show printed '$out'"
pass "dendra without a display"

# The installed program --------------------------------------------------------------------
program=$root/usr/bin/dendra-calendar
if readelf -d "$program" | grep -Eq 'RPATH|RUNPATH'; then
    fail "the program carries a library path: $(readelf -d "$program" | grep -E 'RPATH|RUNPATH')"
fi
[[ -z "$(readelf -S "$program" | grep -F .debug_info)" ]] || fail "the program is not stripped"
# Printing and exchange are loaded from beside the program on first use, as in the build tree.
bash "$(dirname "$0")/../modules/check-startup-links.sh" "$program" \
    "$root/usr/lib/dendra-calendar/printing.so" "$root/usr/lib/dendra-calendar/exchange.so" \
    >/dev/null || fail "the installed program's start-up links what its modules should bring"

# --help and --version need no display.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version)
[[ "$out" == "Dendra Calendar $version" ]] || fail "--version printed '$out'"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$work/data" \
    "$program" --help)
[[ "$out" == "Usage: dendra-calendar [DATA FILE]"* ]] || fail "--help printed '$out'"
grep -qxF "  $work/data/dendra-calendar/DendraCal2.cal" <<<"$out" \
    || fail "--help does not name the default data file"
pass "--version and --help"

# One start of the window, offscreen, on a data file whose path has a blank. The program saves
# a picture of its window once it is up and ends without the closing question.
mkdir -p "$work/My Notes"
datafile="$work/My Notes/diary.cal"
printf '7500\r\n3000\r\n9000\r\n4500\r\nBuy milk\r\n<b>>\r\nSep 22, 2002\r\nLunch!!!\r\n' >"$datafile"
cp "$datafile" "$work/before.cal"
if QT_QPA_PLATFORM=offscreen DENDRA_CALENDAR_TODAY=2002-09-22 XDG_RUNTIME_DIR="$work" \
    DENDRA_CALENDAR_GRAB_AND_QUIT="$work/window.png" \
    timeout 60 "$program" "$datafile" >"$work/run.log" 2>&1; then
    cmp -s "$datafile" "$work/before.cal" || fail "the start changed the data file"
    # The PNG's width and height, big-endian, at bytes 16 to 23.
    read -r w h < <(od -An -tu1 -j16 -N8 "$work/window.png" \
        | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    # The file's outer size 9000 x 4500 twips is 600 x 300 pixels at 96 DPI; the window's
    # inner picture is smaller by its frame. Without the file's geometry the client area would
    # be 458 pixels wide (6870 twips), so this size shows that the geometry lines were applied.
    if ((w > 580 && w <= 600 && h > 260 && h <= 300)); then
        pass "the installed program showed its window (${w}x${h}) sized from the data file"
    else
        fail "window picture is ${w}x${h}, not the data file's 600x300 less the frame"
    fi
else
    fail "the installed program did not start and end cleanly: $(cat "$work/run.log")"
fi

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all package checks passed"
