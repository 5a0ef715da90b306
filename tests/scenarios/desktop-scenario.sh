# The opening of the scenarios that a person's mouse and keys play on a desktop that a window manager (openbox) runs:
# sourced first, with the program as the script's first argument (and `screen` set for a screen of another size). It
# sets `program` and `here`, starts the X server and the window manager through desktop-session.sh, and brings in
# the functions of desktop-hand.sh and desktop-view.sh. Skips (77) as desktop-session.sh does.
program=$1
here=$(cd "$(dirname "$0")" && pwd)
window_manager=openbox
. "$here/desktop-session.sh"
. "$here/desktop-hand.sh"
. "$here/desktop-view.sh"
