#!/usr/bin/env bash
# Installs the Debian package into a clean Debian 12 (a minimal debootstrap chroot, kept between
# runs), lets apt bring its dependencies from the archive, and starts it offscreen in an empty
# home until its first frame. Needs root and the network; for machines without containers.
# Usage: sudo tools/packaging/chroot-install.sh path/to/lunaroo_<version>_amd64.deb [chroot dir]
set -euo pipefail
deb=$(realpath "${1:?path to the .deb}")
root=${2:-/var/tmp/lunaroo-bookworm}
command -v debootstrap >/dev/null || apt-get install -y -q debootstrap >/dev/null
[[ -x $root/bin/bash ]] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
cp "$deb" "$root/tmp/lunaroo.deb"
mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT
chroot "$root" apt-get update -q
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/lunaroo.deb
chroot "$root" bash -c '
    rm -rf /tmp/home && mkdir -p /tmp/home && cd /tmp
    HOME=/tmp/home XDG_RUNTIME_DIR=/tmp QT_QPA_PLATFORM=offscreen \
        QT_LOGGING_RULES="lunaroo.startup.info=true" timeout 40 lunaroo >/tmp/lunaroo.log 2>&1 &
    for _ in $(seq 60); do grep -q "primo frame" /tmp/lunaroo.log && break; sleep 0.5; done
    cat /tmp/lunaroo.log
    grep -q "primo frame" /tmp/lunaroo.log'
echo "installed package painted its first frame in a clean Debian 12"
