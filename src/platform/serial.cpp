// Serial port on a terminal device, or the virtual wire of a test.
#include "platform/serial.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/serial.h>
#endif

#include "platform/clock.h"
#include "platform/port_lock.h"
#include "platform/usb_latency.h"

struct port_slot_record {
  int fd = -1;
  bool saved = false;  // `saved_tio` holds the settings found at the first open
  termios saved_tio{};
  bool latency_set = false;  // the driver's low-latency mode was switched on here
  char path[256] = {};
  int problem = 0;  // errno of the last failed open or of the device going away; 0 when usable
  int holder = 0;   // with EBUSY: the process holding the port, 0 when unknown
  int adapter_ms = -1;     // the USB adapter's latency timer found at the open; -1 none
  char adapter[64] = {};   // its name among the USB serial devices
};

static port_slot_record Port_Slot[2];
static int Current_Slot = -1;
static const serial_peer *Peer = nullptr;
static UINT64 Wire_Us = 0;  // virtual time of the wire, at least the virtual clock

// Bytes read from the device and not yet taken.
static UINT8 In_Buf[512];
static UINT32 Char_Us = 1042;  // a character on the line: 10 bits at 9600 baud
static int In_Head = 0, In_Count = 0;
// The line settings last programmed, applied again when a port is reopened.
static int Line_Baud = 9600, Line_Control = 3;
static bool Line_Set = false;
// When the bytes written so far will have left the port: a wait for a reply
// counts from then, not from the write.
static UINT64 Tx_Done_Us = 0;

static UINT64 Monotonic_Us() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<UINT64>(ts.tv_sec) * 1000000u + static_cast<UINT64>(ts.tv_nsec) / 1000u;
}

static UINT64 Wire_Now() {
  const UINT64 clock_us = static_cast<UINT64>(CLOCK_MS()) * 1000u;
  return Wire_Us > clock_us ? Wire_Us : clock_us;
}

// Move the wire on to `at_us`, and the virtual clock with it, so that the
// program's own clock sees the time its bus waits took.
static void Wire_Advance_To(UINT64 at_us) {
  if (at_us <= Wire_Now()) return;
  Wire_Us = at_us;
  if (!CLOCK_IS_VIRTUAL()) return;
  const UINT64 want_ms = at_us / 1000u;
  const UINT32 now_ms = CLOCK_MS();
  if (want_ms > now_ms) CLOCK_ADVANCE_MS(static_cast<UINT32>(want_ms - now_ms));
}

UINT64 SERIAL_NOW_US() { return Peer != nullptr ? Wire_Now() : Monotonic_Us(); }

static int Fd() { return Current_Slot < 0 ? -1 : Port_Slot[Current_Slot].fd; }

// The driver's low-latency mode hands each byte over at once instead of
// after the adapter's buffering interval; not every driver offers it.
// Returns true when it was off and is now on.
static bool Set_Low_Latency(int fd, bool on) {
#if defined(TIOCGSERIAL) && defined(ASYNC_LOW_LATENCY)
  serial_struct ss{};
  if (ioctl(fd, TIOCGSERIAL, &ss) != 0) return false;
  const bool was_on = (ss.flags & ASYNC_LOW_LATENCY) != 0;
  if (was_on == on) return false;
  if (on)
    ss.flags |= ASYNC_LOW_LATENCY;
  else
    ss.flags &= ~ASYNC_LOW_LATENCY;
  return ioctl(fd, TIOCSSERIAL, &ss) == 0;
#else
  (void)fd;
  (void)on;
  return false;
#endif
}

// Settings and driver mode as found, and the port free for others; only
// system calls, so a signal handler may use it.
static void Give_Back(const port_slot_record &slot) {
  if (slot.saved) tcsetattr(slot.fd, TCSANOW, &slot.saved_tio);
  if (slot.latency_set) Set_Low_Latency(slot.fd, false);
  PORT_UNLOCK(slot.fd);
}

static void Close_Slot(port_slot_record &slot) {
  if (slot.fd < 0) return;
  Give_Back(slot);
  slot.latency_set = false;
  close(slot.fd);
  slot.fd = -1;
}

void SERIAL_CLOSE_ALL() {
  for (port_slot_record &slot : Port_Slot) Close_Slot(slot);
  Current_Slot = -1;
  In_Count = 0;
}

// The safety frame, ready before any handler may need it.
static UINT8 Safety_Frame[16];
static volatile std::sig_atomic_t Safety_Count = 0;
static volatile std::sig_atomic_t Frame_Open = 0;
// Silence after which a radio drops a frame broken off, and the time its
// echoes and acknowledgement may take.
static inline constexpr UINT64 SAFETY_GAP_US = 2100000;
static inline constexpr UINT64 SAFETY_ANSWER_US = 500000;

void SERIAL_ARM_SAFETY_FRAME(const UINT8 *wire, int count) {
  if (count <= 0 || count > static_cast<int>(sizeof Safety_Frame)) return;
  Safety_Count = 0;  // never half a frame while it is copied
  std::memcpy(Safety_Frame, wire, static_cast<size_t>(count));
  Safety_Count = count;
}

void SERIAL_DISARM_SAFETY_FRAME() { Safety_Count = 0; }
bool SERIAL_SAFETY_FRAME_ARMED() { return Safety_Count != 0; }
void SERIAL_FRAME_OPEN(bool open) { Frame_Open = open ? 1 : 0; }

static void Sleep_Us(UINT64 us);

// Waits for `events` on fd until `deadline`; false when the time is up.
static bool Ready_By(int fd, short events, UINT64 deadline) {
  const UINT64 now = Monotonic_Us();
  if (now >= deadline) return false;
  pollfd p{fd, events, 0};
  const UINT64 left = deadline - now;
  const timespec ts{static_cast<std::time_t>(left / 1000000u), static_cast<long>(left % 1000000u) * 1000L};
  return ppoll(&p, 1, &ts, nullptr) == 1 && (p.revents & events) != 0;
}

void SERIAL_SEND_SAFETY_FRAME() {
  const int count = Safety_Count;
  if (count == 0) return;
  const int saved_errno = errno;
  if (Peer != nullptr) {
    // The virtual wire of the tests: handed over as the port would send it.
    UINT64 at = Wire_Now() + (Frame_Open != 0 ? SAFETY_GAP_US : 0);
    for (int i = 0; i < count; ++i) Peer->from_pc(Peer->ctx, Safety_Frame[i], at += Peer->char_us);
    errno = saved_errno;
    return;
  }
  const int fd = Fd();
  if (fd < 0) return;
  if (Frame_Open != 0) Sleep_Us(SAFETY_GAP_US);
  const UINT64 deadline = Monotonic_Us() + SAFETY_ANSWER_US;
  int put = 0;
  while (put < count) {
    const ssize_t n = write(fd, Safety_Frame + put, static_cast<size_t>(count - put));
    if (n > 0) {
      put += static_cast<int>(n);
    } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
      break;
    } else if (!Ready_By(fd, POLLOUT, deadline)) {
      break;
    }
  }
  // Its echoes and the acknowledgement, or the end of the wait.
  int got = 0;
  UINT8 in[64];
  while (put == count && got <= count && Ready_By(fd, POLLIN, deadline)) {
    const ssize_t n = read(fd, in, sizeof in);
    if (n <= 0) break;
    got += static_cast<int>(n);
  }
  errno = saved_errno;
}

void SERIAL_RESTORE_SIGNAL_SAFE() {
  SERIAL_SEND_SAFETY_FRAME();
  for (const port_slot_record &slot : Port_Slot)
    if (slot.fd >= 0) Give_Back(slot);
}

void SERIAL_ATTACH_PEER(const serial_peer *peer) {
  SERIAL_CLOSE_ALL();
  Peer = peer;
  Wire_Us = 0;
}

// Open the slot's device; its settings are saved when the slot holds none.
// A port another program holds is refused before anything is sent or set.
static bool Open_Slot(port_slot_record &want) {
  want.holder = 0;
  const int fd = open(want.path, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    want.problem = errno;
    if (want.problem == EBUSY) want.holder = PORT_LOCK_HOLDER_AT(want.path);  // refused by its exclusive mode
    return false;
  }
  termios found{};
  if (tcgetattr(fd, &found) != 0) {
    want.problem = errno;
    close(fd);
    return false;
  }
  if (const int busy = PORT_LOCK(fd, &want.holder)) {
    want.problem = busy;
    close(fd);
    return false;
  }
  if (!want.saved) {
    want.saved_tio = found;
    want.saved = true;
  }
  want.fd = fd;
  want.problem = 0;
  want.latency_set = Set_Low_Latency(fd, true);
  want.adapter_ms = USB_LATENCY_TIMER_MS(fd, want.adapter, sizeof want.adapter);
  Tx_Done_Us = 0;
  return true;
}

int SERIAL_SELECT(int slot, const char *path) {
  if (Peer != nullptr) return 1;
  if (slot < 0 || slot > 1 || path == nullptr) return 0;
  port_slot_record &want = Port_Slot[slot];
  if (Current_Slot == slot && want.fd >= 0 && std::strcmp(want.path, path) == 0) return 1;
  SERIAL_CLOSE_ALL();
  Current_Slot = slot;
  if (std::strcmp(want.path, path) != 0) want.saved = false;  // another device: its own settings
  std::snprintf(want.path, sizeof want.path, "%s", path);
  return Open_Slot(want) ? 1 : 0;
}

// The device went away (unplugged, or the far end of a pseudo-terminal
// closed): it is closed, and opened again by the next exchange.  Whatever
// answers at that path then is a new device, with settings of its own.
static void Device_Gone(int error) {
  if (Current_Slot < 0) return;
  port_slot_record &slot = Port_Slot[Current_Slot];
  Close_Slot(slot);
  slot.saved = false;
  slot.problem = error;
  In_Count = 0;
}

static bool Is_Device_Gone(int error) { return error == EIO || error == ENXIO || error == ENODEV; }

int SERIAL_OPEN_AGAIN() {
  if (Peer != nullptr) return 1;
  if (Current_Slot < 0) return 0;
  port_slot_record &slot = Port_Slot[Current_Slot];
  if (slot.fd >= 0) {
    // A device that hung up since the last exchange is given up now, so
    // this exchange already goes to whatever answers at the path.
    pollfd p{slot.fd, 0, 0};
    const timespec none{0, 0};
    if (ppoll(&p, 1, &none, nullptr) != 1 || (p.revents & (POLLHUP | POLLERR | POLLNVAL)) == 0) return 1;
    Device_Gone(EIO);
  }
  if (!Open_Slot(slot)) return 0;
  if (Line_Set) SERIAL_SET_LINE(Line_Baud, Line_Control);
  return 1;
}

int SERIAL_PROBLEM(const char **path) {
  if (Peer != nullptr || Current_Slot < 0) return 0;
  const port_slot_record &slot = Port_Slot[Current_Slot];
  if (slot.fd >= 0) return 0;
  if (path != nullptr) *path = slot.path;
  return slot.problem != 0 ? slot.problem : ENODEV;
}

int SERIAL_HOLDER() {
  if (Peer != nullptr || Current_Slot < 0) return 0;
  const port_slot_record &slot = Port_Slot[Current_Slot];
  return slot.fd < 0 && slot.problem == EBUSY ? slot.holder : 0;
}

int SERIAL_ADAPTER_LATENCY(const char **path, const char **adapter) {
  if (Peer != nullptr || Current_Slot < 0) return -1;
  const port_slot_record &slot = Port_Slot[Current_Slot];
  if (slot.fd < 0 || slot.adapter_ms < 0) return -1;
  *path = slot.path;
  *adapter = slot.adapter;
  return slot.adapter_ms;
}

struct baud_row_record {
  int baud;
  speed_t speed;
};
static const baud_row_record Baud_Table[] = {
    {1200, B1200}, {2400, B2400}, {4800, B4800}, {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200},
};

void SERIAL_SET_LINE(int baud, int line_control) {
  Line_Baud = baud;
  Line_Control = line_control;
  Line_Set = true;
  const int fd = Fd();
  if (fd < 0) return;
  termios t{};
  if (tcgetattr(fd, &t) != 0) return;
  cfmakeraw(&t);
  static const tcflag_t Word_Size[4] = {CS5, CS6, CS7, CS8};
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS | HUPCL);
  t.c_cflag |= Word_Size[line_control & 3] | CLOCAL | CREAD;
  if (line_control & 0x04) t.c_cflag |= CSTOPB;
  if (line_control & 0x08) t.c_cflag |= (line_control & 0x10) ? PARENB : (PARENB | PARODD);
  t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  speed_t speed = B9600;
  int rate = 9600;
  for (const baud_row_record &row : Baud_Table)
    if (row.baud == baud) {
      speed = row.speed;
      rate = row.baud;
    }
  // Start bit, data bits, parity, stop bits.
  const int bits = 1 + 5 + (line_control & 3) + ((line_control & 0x08) ? 1 : 0) + ((line_control & 0x04) ? 2 : 1);
  Char_Us = static_cast<UINT32>((bits * 1000000 + rate - 1) / rate);
  cfsetispeed(&t, speed);
  cfsetospeed(&t, speed);
  tcsetattr(fd, TCSANOW, &t);
  tcflush(fd, TCIOFLUSH);
}

// Read what the device has without waiting; false when the device is gone
// (it is then closed).  With VMIN and VTIME at 0 a terminal answers "nothing
// yet" with 0 bytes.
static bool Fill_Input(int fd) {
  if (In_Count > 0) return true;
  In_Head = 0;
  const ssize_t got = read(fd, In_Buf, sizeof In_Buf);
  if (got > 0) {
    In_Count = static_cast<int>(got);
    return true;
  }
  if (got == 0 || errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return true;
  Device_Gone(errno);
  return false;
}

static void Sleep_Us(UINT64 us) {
  timespec want{static_cast<std::time_t>(us / 1000000u), static_cast<long>(us % 1000000u) * 1000L};
  timespec left{};
  while (nanosleep(&want, &left) != 0 && errno == EINTR) want = left;
}

void SERIAL_DISCARD_INPUT() {
  In_Count = 0;
  if (Peer != nullptr) {
    const UINT64 now = Wire_Now();
    UINT8 byte = 0;
    UINT64 due = 0;
    for (int i = 0; i < 65536 && Peer->to_pc(Peer->ctx, now, &byte, &due) != 0; ++i) {
    }
    return;
  }
  const int fd = Fd();
  if (fd < 0) return;
  tcflush(fd, TCIFLUSH);
  for (int i = 0; i < 64; ++i) {
    const int now_fd = Fd();
    if (now_fd < 0 || !Fill_Input(now_fd) || In_Count == 0) break;
    In_Count = 0;
  }
}

// Nothing here waits for the driver's output queue to empty: every byte
// the program sends comes back as an echo, and the echo is the proof that it
// has left the wire.  A wait for a reply counts from the moment the bytes
// written have left (Tx_Done_Us), so it is not cut short by the queue.

static timespec Span(UINT64 us) {
  return timespec{static_cast<std::time_t>(us / 1000000u), static_cast<long>(us % 1000000u) * 1000L};
}

// Wait for the device to be ready for `events` until `deadline`.  Returns 1
// when it may be, 0 at the deadline, -1 when the device went away (it is
// then closed).  Bytes that arrived before a hang-up are still taken.
static int Wait_Ready(int fd, short events, UINT64 deadline) {
  const UINT64 now = Monotonic_Us();
  if (now >= deadline) return 0;
  pollfd p{fd, events, 0};
  const timespec ts = Span(deadline - now);
  const int n = ppoll(&p, 1, &ts, nullptr);
  if (n == 0) return 0;
  if (n < 0 || (p.revents & (POLLHUP | POLLERR | POLLNVAL)) == 0) return 1;
  if ((events & POLLIN) != 0 && (p.revents & POLLIN) != 0 && Fill_Input(fd) && In_Count > 0) return 1;
  if (Fd() >= 0) Device_Gone((p.revents & POLLNVAL) != 0 ? ENODEV : EIO);
  return -1;
}

// The byte is handed to the driver; its echo, which every sender waits for,
// proves it has left the wire, so the driver's queue is not watched here
// (SERIAL_DRAIN does that where nothing else tells).
int SERIAL_PUT(UINT8 byte, UINT32 timeout_us) {
  if (Peer != nullptr) {
    const UINT64 done = Wire_Now() + Peer->char_us;
    Peer->from_pc(Peer->ctx, byte, done);
    Wire_Advance_To(done);
    return 1;
  }
  const int fd = Fd();
  if (fd < 0) return 1;  // nothing attached: the byte is lost, as with a dead box
  // Bytes still queued before this one delay it; the time out is on top.
  UINT64 now = Monotonic_Us();
  const UINT64 queued_until = Tx_Done_Us > now ? Tx_Done_Us : now;
  const UINT64 deadline = queued_until + timeout_us;
  for (;;) {
    const ssize_t put = write(fd, &byte, 1);
    if (put == 1) {
      now = Monotonic_Us();
      Tx_Done_Us = (Tx_Done_Us > now ? Tx_Done_Us : now) + Char_Us;
      return 1;
    }
    if (put < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
      if (Is_Device_Gone(errno)) Device_Gone(errno);
      return 0;
    }
    if (Wait_Ready(fd, POLLOUT, deadline) <= 0) return 0;
  }
}

int SERIAL_GET(UINT8 *byte, UINT32 timeout_us) {
  if (Peer != nullptr) {
    const UINT64 now = Wire_Now();
    UINT64 due = 0;
    if (Peer->to_pc(Peer->ctx, now + timeout_us, byte, &due) != 0) {
      Wire_Advance_To(due);
      return 1;
    }
    Wire_Advance_To(now + timeout_us);
    return 0;
  }
  // The wait counts from the moment the last byte written has left.
  const UINT64 now = Monotonic_Us();
  const UINT64 deadline = (Tx_Done_Us > now ? Tx_Done_Us : now) + timeout_us;
  for (;;) {
    if (In_Count > 0) {
      *byte = In_Buf[In_Head++];
      --In_Count;
      return 1;
    }
    const int fd = Fd();
    if (fd < 0) {
      // Nothing to listen to answers nothing: wait the time out.
      const UINT64 at = Monotonic_Us();
      if (at < deadline) Sleep_Us(deadline - at);
      return 0;
    }
    const int ready = Wait_Ready(fd, POLLIN, deadline);
    if (ready == 0) return 0;
    if (ready > 0 && In_Count == 0) Fill_Input(fd);
  }
}
