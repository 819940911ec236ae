#!/usr/bin/env bash
# Runs a command against a real CUPS scheduler that this script starts and stops itself.
#
#   cups_harness.sh COMMAND [ARGS...]
#
# The scheduler is private to the run: its configuration, spool, logs and socket live in a
# temporary folder, so it neither needs nor disturbs a system scheduler, and parallel runs
# do not meet. Its cups-files.conf allows file: devices (FileDevice Yes); the queues
# "ZeltoPDF" (the default) and "ZeltoPDF2" each write every job through the Generic PDF
# driver into one file. COMMAND runs with CUPS_SERVER pointing at the private socket and
#   ZELTO_CUPS_QUEUE, ZELTO_CUPS_QUEUE2    the queues' names
#   ZELTO_CUPS_OUTPUT, ZELTO_CUPS_OUTPUT2  the PDF files they write (each job overwrites)
#   ZELTO_CUPS_DIR                         the scheduler's folder (logs under log/)
# Exit status: COMMAND's, or 77 (skipped) when this machine cannot run a scheduler (not
# root, CUPS or the Generic PDF driver missing), or 1 when the scheduler does not come up.
set -uo pipefail

# The administration tools (cupsd, lpadmin, cupsreject) live in sbin.
export PATH="$PATH:/usr/sbin:/sbin"
readonly QUEUE=ZeltoPDF QUEUE2=ZeltoPDF2
readonly PPD=lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd
readonly PPD_FILE=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
CUPSD=$(command -v cupsd)
LPADMIN=$(command -v lpadmin)

skip() { echo "cups_harness: skipped: $*" >&2; exit 77; }

[ $# -ge 1 ] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 64; }
[ "$(id -u)" -eq 0 ] || skip "the scheduler needs root (it runs its filters as user lp)"
[ -n "$CUPSD" ] || skip "cupsd not found (package cups-daemon)"
[ -n "$LPADMIN" ] || skip "lpadmin not found (package cups-client)"
command -v cupsreject >/dev/null || skip "cupsreject not found (package cups-client)"
command -v lpstat >/dev/null || skip "lpstat not found (package cups-client)"
[ -r "$PPD_FILE" ] || skip "Generic PDF driver not found (package cups-filters)"
[ -x /usr/lib/cups/filter/pdftopdf ] || skip "pdftopdf not found (package cups-filters)"

# Under /tmp: the cupsd AppArmor profile lets the scheduler use files there.
DIR=$(mktemp -d /tmp/zelto-cups.XXXXXX) || exit 1
CUPSD_PID=""

stop() {
  if [ -n "$CUPSD_PID" ] && kill -0 "$CUPSD_PID" 2>/dev/null; then
    kill -TERM "$CUPSD_PID" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$CUPSD_PID" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$CUPSD_PID" 2>/dev/null
    wait "$CUPSD_PID" 2>/dev/null
  fi
  if [ -n "${ZELTO_CUPS_KEEP:-}" ]; then
    echo "cups_harness: kept $DIR" >&2
  else
    rm -rf "$DIR"
  fi
}
trap stop EXIT
trap 'exit 130' INT TERM

# The filters run as lp: they must reach the spool and write their temporary files.
chmod 755 "$DIR"
mkdir -p "$DIR"/{spool,cache,state,log,ppd,out}
install -d -m 1777 "$DIR/tmp"

cat >"$DIR/cupsd.conf" <<CONF
Listen $DIR/cups.sock
LogLevel ${ZELTO_CUPS_LOGLEVEL:-info}
Browsing No
WebInterface No
DefaultAuthType None
ErrorPolicy abort-job
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

cat >"$DIR/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $DIR
RequestRoot $DIR/spool
CacheDir $DIR/cache
StateDir $DIR/state
TempDir $DIR/tmp
AccessLog $DIR/log/access_log
ErrorLog $DIR/log/error_log
PageLog $DIR/log/page_log
Printcap $DIR/printcap
SystemGroup root
CONF

export CUPS_SERVER=$DIR/cups.sock
"$CUPSD" -f -c "$DIR/cupsd.conf" -s "$DIR/cups-files.conf" </dev/null >"$DIR/log/cupsd.out" 2>&1 &
CUPSD_PID=$!

up=""
for _ in $(seq 150); do  # at most 15 s
  kill -0 "$CUPSD_PID" 2>/dev/null || break
  if [ -S "$CUPS_SERVER" ] && timeout 5 lpstat -r >/dev/null 2>&1; then up=1; break; fi
  sleep 0.1
done
if [ -z "$up" ]; then
  echo "cups_harness: the scheduler did not start; its log:" >&2
  cat "$DIR/log/cupsd.out" "$DIR/log/error_log" >&2 2>/dev/null
  exit 1
fi

if ! timeout 60 "$LPADMIN" -p "$QUEUE" -E -v "file:$DIR/out/job.pdf" -m "$PPD" \
     || ! timeout 60 "$LPADMIN" -p "$QUEUE2" -E -v "file:$DIR/out/job2.pdf" -m "$PPD" \
     || ! timeout 30 "$LPADMIN" -d "$QUEUE"; then
  echo "cups_harness: could not add the queues; the scheduler's log:" >&2
  cat "$DIR/log/error_log" >&2 2>/dev/null
  exit 1
fi

export ZELTO_CUPS_QUEUE=$QUEUE ZELTO_CUPS_OUTPUT=$DIR/out/job.pdf \
       ZELTO_CUPS_QUEUE2=$QUEUE2 ZELTO_CUPS_OUTPUT2=$DIR/out/job2.pdf ZELTO_CUPS_DIR=$DIR
"$@"
status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
  echo "cups_harness: the end of the scheduler's log:" >&2
  tail -n 40 "$DIR/log/error_log" >&2 2>/dev/null
fi
exit "$status"
