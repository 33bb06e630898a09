# The steps that ./play and ./check share.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

step() {
    printf '==> %s\n' "$1"
}

fail() {
    printf '%s\n' "$1" >&2
    exit 1
}

is_debian() {
    grep -qsx 'ID=debian' /etc/os-release
}

# Installs those of packages.txt that are missing. On another system it only names them.
install_packages() {
    local wanted missing sudo=()
    mapfile -t wanted < <(grep -v -e '^#' -e '^$' "$root/packages.txt" | sort -u)
    if ! is_debian; then
        printf 'This is not Debian, so nothing is installed for you. The build needs the equivalents of:\n%s\n' \
            "${wanted[*]}" >&2
        return
    fi

    mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}") \
        <(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    ((${#missing[@]} > 0)) || return 0

    step "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "There is no sudo here. As root, run: apt-get install ${missing[*]}"
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET
build() {
    step "Building ($1)"
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" --log-level=WARNING
    cmake --build "$root/build/$1"
}

# The command that starts the optimised game; system properties, the launcher's class and its arguments follow it.
java_command=(java -Xss8m -XX:+UseSerialGC -XX:-UsePerfData -cp "$root/build/release/host.jar"
    "-Djava.library.path=$root/build/release" "-Dwren.assets=$root/build/content")
launcher=org.DozyWren.Launcher

# Java reads paths and arguments in the locale's encoding.
[[ $(locale charmap 2>/dev/null) == UTF-8 ]] || export LC_ALL=C.UTF-8
