# Shared by ./play, ./test and .ci/run, which source it from the project's root.

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt by hand." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures the preset's folder if that is needed, then builds in it.
build() {
    local preset=$1 folder=build
    shift
    [[ $preset == release ]] || folder=build-$preset
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
    cmake --build "$folder" --target "${@:-all}"
}
