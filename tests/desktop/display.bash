# Sourced by the desktop checks that start programs on a virtual X display.

# Waits until the X display answers, for at most `seconds`: xvfb-run can
# return before a fresh display takes connections (seen once under the
# emulator, "could not connect to display"), and a program would then fail
# for no fault of its own. Needs the checks' `fail`.
wait_for_display() {
  local seconds=$1 deadline=$((SECONDS + $1))
  until xwininfo -root > /dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the display ${DISPLAY:-(none)} did not answer within $seconds s"
    sleep 0.1
  done
}
