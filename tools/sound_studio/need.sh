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

# Sets studio_python to an interpreter that sees Debian's python3-* packages and those of requirements.txt, which it
# installs into a folder of its own in the user's cache, again whenever the list changes.
need_studio_python() {
    local folder=${XDG_CACHE_HOME:-$HOME/.cache}/bluvo-post/studio-python
    local list
    list=$(dirname "${BASH_SOURCE[0]}")/requirements.txt
    if ! cmp -s "$list" "$folder/requirements.txt"; then
        rm -rf "$folder"
        /usr/bin/python3 -m venv --system-site-packages "$folder"
        "$folder/bin/pip" install --quiet --no-deps --requirement "$list"
        cp "$list" "$folder/requirements.txt"
    fi
    studio_python=$folder/bin/python
}
