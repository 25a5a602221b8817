# What ./play and ./check share. Sourced from the root of the checkout.

install_packages() {
    local wanted missing=() package root=()
    read -ra wanted <<<"$(grep -v '^#' tools/packages.txt | tr '\n' ' ')"
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. The build needs the equivalents of: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}" >&2
    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        # A Debian installed with a root password has no sudo: su asks for that password, once for both steps.
        echo "There is no sudo here, so su asks for root's password." >&2
        su root -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
            --no-install-recommends ${missing[*]}" >&2
        return
    fi
    ((EUID == 0)) || root=(sudo)
    "${root[@]}" apt-get update -qq >&2
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

jobs=${JOBS:-$(nproc)}

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    install_packages
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
    cmake --build "build/$preset" -j "$jobs" --target "$@" >&2
}
