# shellcheck shell=bash disable=SC2154 # scratch and data come from lib.sh, sourced first
# Helpers for the program on the test desktop's Wayland compositor (with-test-desktop --wayland),
# after lib.sh: the windows weston shows, and the real xdg-desktop-portal with our test backend.
# Sourced with the argument xwayland, the program runs on weston's Xwayland instead of natively.

[ -n "${WAYLAND_DISPLAY:-}" ] ||
  { echo "SKIP: no Wayland compositor (run inside scripts/with-test-desktop --wayland)"; exit 77; }
if [ "${1:-}" = xwayland ]; then
  # The program as an X11 client of weston's Xwayland, as on a Wayland desktop without Qt's
  # Wayland platform.
  [ -n "${PARLOTINE_TEST_XWAYLAND:-}" ] || { echo "SKIP: no Xwayland"; exit 77; }
  export QT_QPA_PLATFORM=xcb DISPLAY=$PARLOTINE_TEST_XWAYLAND
else
  export QT_QPA_PLATFORM=wayland
fi
# Qt's Wayland client keeps some of its allocations for the life of the process, some of them
# from a library it loads and unloads; with whole stacks the suppressions of scripts/lsan.supp
# can tell them.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

# Whether weston shows a top-level window titled exactly $1 (its scene graph, weston --debug), a
# Wayland one or one of Xwayland.
wayland_window_shown() {
  timeout 5 weston-debug scene-graph 2>/dev/null | grep -qE "top-level window '$1'(,| of )"
}

# shellcheck source=lib_portal.sh
. "$(dirname "${BASH_SOURCE[0]}")/lib_portal.sh"


# With the program running and the test portal in use: the program asks for the shortcut with F5
# as its trigger and tells no key problem; one activation starts a recording, a second stores it
# as a quick memo, without a prompt.
expect_portal_quick_memo() {
  wait_for 'grep -qx "BIND toggle-recording F5" "$portal_log"' 20 ||
    { cat "$portal_log" >&2; fail "the portal was not asked for the shortcut with F5 as its trigger"; }
  sleep 1
  ! wayland_window_shown "Information" || fail "a key problem was told although the portal works"
  [ "$(portal_activate toggle-recording)" = 1 ] || fail "no session of the program bound the shortcut"
  wait_for 'recording_has_samples' 10 || fail "an activation started no recording"
  sleep 1
  portal_activate toggle-recording >/dev/null
  wait_for '[ "$(index_line 1)" = "untitled quickMemo" ]' 10 ||
    fail "the second activation stored no \"untitled quickMemo\""
}
