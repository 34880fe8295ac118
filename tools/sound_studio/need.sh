# Installs the Debian packages named as arguments that are missing. Sourced by the studio's commands.
need() {
    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local apt=(apt-get -o DPkg::Lock::Timeout=300)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# What reading, measuring and writing sound takes.
sound_packages=(python3 python3-numpy python3-scipy python3-mido sox vorbis-tools)
