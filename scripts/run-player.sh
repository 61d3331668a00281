#!/usr/bin/env bash
# The shell's main job: builds everything, packs the sample gameplay module into a content
# server tree and a matching package, serves it on the loopback address, and runs the player,
# which starts the game through the whole start-up chain (app information, asset catalog,
# metadata, module download, verification, unpacking, loading, "Launch").
# Run it again to see the start with nothing to update (the persistent folder is kept in
# run/persistent; delete run/ for a fresh install). Extra arguments go to the player.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHELL_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)"
bin=build/release/host
run=run
mkdir -p "$run/keys" "$run/bundles" "$run/content/server" "$run/persistent"

# The signing key stays outside the package and the server tree.
[ -f "$run/keys/module.key" ] || "$bin/packer" keygen --private-key "$run/keys/module.key" --public-key "$run/keys/module.pub"

# A small preload group, so the asset step has something to download.
for name in ui_common.bundle hero_atlas.bundle sounds.bundle; do
  [ -f "$run/bundles/$name" ] || head -c 200000 /dev/urandom > "$run/bundles/$name"
done

# Serve the tree on a free loopback port; the port goes into the package's "AppHost".
server_log="$run/content_server.log"
"$bin/content_server" --root "$run/content/server" --port 0 > "$server_log" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true' EXIT
port=""
for _ in $(seq 1 100); do
  port=$(sed -n 's|^serving .* on http://127\.0\.0\.1:\([0-9]*\)/$|\1|p' "$server_log" | head -n 1)
  [ -n "$port" ] && break
  sleep 0.05
done
[ -n "$port" ] || { echo "the content server did not start:"; cat "$server_log"; exit 1; }

"$bin/packer" pack --module "$bin/libsample_module.so" --key "$run/keys/module.key" --out "$run/content" \
  --host "127.0.0.1:$port" --version 1.0.3 --bundle-version 1 --meta-version 1 --logic-version 2 \
  --bundle "$run/bundles/ui_common.bundle" --bundle "$run/bundles/hero_atlas.bundle" --bundle "$run/bundles/sounds.bundle"

echo "== content server on 127.0.0.1:$port; starting the player"
"$bin/player" --package "$run/content/package" --persistent "$run/persistent" "$@"
echo "== requests the content server answered:"
cat "$server_log"
