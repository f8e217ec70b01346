# retry TRIES COMMAND...: runs COMMAND until it succeeds, at most TRIES times, waiting a
# little longer after each failure (downloads from the package registries fail now and then).
# Returns the last failure's status. Sourced by the install and fetch scripts.
retry() {
  local tries="$1" attempt=1 wait=5 rc
  shift
  while true; do
    "$@" && return 0
    rc=$?
    if [ "$attempt" -ge "$tries" ]; then
      return "$rc"
    fi
    echo "retry: '$*' failed (status $rc, try $attempt of $tries); again in ${wait} s" >&2
    sleep "$wait"
    attempt=$((attempt + 1))
    wait=$((wait * 2))
  done
}
