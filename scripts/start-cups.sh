#!/usr/bin/env bash
# Starts a private CUPS server with one cups-pdf queue for the end-to-end print
# test, and prints the shell lines that point the tests at it:
#
#   eval "$(scripts/start-cups.sh)"
#
# sets CUPS_SERVER (the private server's socket; libcups and Qt's CUPS plugin
# read it), MORVIK_CUPS_QUEUE (the queue), MORVIK_CUPS_OUTPUT (the folder
# where cups-pdf writes every job as a PDF) and MORVIK_CUPS_LOG (the folder of
# the server's and cups-pdf's logs). Only those lines go to stdout; everything
# else goes to stderr.
#
# The server lives in its own folder ($MORVIK_CUPS_DIR, by default
# /tmp/morvik-cups-<uid>) with its own socket, so it never touches a CUPS the
# machine may already run. Running the script again reuses a server that is
# still up. When CUPS cannot be started (not root, packages missing, ...) the
# script says why on stderr, prints nothing on stdout and exits 0, and the
# print test then skips with that reason instead of failing the run.
set -uo pipefail
# lpstat's answers are read by their English words, whatever the user's locale.
export LC_ALL=C

queue=${MORVIK_CUPS_QUEUE_NAME:-MorvikPDF}
# A second queue on the same backend whose driver knows only standard paper
# sizes and cannot print the outer edges of A4, like many office printers.
margin_queue=${queue}Margins
base=${MORVIK_CUPS_DIR:-/tmp/morvik-cups-$(id -u)}
# cups-pdf reads /etc/cups/cups-pdf-<instance>.conf; one instance per server folder.
instance=morvik$(printf %s "$base" | cksum | cut -d" " -f1)
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
sock=$base/cups.sock

say() { echo "start-cups: $*" >&2; }
give_up() { say "$* - the CUPS print test will be skipped"; exit 0; }

[[ $(id -u) -eq 0 ]] || give_up "not running as root (cups-pdf must run as root)"
for tool in cupsd lpadmin lpstat cupsenable cupsaccept; do
  command -v "$tool" >/dev/null 2>&1 || give_up "$tool is not installed (scripts/deps.sh installs cups)"
done
[[ -x /usr/lib/cups/backend/cups-pdf ]] || give_up "the cups-pdf backend is missing (printer-driver-cups-pdf)"
[[ -r $ppd ]] || give_up "the cups-pdf PPD $ppd is missing"

emit() {
  printf 'export CUPS_SERVER=%q; export MORVIK_CUPS_QUEUE=%q; export MORVIK_CUPS_OUTPUT=%q; export MORVIK_CUPS_LOG=%q\n' \
    "$sock" "$queue" "$base/out" "$base/log"
  if margin_queue_ready; then
    printf 'export MORVIK_CUPS_MARGIN_QUEUE=%q\n' "$margin_queue"
  fi
}

margin_queue_ready() {
  CUPS_SERVER=$sock lpstat -a "$margin_queue" 2>/dev/null | grep -q "^$margin_queue accepting"
}

# The cups-pdf driver without custom paper sizes, with A4's printable area
# 18 pt in from the left and right and 36 pt in from the top and bottom.
make_margin_ppd() {
  sed -e '/^\*VariablePaperSize:/d' -e '/^\*MaxMedia/d' \
      -e '/^\*NonUIOrderDependency: 100 AnySetup \*CustomPageSize/d' \
      -e '/^\*CustomPageSize True:/,/^\*End$/d' -e '/^\*ParamCustomPageSize/d' \
      -e 's|^\*ImageableArea A4/A4: "0 0 595 842"|*ImageableArea A4/A4: "18 36 577 806"|' \
      "$ppd" >"$base/etc/margins.ppd"
}

queue_ready() {
  CUPS_SERVER=$sock lpstat -v "$queue" 2>/dev/null | grep -q "cups-pdf:/$instance\$" &&
    CUPS_SERVER=$sock lpstat -a "$queue" 2>/dev/null | grep -q "^$queue accepting" &&
    CUPS_SERVER=$sock lpstat -p "$queue" 2>/dev/null | grep -q "enabled"
}

server_up() {
  [[ -S $sock ]] && CUPS_SERVER=$sock lpstat -r 2>/dev/null | grep -q "is running"
}

mkdir -p "$base"/{etc/ppd,etc/ssl,spool/tmp,cache,state/certs,log,out,pdfspool} || give_up "cannot create $base"
chmod 1777 "$base/out" "$base/pdfspool"

# cups-pdf finds the settings of the instance named in the device URI here.
cat >"/etc/cups/cups-pdf-$instance.conf" <<EOF || give_up "cannot write /etc/cups/cups-pdf-$instance.conf"
Out $base/out
AnonDirName $base/out
Spool $base/pdfspool
Log $base/log
Grp root
UserUMask 0022
EOF

# A server of an earlier run that still serves the queue: reuse it.
if server_up && queue_ready; then
  say "reusing the CUPS server at $sock"
  emit
  exit 0
fi

# Stop a half-started server of ours (never any other cupsd).
if [[ -f $base/cupsd.pid ]]; then
  old=$(cat "$base/cupsd.pid" 2>/dev/null || true)
  if [[ -n $old ]] && grep -q cupsd "/proc/$old/comm" 2>/dev/null; then
    kill "$old" 2>/dev/null || true
    sleep 1
  fi
fi

# A new server starts from a clean spool and an empty output folder: it may
# hand out job ids an earlier server used, and cups-pdf names its files by id.
rm -rf "$base"/spool/* "$base"/cache/* "$base"/state/*
rm -f "$base"/out/*.pdf "$base"/pdfspool/*
mkdir -p "$base"/{spool/tmp,state/certs} || give_up "cannot create $base/spool"

chmod 0755 "$base" "$base/etc" "$base/log" "$base/cache" "$base/state"
chmod 0710 "$base/spool"; chgrp lp "$base/spool" 2>/dev/null || true
chmod 1777 "$base/spool/tmp" "$base/out" "$base/pdfspool"

cat >"$base/etc/cups-files.conf" <<EOF
ServerRoot $base/etc
RequestRoot $base/spool
TempDir $base/spool/tmp
CacheDir $base/cache
StateDir $base/state
ServerKeychain $base/etc/ssl
AccessLog $base/log/access_log
ErrorLog $base/log/error_log
PageLog $base/log/page_log
User lp
Group lp
SystemGroup root lpadmin
FileDevice No
Sandboxing Relaxed
EOF

cat >"$base/etc/cupsd.conf" <<EOF
Listen $sock
Browsing No
BrowseLocalProtocols none
WebInterface No
LogLevel warn
DefaultAuthType None
JobRetryLimit 0
MaxJobs 0
PreserveJobHistory No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
chmod 0644 "$base/etc/cups-files.conf" "$base/etc/cupsd.conf"

setsid cupsd -c "$base/etc/cupsd.conf" -s "$base/etc/cups-files.conf" -f >>"$base/log/cupsd.out" 2>&1 &
echo $! >"$base/cupsd.pid"
disown 2>/dev/null || true

for _ in $(seq 1 50); do
  server_up && break
  sleep 0.2
done
server_up || give_up "cupsd did not start (see $base/log/error_log and $base/log/cupsd.out)"

if ! CUPS_SERVER=$sock lpadmin -p "$queue" -E -v "cups-pdf:/$instance" -P "$ppd" \
     -o printer-is-shared=false -o print-scaling-default=none >&2; then
  give_up "lpadmin could not create the queue $queue"
fi
CUPS_SERVER=$sock cupsenable "$queue" >&2 || true
CUPS_SERVER=$sock cupsaccept "$queue" >&2 || true

if make_margin_ppd && CUPS_SERVER=$sock lpadmin -p "$margin_queue" -E -v "cups-pdf:/$instance" \
     -P "$base/etc/margins.ppd" -o printer-is-shared=false >&2; then
  CUPS_SERVER=$sock cupsenable "$margin_queue" >&2 || true
  CUPS_SERVER=$sock cupsaccept "$margin_queue" >&2 || true
else
  say "the queue $margin_queue could not be made; its tests will be skipped"
fi

for _ in $(seq 1 50); do
  queue_ready && break
  sleep 0.2
done
queue_ready || give_up "the queue $queue does not accept jobs"

say "CUPS server at $sock, queue $queue writes PDFs to $base/out"
emit
