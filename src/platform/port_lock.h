// One program per serial port: an exclusive lock on the device (flock) and
// the terminal's exclusive mode (TIOCEXCL), taken when the port is opened
// and given up when it is closed or the program ends.  Only system calls,
// so the simulator can use it on its own pseudo-terminal too.
#pragma once

// Takes the port open on `fd`: 0, or EBUSY when another program holds it
// (*holder then its process id, or 0 when the lock does not tell).
int PORT_LOCK(int fd, int *holder);
// Leaves the terminal's exclusive mode before the port is closed (closing
// releases the lock); safe inside a signal handler.
void PORT_UNLOCK(int fd);
// The process holding the lock on the file open on `fd` (or at `path`),
// from the kernel's list of locks; 0 when none holds it or it cannot tell.
int PORT_LOCK_HOLDER(int fd);
int PORT_LOCK_HOLDER_AT(const char *path);
// The exclusive mode of a terminal whose lock nobody holds any more (its
// program was killed before it could leave it) is ended; for a terminal
// that stays open on this side, as the simulator's does.  1 when it was.
int PORT_CLEAR_STALE_EXCLUSIVE(int fd);
