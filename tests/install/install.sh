#!/usr/bin/env bash
# Installs the build given as $1 into a scratch folder and checks what a desktop finds there:
# the program and the window program it goes on as, its manual page, a valid menu entry whose
# icon and program exist, the D-Bus service file that starts it, the icon at every size the theme
# lists it in, and a valid metainfo file that names the menu entry. Installed outside PATH, the
# entry names the program's path.
set -euo pipefail
build=${1:?usage: install.sh BUILD_DIR}
for tool in desktop-file-validate appstreamcli appstream-util mandoc identify; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)"; exit 1; }
done

scratch=$(mktemp -d /tmp/parlotine-install.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1 ||
  { cat "$scratch/install.log"; echo "FAIL: cmake --install failed"; exit 1; }
usr="$scratch/root/usr"
desktop="$usr/share/applications/io.github.parlotine.Parlotine.desktop"
service="$usr/share/dbus-1/services/io.github.parlotine.Parlotine.service"
metainfo="$usr/share/metainfo/io.github.parlotine.Parlotine.metainfo.xml"
icons="$usr/share/icons/hicolor"

[ -x "$usr/bin/parlotine" ] || fail "bin/parlotine is not installed"
# The window program the launcher goes on as: in the library folder, out of the users' way, and
# not a second way in.
window=$(find "$usr/lib" -path '*/parlotine/parlotine-window' -type f -perm -u+x)
[ -n "$window" ] || fail "no parlotine/parlotine-window in the library folder"
[ ! -e "$usr/bin/parlotine-window" ] || fail "parlotine-window is in bin/"
if [ -n "$window" ]; then
  status=0
  "$window" >"$scratch/window.out" 2>&1 || status=$?
  [ "$status" = 2 ] && grep -q "run parlotine" "$scratch/window.out" ||
    fail "parlotine-window started by hand: status $status, $(cat "$scratch/window.out")"
fi
for file in "$desktop" "$service" "$metainfo" "$icons/scalable/apps/parlotine.svg" \
  "$usr/share/doc/Parlotine/LICENSE" "$usr/share/man/man1/parlotine.1"; do
  [ -f "$file" ] || fail "${file#"$scratch/root"} is not installed"
done

# Nothing the program needs at run time may point back into the build or source tree.
if grep -rlI --exclude=LICENSE -e "$build" -e "$(cd "$(dirname "$0")/../.." && pwd)" "$usr/share" \
  >"$scratch/leaks"; then
  fail "installed files name the build or source tree: $(cat "$scratch/leaks")"
fi

# The menu entry: valid, in the Audio and Recorder categories, starting the installed program
# with the installed icon.
if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" >"$scratch/dfv" 2>&1 || true
  [ ! -s "$scratch/dfv" ] || fail "desktop-file-validate: $(cat "$scratch/dfv")"
  # A key of the main group, or of the group given as $2.
  key() { sed -n "/^\[${2:-Desktop Entry}\]\$/,/^\[/ s/^$1=//p" "$desktop"; }
  [ "$(key Name)" = Parlotine ] || fail "Name is \"$(key Name)\""
  [ "$(key GenericName)" = "Voice memo recorder" ] || fail "GenericName is \"$(key GenericName)\""
  [ -n "$(key Comment)" ] || fail "no Comment"
  for category in Audio Recorder; do
    [[ ";$(key Categories)" == *";$category;"* ]] || fail "Categories lack $category"
  done
  [ -x "$usr/bin/$(key Exec)" ] || fail "Exec=$(key Exec) is not an installed program"
  [ "$(key Icon)" = parlotine ] || fail "Icon is \"$(key Icon)\""
  # The actions docks and launchers offer; their names are the ones the D-Bus service answers to.
  [ "$(key Actions)" = "toggle-recording;memos;" ] || fail "Actions are \"$(key Actions)\""
  while IFS='|' read -r id name exec; do
    action="Desktop Action $id"
    [ "$(key Name "$action")" = "$name" ] ||
      fail "the action $id's Name is \"$(key Name "$action")\""
    [ "$(key Exec "$action")" = "$exec" ] ||
      fail "the action $id's Exec is \"$(key Exec "$action")\""
  done <<'ACTIONS'
toggle-recording|Start or stop a recording|parlotine --toggle-recording
memos|Show all memos|parlotine --memos
ACTIONS
  # Launchers start it over D-Bus, by the name the entry is called after.
  [ "$(key DBusActivatable)" = true ] || fail "the entry is not DBusActivatable"
fi
if [ -f "$service" ]; then
  [ "$(sed -n 's/^Name=//p' "$service")" = io.github.parlotine.Parlotine ] ||
    fail "the service file names $(sed -n 's/^Name=//p' "$service")"
  [ "$(sed -n 's/^Exec=//p' "$service")" = /usr/bin/parlotine ] ||
    fail "the service file starts $(sed -n 's/^Exec=//p' "$service")"
fi

# Into a home folder, whose bin is on PATH only from the next login: the entries name the program
# by its path, so that the menu shows it and the D-Bus service starts it at once.
home_prefix="$scratch/home dir/.local"
cmake --install "$build" --prefix "$home_prefix" >"$scratch/install-home.log" 2>&1 ||
  { cat "$scratch/install-home.log"; fail "cmake --install into a home folder failed"; }
home_desktop="$home_prefix/share/applications/io.github.parlotine.Parlotine.desktop"
[ "$(sed -n '/^\[Desktop Entry\]/,/^\[/ s/^Exec=//p' "$home_desktop")" = "\"$home_prefix/bin/parlotine\"" ] ||
  fail "installed in a home folder, the entry's Exec is: $(grep '^Exec=' "$home_desktop")"
for option in --toggle-recording --memos; do
  grep -qx "Exec=\"$home_prefix/bin/parlotine\" $option" "$home_desktop" ||
    fail "installed in a home folder, the $option action's Exec is: $(grep '^Exec=' "$home_desktop")"
done
desktop-file-validate "$home_desktop" >"$scratch/dfv-home" 2>&1 || true
[ ! -s "$scratch/dfv-home" ] || fail "desktop-file-validate, home folder: $(cat "$scratch/dfv-home")"
grep -qx "Exec=$home_prefix/bin/parlotine" \
  "$home_prefix/share/dbus-1/services/io.github.parlotine.Parlotine.service" ||
  fail "installed in a home folder, the service file does not start $home_prefix/bin/parlotine"

# The icon theme's fixed sizes hold PNGs of exactly that size; the scalable one is the cassette.
for side in 16 32 48 256; do
  png="$icons/${side}x${side}/apps/parlotine.png"
  if [ ! -f "$png" ]; then
    fail "hicolor/${side}x${side}/apps/parlotine.png is not installed"
    continue
  fi
  got=$(identify -format '%m %wx%h' "$png" 2>&1) || true
  [ "$got" = "PNG ${side}x${side}" ] || fail "${side}x${side} icon is \"$got\""
  # A picture, not an empty square: some pixels drawn, some left clear.
  opaque=$(convert "$png" -alpha extract -threshold 50% -format '%[fx:mean]' info: 2>&1) || true
  awk -v m="$opaque" 'BEGIN { exit !(m > 0.3 && m < 0.95) }' ||
    fail "${side}x${side} icon is not the cassette on a clear ground (opaque share $opaque)"
done
# A desktop looks only in the directories the hicolor theme lists, under every data directory
# (XDG_DATA_HOME, XDG_DATA_DIRS): each icon must sit in one of them.
theme=/usr/share/icons/hicolor/index.theme
if [ -f "$theme" ]; then
  listed=",$(sed -n 's/^Directories=//p' "$theme" | tr -d ' '),"
  for dir in $(cd "$icons" && find . -name 'parlotine.*' -printf '%h\n' | sed 's|^\./||'); do
    [[ "$listed" == *",$dir,"* ]] || fail "hicolor does not list $dir, so no desktop looks there"
  done
else
  echo "note: no $theme (hicolor-icon-theme), so the icon directories are not checked against it"
fi
# The manual page names the program and the version built.
man_page="$usr/share/man/man1/parlotine.1"
if [ -f "$man_page" ]; then
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
  grep -q "^\.TH PARLOTINE 1 .*\"Parlotine $version\"" "$man_page" ||
    fail "the manual page does not name Parlotine $version: $(grep '^\.TH' "$man_page")"
  mandoc -Tlint "$man_page" >"$scratch/mandoc" 2>&1 || fail "mandoc -Tlint: $(cat "$scratch/mandoc")"
fi
svg="$icons/scalable/apps/parlotine.svg"
[ ! -f "$svg" ] || grep -q '<svg' "$svg" || fail "the scalable icon is not an SVG picture"

# The metainfo: valid without the network, and naming the menu entry and the program above.
if [ -f "$metainfo" ]; then
  appstreamcli validate --pedantic --no-net "$metainfo" >"$scratch/asv" 2>&1 ||
    fail "appstreamcli validate: $(cat "$scratch/asv")"
  appstream-util validate "$metainfo" >"$scratch/auv" 2>&1 ||
    fail "appstream-util validate: $(cat "$scratch/auv")"
  grep -q '<launchable type="desktop-id">io.github.parlotine.Parlotine.desktop</launchable>' \
    "$metainfo" || fail "the metainfo does not name io.github.parlotine.Parlotine.desktop"
  grep -q '<binary>parlotine</binary>' "$metainfo" || fail "the metainfo does not name the program"
  # The whole tree as a software centre reads it: metainfo, menu entry and icon together.
  appstreamcli validate-tree --no-net "$usr" >"$scratch/avt" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$scratch/avt")"
fi

[ "$failures" = 0 ] || exit 1
echo "PASS"
