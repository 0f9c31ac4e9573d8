# What ./play, ./check and ./bench share. They source it from the project's root.

# install_packages GROUP…: installs what is missing of those groups of scripts/packages.txt.
install_packages() {
  local group package missing=() as_root=()
  for group in "$@"; do
    for package in $(sed -n "s/^$group //p" scripts/packages.txt); do
      [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  echo "Installing${as_root[*]:+ through sudo}: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() {
  [ -e "build/$1/build.ninja" ] || cmake --preset "$1" --log-level=WARNING
}

# build PRESET [TARGET…]
build() {
  configure "$1"
  ninja -C "build/$1" -j"${JOBS:-$(nproc)}" "${@:2}"
}
