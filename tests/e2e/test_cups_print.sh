#!/usr/bin/env bash
# The day printed through a real CUPS queue: a private cupsd whose configuration, spool and output
# all live in the test's folder (FileDevice Yes, a raw queue on a file: device), made the default
# printer through the environment the program gets. Print is pressed; the queue must hand over a
# one-page document with the day in it, and no fallback PDF may appear in the data folder. The queue
# uses the generic PDF printer of cups-filters, so what it writes is the PDF the printer would get.
source "$(dirname "$0")/lib.sh"

skip() { echo "SKIP: $* - the real printer path is not tested here"; exit 0; }
command -v cupsd >/dev/null || [ -x /usr/sbin/cupsd ] || skip "cupsd is not installed (Debian cups)"
CUPSD=$(command -v cupsd || echo /usr/sbin/cupsd)

CUPS=$WORK/cups
mkdir -p "$CUPS"/{etc,spool,tmp,cache,state,log,out}
# cupsd runs its filters as lp: they must reach the spool and write the output.
chmod 755 "$WORK" "$CUPS" && chmod 1777 "$CUPS"/{spool,tmp,out}
SOCKET=$CUPS/cups.sock
cat >"$CUPS/etc/cupsd.conf" <<CONF
Listen $SOCKET
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat >"$CUPS/etc/cups-files.conf" <<CONF
ServerRoot $CUPS/etc
RequestRoot $CUPS/spool
TempDir $CUPS/tmp
CacheDir $CUPS/cache
StateDir $CUPS/state
AccessLog $CUPS/log/access_log
ErrorLog $CUPS/log/error_log
PageLog $CUPS/log/page_log
FileDevice Yes
Sandboxing Relaxed
CONF

"$CUPSD" -f -c "$CUPS/etc/cupsd.conf" -s "$CUPS/etc/cups-files.conf" >"$CUPS/log/cupsd.out" 2>&1 &
CUPSD_PID=$!
trap 'stop_process "$CUPSD_PID"; cleanup' EXIT
export CUPS_SERVER=$SOCKET
cups_up() { kill -0 "$CUPSD_PID" 2>/dev/null && lpstat -r 2>/dev/null | grep -q 'is running'; }
if ! wait_until 10 cups_up; then
    sed 's/^/cupsd: /' "$CUPS/log/cupsd.out" "$CUPS/log/error_log" 2>/dev/null | tail -5
    skip "a private cupsd could not be started"
fi
OUT=$CUPS/out/day.prn
PPD=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
[ -f "$PPD" ] || skip "cups-filters' generic PDF printer is not installed"
lpadmin -p quillo-test -E -v "file://$OUT" -P "$PPD" >"$CUPS/log/lpadmin.out" 2>&1 ||
    { cat "$CUPS/log/lpadmin.out"; skip "the private cupsd refused a queue on a file: device"; }
# The program's default printer, given through its environment alone.
export PRINTER=quillo-test LPDEST=quillo-test

crlf() { printf '%s\r\n' "$@"; }
{
    crlf 0 0
    for i in $(seq 0 13); do
        if [ "$i" = 0 ]; then crlf '"Pay the rent"' 0 '"1"'; else crlf '""' 0 '""'; fi
    done
} >"$WORK/TODO.dat"
crlf "$(today_number),2,\"Standup\"" >"$WORK/apcal.dat"

start_x
start_app
form=$(wait_window '^DAY PLANNER$' 15) || fail "no DAY PLANNER window"
focus_key "$form" alt+r # the Print button's access key

job_done() { [ -s "$OUT" ] && lpstat -o 2>/dev/null | grep -q . && return 1; [ -s "$OUT" ]; }
wait_until 30 job_done || {
    sed 's/^/cups: /' "$CUPS/log/error_log" 2>/dev/null | tail -20
    fail "the queue wrote no document"
}
pages=$(pdfinfo "$OUT" 2>/dev/null | awk '/^Pages:/{print $2}')
[ "$pages" = 1 ] || fail "the queue's document has ${pages:-no} pages, not 1 ($(file -b "$OUT"))"
pdftotext -layout "$OUT" - | grep -q -E '^ *8:00 +Standup$' || fail "the printed day lacks its slot"
pdftotext -layout "$OUT" - | grep -q "Pay the rent" || fail "the printed day lacks its task"
ls "$WORK"/printout-*.pdf >/dev/null 2>&1 && fail "a fallback PDF was written although a printer was set"
no_window_named '^Printout saved$' || fail "the planner says it saved a PDF instead of printing"
echo "printed through CUPS: $pages page"
