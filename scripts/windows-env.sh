# Where the Windows build keeps its pieces; sourced by the Windows scripts and tests.
cache="${ORVALIS_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orvalis-windows}"
prefix="$cache/prefix"
export ORVALIS_WINDOWS_PREFIX="$prefix"
# The cache is ready once its last piece is built.
windows_cache_ready() { [ -f "$cache/qt.done" ] && [ -f "$cache/sndfile.done" ]; }
