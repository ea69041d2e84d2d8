# shellcheck shell=bash
# A clean Debian 12 root with apt and nothing else, made from this machine's own Debian archives
# with mmdebstrap, and a way to run commands in it. Sourced by scripts that need one; they run as
# root.

# Makes the root's tarball at $1 once; later calls keep it (delete it to start from a fresh one).
make_debian_root_tarball() {
  local tarball=$1 sources
  [ -f "$tarball" ] && return 0
  sources=$(apt-get indextargets --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' \
    'Origin: Debian' 'Identifier: Packages' |
    awk '$1 == "deb" && $3 ~ /^bookworm(-updates|-security)?$/ && $4 == "main"' | sort -u)
  if [ -z "$sources" ]; then
    echo "no Debian 12 (bookworm) archive in this machine's apt sources" >&2
    return 1
  fi
  mkdir -p "$(dirname "$tarball")"
  echo "$sources" | mmdebstrap --variant=apt --format=tar --quiet bookworm "$tarball.part" - &&
    mv "$tarball.part" "$tarball"
}

# Unpacks the tarball $1 into the new folder $2, ready for run_in_debian_root.
unpack_debian_root() {
  mkdir -p "$2"
  tar -x -C "$2" -f "$1"
  cp /etc/resolv.conf "$2/etc/resolv.conf" 2>/dev/null || true
}

# Runs a command as root in the root at $1, with a clean environment (LANG and the names in
# $debian_root_pass_env passed on), in mount and process namespaces of its own: its /proc, /dev
# and /dev/shm go with it, and nothing stays mounted on the machine. /tmp is the machine's: the
# root shares its network, where X servers' abstract sockets live, so their lock files in /tmp
# must be seen too, or a display server in the root takes a display number already in use.
debian_root_pass_env=()
run_in_debian_root() {
  local dir=$1 name
  shift
  local env_args=(PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8
    DEBIAN_FRONTEND=noninteractive)
  for name in "${debian_root_pass_env[@]}"; do
    [ -z "${!name+x}" ] || env_args+=("$name=${!name}")
  done
  env -i "${env_args[@]}" unshare --mount --pid --fork sh -c '
    dir=$1; shift
    mount -t proc proc "$dir/proc" &&
    mount --rbind /dev "$dir/dev" &&
    mount -t tmpfs -o mode=1777 tmpfs "$dir/dev/shm" &&
    mount --bind /tmp "$dir/tmp" &&
    exec chroot "$dir" "$@"' sh "$dir" "$@"
}
