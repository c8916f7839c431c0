# Data files that would block the program or never end: a FIFO, and a link
# to /dev/zero, as each of ZPK415.CFG, ZPK415.HLP and ZPK415.MDF in the
# current directory.  Each is refused at once in its usual file-error words
# (the configuration's status note, the help file's and the model file's
# pop-ups), and F10 leaves the program as always.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
zpk_use_build "${1:-}" zpk415

for kind in fifo zero; do
  e2e_start "$E2E_TMP/$kind"
  for name in ZPK415.CFG ZPK415.HLP ZPK415.MDF; do
    if [ "$kind" = fifo ]; then mkfifo "$E2E_WORK/$name"; else ln -s /dev/zero "$E2E_WORK/$name"; fi
  done
  e2e_run "'$BUILD_DIR/zpk415'"
  e2e_wait_for "Press Any Key To Continue" 10
  e2e_keys Enter
  e2e_wait_for "MAIN MENU"
  e2e_wait_for "Config File Could Not Be Read:"
  e2e_keys F1
  e2e_wait_for "Help File Cannot Be Found" 10
  e2e_keys F10
  e2e_wait_for "MAIN MENU"
  e2e_keys F3
  e2e_wait_for "GET/SAVE/PROGRAM MENU"
  e2e_keys F2
  e2e_wait_for "Model Definition File" 10
  e2e_wait_for "Not Found."
  e2e_keys F10
  e2e_wait_for "GET/SAVE/PROGRAM MENU"
  e2e_keys F10
  e2e_wait_for "MAIN MENU"
  zpk_leave_main_menu
  e2e_tmux kill-server >/dev/null 2>&1
done
echo "data files ok"
