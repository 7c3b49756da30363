#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the demo need,
# and generates the Brazilian locale that the tests also run under.
# Idempotent: when everything is already there it prints nothing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libqt6sql6 libgl-dev
  libpq-dev postgresql postgresql-15 postgresql-contrib postgresql-15-orafce
  libxlsxwriter-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  socat fonts-dejavu-core fonts-liberation2 poppler-utils locales tzdata unzip
)

# The tests run under C.UTF-8 and under the workstations' pt_BR.UTF-8.
test_locale=pt_BR.UTF-8

has_locale() {
  locale -a 2>/dev/null | grep -qix "$(printf '%s' "$1" | sed 's/UTF-8$/utf8/')"
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && has_locale "$test_locale" && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# Another install (an unattended upgrade, a second checkout) may hold the
# package manager's locks: wait for them, up to ten minutes, instead of
# failing. apt waits for the dpkg lock itself; for the package lists' lock it
# does not, so a run that found it taken is tried again.
lock_wait=600
apt_get() {
  local waited=0 log
  log=$(mktemp)
  until "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@" 2>"$log"; do
    if ! grep -qE 'Could not get lock|Unable to lock' "$log" || [ "$waited" -ge "$lock_wait" ]; then
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
    [ "$waited" -eq 0 ] && echo "Waiting for the package manager's lock..." >&2
    sleep 5
    waited=$((waited + 5))
  done
  cat "$log" >&2
  rm -f "$log"
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if ! has_locale "$test_locale"; then
  echo "Generating locale: $test_locale"
  # Enabled in locale.gen too, so that a later locale-gen keeps it.
  if grep -qE "^# *$test_locale UTF-8" /etc/locale.gen; then
    "${sudo_cmd[@]}" sed -i -E "s/^# *($test_locale UTF-8)/\1/" /etc/locale.gen
  elif ! grep -qE "^$test_locale UTF-8" /etc/locale.gen; then
    echo "$test_locale UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
