# Sourced by the scripts (before their first cd): their command lines keep
# the programs' habits. -h or --help anywhere prints the script's header
# comment (the comment below its #! line) on standard output and exits 0
# before any work; a line the script refuses prints why, its synopsis and a
# pointer to --help on standard error and exits 64. The synopsis is the
# header's lines "#   scripts/NAME ...", each up to a gap of two spaces.
#
#   qm_args MAX "$@"    help; any option refused; more than MAX operands refused
#   qm_help "$@"        help only: the script reads its arguments itself
#   qm_usage_error [WHY]      refuses the command line
#   qm_refuse_argument ARG    refuses ARG: an unknown option or an unexpected argument
#   qm_check_output OPTION FILE  exits 64 in one line unless FILE can be written

QM_SCRIPT_NAME=$(basename "$0")
QM_SCRIPT_FILE=$(cd "$(dirname "$0")" && pwd)/$QM_SCRIPT_NAME

qm_header() {
  awk 'NR == 1 { next } /^#/ { sub(/^# ?/, ""); print; next } { exit }' "$QM_SCRIPT_FILE"
}

qm_help() {
  local arg
  for arg in "$@"; do
    if [ "$arg" = --help ] || [ "$arg" = -h ]; then
      qm_header
      exit 0
    fi
  done
}

qm_usage_error() {
  {
    [ $# -eq 0 ] || echo "$QM_SCRIPT_NAME: $*"
    qm_header | awk -v name="$QM_SCRIPT_NAME" '
      $1 == "scripts/" name { sub(/^ +/, ""); sub(/  .*/, ""); print (shown++ ? "       " : "usage: ") $0 }'
    echo "Run \"scripts/$QM_SCRIPT_NAME --help\" for more."
  } >&2
  exit 64
}

qm_refuse_argument() {
  case "$1" in
    -*) qm_usage_error "unknown option \"$1\"" ;;
    *) qm_usage_error "unexpected argument \"$1\"" ;;
  esac
}

qm_args() {
  local max=$1 arg
  shift
  qm_help "$@"
  for arg in "$@"; do
    case "$arg" in -*) qm_refuse_argument "$arg" ;; esac
  done
  [ $# -le "$max" ] || qm_refuse_argument "${@:max+1:1}"
}

# Opening FILE for appending leaves a file that is there as it was; one the
# check makes is removed again.
qm_check_output() {
  local option=$1 file=$2 existed=0 why
  [ -e "$file" ] && existed=1
  if ! why=$( { : >>"$file"; } 2>&1); then
    echo "$QM_SCRIPT_NAME: $option: cannot write \"$file\": ${why##*: }" >&2
    exit 64
  fi
  [ $existed = 1 ] || rm -f "$file"
}
