#!/usr/bin/env bash
# Runs a test program with a printer: a private CUPS server of its own
# (its own folder, socket and queue, leaving any system CUPS alone) with one
# queue, Literak_Test, as the default printer. The queue's backend keeps each
# job in $LITERAK_TEST_CUPS_JOBS as job<id>.title, job<id>.copies and
# job<id>.data (the document as the program sent it).
#
# Usage: print_with_private_cups.sh PROGRAM [ARGUMENTS...]
# Exits 77 (a skipped test) when CUPS is not installed or not run as root.
set -euo pipefail

if ! command -v cupsd >/dev/null || ! command -v lpadmin >/dev/null; then
  echo "print_with_private_cups: cupsd and lpadmin are needed (cups-daemon, cups-client)" >&2
  exit 77
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "print_with_private_cups: the CUPS server must be started as root" >&2
  exit 77
fi

root=$(mktemp -d /tmp/literak-cups.XXXXXX)
cupsd_pid=
cleanup() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  rm -rf "$root"
}
trap cleanup EXIT

mkdir -p "$root"/{etc,spool,tmp,cache,state,bin/backend,jobs,log}
ln -s /usr/lib/cups/daemon "$root/bin/daemon"
cat > "$root/bin/backend/capture" <<'BACKEND'
#!/bin/sh
# CUPS backend: capture:FOLDER. Arguments: job user title copies options [file].
if [ $# -eq 0 ]; then echo 'direct capture "Unknown" "Job capture"'; exit 0; fi
folder=${DEVICE_URI#capture:}
cat "${6:--}" > "$folder/job$1.data.part"
printf '%s\n' "$4" > "$folder/job$1.copies"
printf '%s\n' "$3" > "$folder/job$1.title"
mv "$folder/job$1.data.part" "$folder/job$1.data"
BACKEND
chmod 0755 "$root/bin/backend/capture"

cat > "$root/etc/cupsd.conf" <<CONF
LogLevel warn
Listen $root/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$root/etc/cups-files.conf" <<CONF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/tmp
CacheDir $root/cache
StateDir $root/state
ServerBin $root/bin
DataDir /usr/share/cups
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
SystemGroup root
User lp
Group lp
CONF
# The backend runs as lp.
chmod -R go+rX "$root"
chmod 1777 "$root/jobs"

cupsd -f -c "$root/etc/cupsd.conf" -s "$root/etc/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER=$root/cups.sock
for _ in $(seq 100); do
  [ -S "$CUPS_SERVER" ] && break
  sleep 0.1
done
# A raw queue: the document reaches the backend as the program made it.
lpadmin -p Literak_Test -E -v "capture:$root/jobs" -m raw 2>/dev/null
lpadmin -d Literak_Test

export LITERAK_TEST_CUPS_JOBS=$root/jobs
status=0
"$@" || status=$?
if [ "$status" -ne 0 ] && [ -s "$root/log/error_log" ]; then
  echo "--- CUPS error log" >&2
  cat "$root/log/error_log" >&2
fi
exit "$status"
