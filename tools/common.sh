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
    local install="DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends ${missing[*]}"
    # dpkg reports every package that it unpacks and sets up, whatever apt is told: keep all of it for a failure.
    local quiet="out=\$( (apt-get update -qq && $install) 2>&1) || { printf '%s\\n' \"\$out\" >&2; exit 1; }"
    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        # A Debian installed with a root password has no sudo: su asks for that password, once for both steps. Its
        # prompt is on standard error, so only what runs as root is kept back.
        echo "There is no sudo here, so su asks for root's password." >&2
        su root -c "$quiet"
        return
    fi
    ((EUID == 0)) || root=(sudo)
    "${root[@]}" sh -c "$quiet"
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
