# Shared by ./run, ./test and the other scripts: installs what is missing and builds a preset. Source it.
# Everything it says goes to standard error, which leaves standard output to the program.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(
    ccache cmake g++ lld mold ninja-build pkg-config
    fonts-dejavu-core fonts-inter
    libboost-dev libboost-thread-dev libcairo2-dev libcurl4-openssl-dev libexpat1-dev libicu-dev libjpeg-dev
    libjavascriptcoregtk-4.1-dev libgl1-mesa-dri libwpebackend-fdo-1.0-dev libwpewebkit-1.1-dev libwayland-dev
    libpango1.0-dev libpng-dev libsdl2-dev libx11-dev libxext-dev nlohmann-json3-dev zlib1g-dev
)
test_packages=(libgmock-dev libgtest-dev libssl-dev openbox poppler-utils x11-utils xauth xdotool xvfb)

say() { printf '==> %s\n' "$*" >&2; }

install_missing() {
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [[ ! -f $root/build/$preset/build.ninja ]]; then
        say "Configuring build/$preset"
        cmake -S "$root" --preset "$preset" --log-level WARNING >&2
    fi
    say "Building build/$preset"
    cmake --build "$root/build/$preset" --target "${@:-all}" >&2
}
