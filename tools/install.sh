#!/usr/bin/env bash
# Installs Zelvane from the folder this script ships in, beside the programs
# zelvane and kestrava, the help/ folder, zelvane.desktop, the AppStream
# metadata, icons/ and man/.
#
#   install.sh [--prefix DIR] [TAG]          install
#   install.sh [--prefix DIR] --uninstall    remove what install.sh put there
#
# DIR defaults to ~/.local, or to /usr/local when run as root. TAG is the
# platform tag the launcher zelvsetup passes; it means nothing on Linux and is
# accepted and ignored. Every file and folder an install creates is listed in
# DIR/share/zelvane/installed-files, and --uninstall removes exactly those.
set -euo pipefail

readonly here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
readonly manifest_path="share/zelvane/installed-files"
readonly metainfo="example.orvelle.Zelvane.metainfo.xml"

usage() {
    echo "usage: $0 [--prefix DIR] [--uninstall] [TAG]" >&2
    exit 2
}

fail() {
    echo "install.sh: $*" >&2
    exit 1
}

prefix=""
uninstall=false
tag_given=false
while (($# > 0)); do
    case "$1" in
        --prefix) (($# >= 2)) || usage; prefix=$2; shift 2 ;;
        --prefix=*) prefix=${1#--prefix=}; shift ;;
        --uninstall) uninstall=true; shift ;;
        -*) usage ;;
        *) ! $tag_given || usage; tag_given=true; shift ;;
    esac
done
if [[ -z $prefix ]]; then
    if [[ $(id -u) -eq 0 ]]; then prefix=/usr/local; else prefix="$HOME/.local"; fi
fi
prefix=$(realpath -m -- "$prefix")
readonly prefix manifest="$prefix/$manifest_path"

# Desktops keep caches of desktop entries and icons; one that exists must learn
# of the change, one that does not exist is not created.
refresh_caches() {
    local applications="$prefix/share/applications" theme="$prefix/share/icons/hicolor"
    if [[ -f $applications/mimeinfo.cache ]] && command -v update-desktop-database >/dev/null; then
        update-desktop-database -q "$applications" || true
    fi
    if [[ -f $theme/icon-theme.cache ]] && command -v gtk-update-icon-cache >/dev/null; then
        gtk-update-icon-cache -q -t "$theme" || true
    fi
}

# Removes the files of the manifest, the manifest, and then the folders it
# lists (the prefix too when an install made it), deepest first, where they
# are empty.
remove_installed() {
    local kind path folders=()
    while IFS=' ' read -r kind path; do
        case "$kind" in
            file) rm -f -- "$prefix/$path" ;;
            folder)
                if [[ $path == . ]]; then folders=("$prefix" "${folders[@]}")
                else folders=("$prefix/$path" "${folders[@]}"); fi ;;
        esac
    done <"$manifest"
    rm -f -- "$manifest"
    local folder
    for folder in "${folders[@]}"; do
        rmdir -- "$folder" 2>/dev/null || true
    done
}

# Paths are kept relative to the prefix; the prefix itself, when an install
# made it, is "."; folders above it are not recorded.
entries=()
record() {
    if [[ $2 == "$prefix" ]]; then entries+=("$1 .")
    elif [[ $2 == "$prefix"/* ]]; then entries+=("$1 ${2#"$prefix"/}"); fi
}
write_manifest() { ((${#entries[@]} == 0)) || printf '%s\n' "${entries[@]}" >"$manifest"; }

# Creates FOLDER and its missing parents, recording each one created.
make_folder() {
    local folder=$1 missing=()
    while [[ ! -d $folder ]]; do
        missing=("$folder" "${missing[@]}")
        folder=$(dirname -- "$folder")
    done
    for folder in "${missing[@]}"; do
        mkdir -- "$folder"
        record folder "$folder"
    done
}

# put SOURCE TARGET MODE
put() {
    make_folder "$(dirname -- "$2")"
    install -m "$3" -- "$1" "$2"
    record file "$2"
}

# put_tree SOURCE_FOLDER TARGET_FOLDER: every file below, as it lies.
put_tree() {
    local file
    while IFS= read -r -d '' file; do
        put "$file" "$2/${file#"$1"/}" 644
    done < <(find "$1" -type f -print0 | sort -z)
}

install_all() {
    local required
    for required in zelvane kestrava help/index.html zelvane.desktop "$metainfo" icons man; do
        [[ -e $here/$required ]] || fail "$here has no $required: run the install.sh that lies beside the built programs"
    done
    [[ -e $manifest ]] && remove_installed
    make_folder "$(dirname -- "$manifest")"
    trap write_manifest EXIT
    put "$here/zelvane" "$prefix/bin/zelvane" 755
    put "$here/kestrava" "$prefix/bin/kestrava" 755
    put_tree "$here/help" "$prefix/share/zelvane/help"
    put "$here/zelvane.desktop" "$prefix/share/applications/zelvane.desktop" 644
    put "$here/$metainfo" "$prefix/share/metainfo/$metainfo" 644
    put_tree "$here/icons" "$prefix/share/icons"
    put_tree "$here/man" "$prefix/share/man"
    refresh_caches
    echo "Zelvane is installed: $prefix/bin/zelvane"
}

uninstall_all() {
    [[ -f $manifest ]] || fail "no Zelvane installed by install.sh in $prefix"
    remove_installed
    refresh_caches
    echo "Zelvane is removed from $prefix"
}

if $uninstall; then uninstall_all; else install_all; fi
